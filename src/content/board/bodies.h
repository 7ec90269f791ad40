#pragma once

#include <string_view>

#include "content/board/table_layout.h"
#include "engine/scene/node.h"

// The solid parts of the board. The level generator settles its tables with these too, so they use nothing of the game
// but its pusher.

namespace pellora::content {

/// A static box below an object that stands at the world's origin.
Node& AddSolid(Node& parent, std::string name, const table::Box& box);

/// The middles of a machine's moving parts, unscaled.
struct MachineParts {
  Node& pusher;
  Node& leftWall;
  Node& rightWall;
};

/// The bed, the rails and the back wall, the pusher "Block" and the skill's two objects named "Wall".
MachineParts AddMachineBody(Node& root);

void AddPieceBody(Node& piece, std::string_view id);

}  // namespace pellora::content
