#pragma once

#include <string_view>

#include "engine/gfx/sprite.h"

namespace pellora::looks {

/// The coins' standard metal, or the casino chips of the shop's "Las Vegas".
enum class CoinSkin { Standard, LasVegas };

/// A piece for the interface, by item id ("chip01", "Dollar3", "4_2", "Gift", "Big1", ...): 128 units square, or 176 by
/// 96 for a note. Only coins have a second skin. None for an unknown id.
Sprite PieceSprite(std::string_view id, CoinSkin skin = CoinSkin::Standard);
/// The fruit "1_1" to "9_4" alone, without its token. None for any other name.
Sprite FruitSprite(std::string_view name);
/// The same picture as PieceSprite, filled out to its corners, to be cast on the piece's mesh.
Sprite PieceTexture(std::string_view id, CoinSkin skin = CoinSkin::Standard);

}  // namespace pellora::looks
