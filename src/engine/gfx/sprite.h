#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/font.h"

namespace pellora {

/// RGBA bytes with straight alpha, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  /// Fully transparent.
  static Bitmap Blank(int width, int height);
  uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }

  /// From a PNG or JPEG file's bytes. None when they are neither, or a side is longer than `maxSide`; the size is
  /// checked before anything is decoded. Any thread.
  static std::optional<Bitmap> Decode(std::string_view bytes, int maxSide);
  std::string EncodePng() const;
};

/// Texts to swap in an SVG file before it is drawn, such as one colour for another.
using Substitutions = std::vector<std::pair<std::string, std::string>>;

/// Draws a sprite, back to front, at whatever resolution is needed. Its units are those of the sprite's size, from the
/// top left with y down, as in SVG. Rectangles left out cover the whole sprite. Angles are clockwise.
class Painter {
 public:
  Painter(Vec2 size, Bitmap& target);

  Vec2 Size() const { return mSize; }
  Bitmap& Target() { return mTarget; }

  /// A file below assets/art, without its ending, as in "ui/panel". Shapes, strokes and gradients are drawn; text,
  /// filters, masks and clip paths are not. A <use href="#id"/> is placed by its transform, not by x and y. A radial
  /// gradient is always a circle: squash its shape with a transform for an oval one.
  void Svg(std::string_view art, std::optional<Rect> area = {}, const Substitutions& swaps = {});
  /// The same from SVG elements written in the painter's own units.
  void Shapes(std::string_view elements);
  /// One line, centred on the point.
  void Text(std::string_view text, Vec2 centre, const TextStyle& style, float degrees = 0);
  /// A colour emoji, `size` units wide.
  void Emoji(std::string_view emoji, Vec2 centre, float size, float degrees = 0, Color tint = kWhite);
  void Picture(const Bitmap& picture, std::optional<Rect> area = {});
  /// Lays on the colour that `shade` gives for each pixel's centre.
  void Shade(const std::function<Color(Vec2 point)>& shade);
  /// Draws `layer` over a blurred silhouette of itself: a shadow or, with no offset, a glow.
  void Shadowed(Color color, Vec2 offset, float blur, const std::function<void(Painter&)>& layer);

 private:
  /// Pixels per unit.
  Vec2 Scale() const;
  void Rasterise(const std::string& document, Rect area);
  /// Lays the picture on `area`, which is turned about `pivot`.
  void Stamp(const Bitmap& picture, Rect area, Vec2 pivot, float degrees, Color tint);

  Vec2 mSize;
  Bitmap& mTarget;
};

/// The edges of a sliced sprite that keep their size when it is stretched.
struct Border {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

/// A picture that is painted only when it is first drawn, as sharp as the screen needs.
struct SpriteData {
  std::string name;
  /// The native size, in canvas units. On a mesh, the size of the texture in pixels.
  Vec2 size{0};
  Border border;
  std::function<void(Painter&)> paint;

  Bitmap Paint(int width, int height) const;
};
using Sprite = std::shared_ptr<const SpriteData>;

namespace sprite {

/// One sprite per name and run: a later call with the same name returns the first call's sprite.
Sprite Painted(std::string_view name, Vec2 size, std::function<void(Painter&)> paint, Border border = {});
/// An SVG file below assets/art, at the size of its viewBox. Throws when the file is missing.
Sprite Svg(std::string_view art, Border border = {}, const Substitutions& swaps = {});
Sprite Emoji(std::string_view emoji);
Sprite FromBitmap(Bitmap bitmap);

}  // namespace sprite

/// Sprites by name. Atlases, like single sprites, are registered and loaded through Resources.
struct SpriteAtlas {
  std::map<std::string, Sprite, std::less<>> sprites;

  Sprite Find(std::string_view name) const;
};

}  // namespace pellora
