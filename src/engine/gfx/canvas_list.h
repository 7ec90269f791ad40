#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/sprite.h"

namespace pellora {

/// One piece of the interface, ready to draw.
struct CanvasQuad {
  enum class Mode {
    Normal,
    /// Brightens what lies below.
    Additive,
    /// The sprite's shape in the quad's colour alone.
    Silhouette,
  };

  /// Lower left, upper left, upper right, lower right; in canvas units from the centre of the screen, y up.
  std::array<Vec2, 4> corners;
  std::array<Color, 4> colors;
  /// None for a plain colour.
  Sprite sprite;
  /// The part of the sprite that is shown: 0 to 1 from its top left.
  Rect uv{{0, 0}, {1, 1}};
  /// How large the whole sprite is at rest, in canvas units; it is painted to suit that, not a passing animation.
  Vec2 detail{0};
  /// Nothing is drawn outside it.
  Rect clip{{-1e5f, -1e5f}, {1e5f, 1e5f}};
  Mode mode = Mode::Normal;
};

/// Back to front.
using CanvasList = std::vector<CanvasQuad>;

}  // namespace pellora
