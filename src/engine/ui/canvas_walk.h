#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace pellora {

/// A transform of the canvas's plane.
struct Affine {
  glm::mat2 basis{1};
  Vec2 origin{0};

  Vec2 operator()(Vec2 point) const { return basis * point + origin; }
  Affine operator*(const Affine& inner) const { return {basis * inner.basis, (*this)(inner.origin)}; }
  Affine Inverse() const;
  /// The upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const;
};

/// What the two rectangles share; its size is not positive when they are apart.
inline Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline bool HasArea(const Rect& rect) { return rect.min.x < rect.max.x && rect.min.y < rect.max.y; }

/// Where and how an object appears, given everything above it.
struct Placement {
  Affine toCanvas;
  /// In canvas units.
  Rect clip;
  Color tint = kWhite;
};

enum class WalkFor {
  /// Skips what is faded out, and shows buttons pressed in or dimmed.
  Drawing,
  /// Keeps what is faded out, which still covers what lies below.
  Pressing,
  /// As for drawing, but keeps what is faded out, which is about to fade in.
  Painting,
};

/// Visits the active objects of every canvas, back to front. It leaves out what is scaled to nothing or masked away
/// whole, and the rows of a scroll view that are well out of sight.
void WalkCanvases(WalkFor purpose, const std::function<void(Node&, const Placement&)>& visit);
/// The same, as though the inactive objects `shown` were active.
void WalkCanvases(WalkFor purpose, const std::vector<const Node*>& shown,
                  const std::function<void(Node&, const Placement&)>& visit);

}  // namespace pellora
