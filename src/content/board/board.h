#pragma once

#include "engine/scene/node.h"

namespace pellora::content {

/// Registers the templates below "Prefabs/Chip/" (pieces, towers and machines) and the coin skins.
void RegisterBoard();

/// Adds what the game scene needs around the machine: the camera, the pools, the winning and the losing edges, the
/// safety net and "HotLocation". The machine and the pieces come from the board file.
void BuildBoard(Node& sceneRoot);

}  // namespace pellora::content
