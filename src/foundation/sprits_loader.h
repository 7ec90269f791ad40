#pragma once

#include <string_view>

#include "engine/core/resources.h"
#include "engine/gfx/sprite.h"

namespace pellora {

class SpritsLoader {
 public:
  /// None when the atlas or the sprite is missing. An atlas is loaded once and kept for the run.
  static Sprite LoadSprite(std::string_view atlas, std::string_view sprite) {
    const auto sprites = Resources<SpriteAtlas>::Load(atlas);
    return sprites ? sprites->Find(sprite) : nullptr;
  }
};

}  // namespace pellora
