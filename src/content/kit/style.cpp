/*
 * Makes the text styles and sprites that the kit's parts are drawn with. Most sprites are SVG
 * files, some with their colours swapped for those of a palette, while the glow is computed point
 * by point.
 */
#include "content/kit/style.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace pellora::kit {
namespace {

// The padding keeps leading zeros: 0x0c4a0a gives "#0c4a0a", while "#c4a0a" would be no CSS
// colour.
std::string Css(uint32_t rgb) { return fmt::format("#{:06x}", rgb); }

/// A white sprite whose opacity depends on the point, which runs from -1 to 1 across it.
Sprite Radiance(std::string_view name, float size, float (*opacity)(Vec2)) {
  return sprite::Painted(name, Vec2(size), [=](Painter& painter) {
    // At a size of 128, a coordinate of 64 becomes 0 and 128 becomes 1. The captures are copies,
    // so the painting does not depend on this call's locals.
    painter.Shade([=](Vec2 point) { return kWhite.WithAlpha(opacity(point / size * 2.0f - 1.0f)); });
  });
}

float Falloff(Vec2 point) { return std::max(0.0f, 1 - glm::length(point)); }

}  // namespace

TextStyle Bold(float size, Color color, Color outline) {
  return {.size = size, .color = color, .outline = 0.09f, .outlineColor = outline, .shadow = 0.06f};
}

TextStyle Golden(float size) {
  TextStyle style = Bold(size, Color::Hex(0xfff8c4), Color::Hex(0x4f1a05));
  style.footColor = Color::Hex(0xffb21e);
  return style;
}

TextStyle Prose(float size, Color color) {
  return {.size = size, .color = color, .outlineColor = kInk, .shadow = 0.06f, .face = Typeface::Body};
}

Sprite IconSprite(Icon icon) {
  // The order must be that of Icon, whose value is the index: Back is 8 and picks "back". A value
  // past the end makes at() throw.
  static constexpr std::array kFiles{"chip", "cash",  "energy", "video", "star", "lock", "wall", "shake",
                                     "back", "check", "close",  "help",  "info", "menu", "plus", "settings"};
  return sprite::Svg(std::string("icons/") + kFiles.at(static_cast<size_t>(icon)));
}

Sprite Recolored(std::string_view art, const Palette& palette, Border border) {
  // The shades of kGreen are the colours to be replaced, so they must stay equal to those in the
  // art.
  return sprite::Svg(art, border,
                     {{Css(kGreen.light), Css(palette.light)},
                      {Css(kGreen.base), Css(palette.base)},
                      {Css(kGreen.dark), Css(palette.dark)},
                      {Css(kGreen.edge), Css(palette.edge)}});
}

Sprite RoundedSprite() { return sprite::Svg("ui/rounded", {22, 22, 22, 22}); }
Sprite SparkleSprite() { return sprite::Svg("ui/sparkle"); }

Sprite GlowSprite() {
  return Radiance("kit/glow", 128, [](Vec2 point) { return glm::smoothstep(0.0f, 1.0f, Falloff(point)); });
}

Sprite RaysSprite() { return sprite::Svg("ui/rays"); }

}  // namespace pellora::kit
