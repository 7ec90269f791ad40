#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pellora::localhost {

/// 0xRRGGBB.
using Rgb = uint32_t;

/// In a picture that spans -1 to 1 both ways, with y down. `tilt` is clockwise, in degrees.
struct Ellipse {
  float x, y, width, height, tilt = 0;  ///< `width` and `height` are the half axes.
};

/// A small square painting made of smooth-edged ellipses.
class Picture {
 public:
  /// Starts as a gradient from `top` to `bottom`.
  Picture(int size, Rgb top, Rgb bottom);

  /// `shade` darkens the ellipse towards its lower edge, which makes it look round.
  void Paint(const Ellipse& ellipse, Rgb color, float opacity = 1, float shade = 0);
  /// Paints the ellipse and its mirror image.
  void PaintPair(const Ellipse& ellipse, Rgb color, float opacity = 1, float shade = 0);

  std::string EncodePng() const;

 private:
  int mSize;
  std::vector<std::array<float, 3>> mPixels;
};

}  // namespace pellora::localhost
