/*
 * Turns a bitmap's alpha into signed distances from the shape's edge. The constructor crops to the
 * covered pixels plus the margin, sets an edge point in each border pixel, and has Spread hand
 * these on, down and then up, before it stores the distances in fixed point. At only reads that
 * result, blending the four samples around a point.
 */
#include "engine/gfx/distance_field.h"

#include <algorithm>

namespace pellora {
namespace {

// 255 pixels times 128 steps make 32640, just under the 32767 that an int16_t holds, so raising
// either constant would overflow.
constexpr float kStepsPerPixel = 128;
/// In pixels: the most that the fixed point holds.
constexpr float kFarthest = 255;

/// The closest known point of the edge.
struct Nearest {
  // An unset point measures about 2e12 from a pixel when squared, more than the 1e12 below, so
  // unset pixels do not pass theirs on.
  Vec2 point{1e6f};
  float squaredDistance = 1e12f;
};

/// Hands each pixel's nearest edge point on to its neighbours: down the rows for a `way` of 1, up them for -1.
void Spread(std::vector<Nearest>& grid, glm::ivec2 size, int way) {
  const auto consider = [&](int x, int y, int dx, int dy) {
    Nearest& own = grid[y * size.x + x];
    const Vec2 point = grid[(y + dy) * size.x + x + dx].point;
    const Vec2 gap = point - Vec2(x, y);
    if (const float squared = glm::dot(gap, gap); squared < own.squaredDistance) own = {point, squared};
  };
  for (int row = 1; row < size.y; ++row) {
    const int y = way > 0 ? row : size.y - 1 - row;
    consider(0, y, 0, -way);
    for (int x = 1; x < size.x; ++x) {
      consider(x, y, -1, 0);
      consider(x, y, -1, -way);
      consider(x, y, 0, -way);
    }
    for (int x = size.x - 2; x >= 0; --x) {
      consider(x, y, 1, 0);
      consider(x, y, 1, -way);
    }
  }
}

}  // namespace

DistanceField::DistanceField(const Bitmap& shape, int margin) {
  glm::ivec2 low(shape.width, shape.height);
  glm::ivec2 high(-1);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      if (shape.At(x, y)[3] == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  // Without a covered pixel mDistances stays empty, and At answers kFarthest everywhere.
  if (high.x < 0) return;
  // May be negative: covered pixels 3 to 10 with a margin of 4 give origin -1 and size 16.
  mOrigin = low - margin;
  mSize = high - low + 1 + 2 * margin;
  const auto cover = [&](int x, int y) {
    x += mOrigin.x;
    y += mOrigin.y;
    return x < low.x || y < low.y || x > high.x || y > high.y ? 0.0f : static_cast<float>(shape.At(x, y)[3]) / 255;
  };

  // How much of a pixel is covered tells where the edge runs through it.
  std::vector<Nearest> grid(static_cast<size_t>(mSize.x) * mSize.y);
  for (int y = margin; y < mSize.y - margin; ++y) {
    for (int x = margin; x < mSize.x - margin; ++x) {
      const float own = cover(x, y);
      if (own == 0) continue;
      const float left = cover(x - 1, y), right = cover(x + 1, y), up = cover(x, y - 1), down = cover(x, y + 1);
      if (own == 1 && std::min({left, right, up, down}) > 0) continue;
      const float falling = cover(x - 1, y - 1) - cover(x + 1, y + 1);
      const float rising = cover(x - 1, y + 1) - cover(x + 1, y - 1);
      const Vec2 slope = Vec2(left - right, up - down) * std::sqrt(2.0f) + Vec2(falling + rising, falling - rising);
      // An isolated pixel has no slope, and normalizing zero would give NaN.
      const Vec2 outwards = slope == Vec2(0) ? slope : glm::normalize(slope);
      // A full pixel puts the edge 0.5 outwards, on its border; one covered by a quarter puts it
      // 0.25 inwards.
      grid[y * mSize.x + x] = {Vec2(x, y) + outwards * (own - 0.5f), (own - 0.5f) * (own - 0.5f)};
    }
  }
  Spread(grid, mSize, 1);
  Spread(grid, mSize, -1);

  mDistances.reserve(grid.size());
  for (int y = 0; y < mSize.y; ++y) {
    for (int x = 0; x < mSize.x; ++x) {
      const float distance = std::min(std::sqrt(grid[y * mSize.x + x].squaredDistance), kFarthest);
      mDistances.push_back(static_cast<int16_t>((cover(x, y) > 0.5f ? -distance : distance) * kStepsPerPixel));
    }
  }
}

float DistanceField::At(Vec2 point) const {
  if (mDistances.empty()) return kFarthest;
  const Vec2 wanted = point - Vec2(mOrigin) - 0.5f;
  // Stops short of the last sample, so that the cell has a right and a lower neighbour: a width of
  // 16 gives at most 14.999, cell 14.
  const Vec2 known = glm::clamp(wanted, Vec2(0), Vec2(mSize) - 1.001f);
  const glm::ivec2 cell(known);
  const Vec2 t = known - Vec2(cell);
  const int16_t* top = &mDistances[cell.y * mSize.x + cell.x];
  const int16_t* bottom = top + mSize.x;
  const float steps = glm::mix(glm::mix<float>(top[0], top[1], t.x), glm::mix<float>(bottom[0], bottom[1], t.x), t.y);
  return steps / kStepsPerPixel + (known == wanted ? 0 : glm::distance(known, wanted));
}

}  // namespace pellora
