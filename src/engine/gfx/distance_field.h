#pragma once

#include <vector>

#include "engine/gfx/sprite.h"

namespace pellora {

/// The distance of each point from the edge of a shape. One field draws a letter at any size, and grown by any amount
/// with round corners.
class DistanceField {
 public:
  /// Of the bitmap's opaque part, and `margin` pixels around that.
  DistanceField(const Bitmap& shape, int margin);

  /// In the bitmap's pixels, negative inside.
  float At(Vec2 point) const;

 private:
  glm::ivec2 mOrigin{0};
  glm::ivec2 mSize{0};
  /// In fixed point, which halves the memory.
  std::vector<int16_t> mDistances;
};

}  // namespace pellora
