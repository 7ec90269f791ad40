#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace pellora::content {

/// Registers the template of an item id.
void RegisterItem(const std::string& id, Builder builder);

/// Makes an object the coin or the note of that number, from 1 to 5.
void BuildCoin(Node& piece, int number);
void BuildNote(Node& piece, int number);

/// Every loose piece, and the coins' skins.
void RegisterPieces();
void RegisterTowers();

}  // namespace pellora::content
