/*
 * Reads a pixel's four bytes as a colour from 0 to 1 and matches colours loosely.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/gfx/sprite.h"

namespace pellora {

inline Color PixelAt(const Bitmap& picture, int x, int y) {
  const uint8_t* pixel = picture.At(x, y);
  const Vec4 value = Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
  return {value.r, value.g, value.b, value.a};
}

// 0.03 allows each channel about 7 steps of 255.
inline auto IsAbout(Color color) {
  const auto near = [](float value) { return testing::FloatNear(value, 0.03f); };
  return testing::FieldsAre(near(color.r), near(color.g), near(color.b), near(color.a));
}

}  // namespace pellora
