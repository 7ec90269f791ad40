/*
 * Builds an image's quads in its object's local space: one for a plain picture, up to nine for a
 * sprite with borders. The rectangle is first fitted to the sprite's shape if asked, then each
 * cell is cut to the filled part.
 */
#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"

namespace pellora {
namespace {

bool IsSliced(const Sprite& sprite) {
  return sprite && sprite->border.left + sprite->border.right + sprite->border.bottom + sprite->border.top > 0;
}

/// The lines that cut a rectangle into three by three cells, from its lower left.
using Grid = std::array<Vec2, 4>;

Grid Cut(const Rect& rect, const Border& border, Vec2 scale) {
  return {rect.min, rect.min + Vec2(border.left, border.bottom) * scale,
          rect.max - Vec2(border.right, border.top) * scale, rect.max};
}

/// Borders that do not fit shrink alike on both axes, so that round corners stay round.
float BorderScale(const Border& border, Vec2 size) {
  // Borders of 30 and 30 in a width of 40 give 40 / 60, so both shrink to 20 and the middle column
  // has no width left.
  const Vec2 needed{border.left + border.right, border.bottom + border.top};
  float scale = 1;
  for (const int axis : {0, 1}) {
    if (needed[axis] > size[axis]) scale = std::min(scale, size[axis] / needed[axis]);
  }
  return scale;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) node().SetSize(sprite->size);
}

void Image::Emit(CanvasList& quads) const {
  Rect rect = node().LocalRect();
  if (!HasArea(rect) || color.a <= 0) return;
  if (keepAspect && sprite) {
    // A 50 by 50 sprite in a 200 by 100 rectangle has room for 4 and 2 times its size; the smaller
    // factor makes it 100 by 100, centred.
    const Vec2 room = rect.Size() / sprite->size;
    rect = Rect::Around(rect.Centre(), sprite->size * std::min(room.x, room.y));
  }

  Rect shown = rect;
  if (fill == Fill::FromLeft) shown.max.x = glm::mix(rect.min.x, rect.max.x, std::clamp(fillAmount, 0.0f, 1.0f));

  const bool sliced = IsSliced(sprite);
  // `source` counts from the sprite's lower left, as the cell does.
  const auto addCell = [&](const Rect& cell, const Rect& source) {
    const Rect part = Intersection(cell, shown);
    if (!HasArea(part)) return;
    // Cuts the source in the same proportion as the cell, so a partial fill uncovers the picture
    // instead of squeezing it: a cell from 0 to 100 shown up to 25 ends at a quarter of its
    // source. A part with area implies a cell with area, so the division is not by zero.
    const Vec2 low = glm::mix(source.min, source.max, (part.min - cell.min) / cell.Size());
    const Vec2 high = glm::mix(source.min, source.max, (part.max - cell.min) / cell.Size());
    quads.push_back({.corners = {part.min, {part.min.x, part.max.y}, part.max, {part.max.x, part.min.y}},
                     .colors = {color, color, color, color},
                     .sprite = sprite,
                     .uv = {{low.x, 1 - high.y}, {high.x, 1 - low.y}},
                     .detail = sliced ? sprite->size : rect.Size(),
                     .mode = mode});
  };

  const Rect whole{{0, 0}, {1, 1}};
  if (!sliced) return addCell(rect, whole);
  const Grid cells = Cut(rect, sprite->border, Vec2(BorderScale(sprite->border, rect.Size())));
  // The source lines use the full borders, as fractions of the sprite, even where the drawn ones
  // shrink.
  const Grid sources = Cut(whole, sprite->border, 1.0f / sprite->size);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      addCell({{cells[x].x, cells[y].y}, {cells[x + 1].x, cells[y + 1].y}},
              {{sources[x].x, sources[y].y}, {sources[x + 1].x, sources[y + 1].y}});
    }
  }
}

}  // namespace pellora
