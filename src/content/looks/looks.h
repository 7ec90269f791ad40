#pragma once

#include <string_view>

#include "engine/gfx/mesh.h"
#include "engine/scene/node.h"

// How the board looks. Its dimensions are in content/board/table_layout.h; nothing here adds a collider.

namespace pellora::looks {

/// Gives a piece, by item id, its look. A coin's renderer must be on the piece's own object, where its skin is swapped.
void DressPiece(Node& piece, std::string_view id);
/// The material of "chip01" to "chip05", in the standard or in the bought skin.
Material CoinMaterial(std::string_view id, bool bought);

/// Gives the machine of scene 1 to 12 its look and its light. `root` stands at the world's origin. The other three are
/// unscaled objects in the middle of their parts, which move with them.
void DressMachine(Node& root, Node& pusher, Node& leftWall, Node& rightWall, int sceneIndex);

/// Registers the carousel's pictures, "Sprites/Background/stage01" to "stage12".
void RegisterStages();

}  // namespace pellora::looks
