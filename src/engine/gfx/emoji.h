#pragma once

#include "engine/gfx/sprite.h"

namespace pellora {

/// The emoji font's picture of one emoji, which may be a sequence of characters. Empty when it has none.
Bitmap EmojiPicture(std::string_view emoji);

}  // namespace pellora
