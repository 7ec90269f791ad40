/*
 * Paints a machine's backdrop, table and tile from its theme's art, and combines all three into
 * the small carousel picture. Each painter holds its own copy of the theme or art path it draws
 * from. StageSprite works from back to front: the backdrop, the table and tiles bent onto the
 * cabinet's slopes, the cabinet's SVG, then the heap. Its corners must be rounded last, since that
 * step overwrites the alpha of the whole target.
 */
#include "content/looks/machine_pictures.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/looks/piece_sprites.h"

namespace pellora::looks {
namespace {

const Vec2 kTableSize{624, 828};
const Vec2 kTileSize{160, 160};
const Vec2 kStageSize{400, 520};

std::string ArtOf(const Theme& theme, std::string_view picture) {
  return fmt::format("machines/{}/{}", theme.art, picture);
}

/// `origin` is where the screen's top left falls in the painter.
void PaintBackdrop(Painter& painter, const Theme& theme, Vec2 origin, float scale) {
  painter.Svg(ArtOf(theme, "backdrop"), Rect{origin + kBackdropArea.min * scale, origin + kBackdropArea.max * scale});
  for (const Sticker& sticker : theme.stickers) {
    painter.Emoji(sticker.emoji, origin + sticker.centre * scale, sticker.size * scale, sticker.degrees);
  }
}

/// A surface of the stage picture's cabinet, which narrows towards the back. See machines/stage.svg.
struct Slope {
  float top;
  float bottom;
  float topWidth;
  float bottomWidth;
};

// Goes from each point of the target back to a point of the picture. Dividing by the width at that
// height packs the rows closer towards a narrow top, as perspective does. Halfway down a slope
// from 240 to 330 wide, the width is 285 and v is 0.5 * 330 / 285, about 0.58; at the ends v still
// comes to 0 and 1.
void PaintSlope(Painter& painter, const Slope& slope, const Bitmap& picture, Vec2 repeats) {
  painter.Shade([&](Vec2 point) {
    const float down = (point.y - slope.top) / (slope.bottom - slope.top);
    if (down < 0 || down >= 1) return kClear;
    const float width = glm::mix(slope.topWidth, slope.bottomWidth, down);
    const Vec2 uv((point.x - kStageSize.x / 2) / width + 0.5f, down * slope.bottomWidth / width);
    if (uv.x < 0 || uv.x >= 1) return kClear;
    const glm::ivec2 at = glm::fract(uv * repeats) * Vec2(picture.width, picture.height);
    const uint8_t* pixel = picture.At(at.x, at.y);
    return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
  });
}

void PaintHeap(Painter& painter) {
  struct Piece {
    std::string_view id;
    Vec2 centre;
  };
  const Piece kHeap[] = {
      {"chip01", {128, 292}}, {"chip02", {262, 296}}, {"chip01", {232, 288}}, {"chip01", {98, 372}},
      {"chip01", {306, 388}}, {"chip04", {84, 410}},  {"chip01", {322, 420}}, {"chip01", {120, 424}},
      {"chip03", {284, 428}}, {"chip01", {72, 448}},  {"chip02", {160, 450}}, {"chip01", {246, 450}},
      {"chip01", {330, 452}}, {"chip05", {116, 454}}, {"chip01", {290, 456}}, {"chip01", {202, 458}},
  };
  for (const Piece& piece : kHeap) {
    // Pieces grow with y, as if they were nearer: 32.4 units wide at y 292, 50.9 at y 458. Later
    // entries are painted over earlier ones.
    const Vec2 size = Vec2(1, 0.8f) * piece.centre.y / 9.0f;
    const glm::ivec2 pixels = size * static_cast<float>(painter.Target().width) / kStageSize.x + 1.0f;
    painter.Picture(PieceSprite(piece.id)->Paint(pixels.x, pixels.y), Rect::Around(piece.centre, size));
  }
}

void RoundCorners(Bitmap& picture, float radius) {
  const Vec2 half = Vec2(picture.width, picture.height) / 2.0f;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // The distance from the pixel's centre to the rectangle left when `radius` is taken off each
      // side. It is 0 inside, and alpha fades over one pixel around `radius`.
      const float beyond = glm::length(glm::max(glm::abs(Vec2(x, y) + 0.5f - half) - half + radius, 0.0f));
      picture.At(x, y)[3] = static_cast<uint8_t>(255 * std::clamp(radius - beyond + 0.5f, 0.0f, 1.0f));
    }
  }
}

}  // namespace

Sprite BackdropSprite(const Theme& theme) {
  return sprite::Painted(ArtOf(theme, "backdrop"), kBackdropArea.Size(),
                         [theme](Painter& painter) { PaintBackdrop(painter, theme, -kBackdropArea.min, 1); });
}

Sprite TableSprite(const Theme& theme) {
  const std::string art = ArtOf(theme, "table");
  return sprite::Painted(art, kTableSize, [art](Painter& painter) { painter.Svg(art); });
}

Sprite TileSprite(const Theme& theme) {
  const std::string art = ArtOf(theme, "tile");
  return sprite::Painted(art, kTileSize, [art](Painter& painter) { painter.Svg(art); });
}

Sprite StageSprite(const Theme& theme) {
  return sprite::Painted(ArtOf(theme, "stage"), kStageSize, [theme](Painter& painter) {
    constexpr float kBackdropScale = 0.7f;
    constexpr float kCornerRadius = 32;
    const float density = static_cast<float>(painter.Target().width) / kStageSize.x;
    const auto paint = [density](const Sprite& sprite, Vec2 size) {
      const glm::ivec2 pixels = glm::ceil(size * density);
      return sprite->Paint(pixels.x, pixels.y);
    };
    const Vec2 topCentre(kBackdropArea.Centre().x, kBackdropArea.min.y);
    // Puts the middle of the backdrop's top edge at the middle of the stage's. The origin becomes
    // (200, 0) - (360, -30) * 0.7 = (-52, 21), so the backdrop spans -52 to 452 across and 0 to
    // 532 down, which covers all 400 by 520.
    PaintBackdrop(painter, theme, Vec2(kStageSize.x / 2, 0) - topCentre * kBackdropScale, kBackdropScale);
    PaintSlope(painter, {322, 474, 240, 330}, paint(TableSprite(theme), {290, 160}), {1, 1});
    const Bitmap tile = paint(TileSprite(theme), {44, 34});
    PaintSlope(painter, {268, 312, 206, 234}, tile, {5, 1.5f});
    PaintSlope(painter, {480, 520, 440, 440}, tile, {9, 1});
    const auto hex = [](uint32_t rgb) { return fmt::format("#{:06x}", rgb); };
    painter.Svg("machines/stage", {},
                {{"#d02030", hex(theme.body)}, {"#ffc840", hex(theme.trim)}, {"#fff0c0", hex(theme.lamp)}});
    painter.Shadowed(kBlack.WithAlpha(0.5f), {1, 3}, 3, PaintHeap);
    RoundCorners(painter.Target(), kCornerRadius * density);
  });
}

}  // namespace pellora::looks
