#pragma once

#include <vector>

#include "engine/ui/canvas_walk.h"
#include "engine/ui/input.h"

namespace pellora {

/// The areas of the canvases that take presses, as they lie now. It holds until the scene next changes.
class PressMap {
 public:
  PressMap();

  /// The topmost object that takes a press at a canvas point, or none.
  Node* At(Vec2 point) const;
  /// The enabled control at or nearest above an object, or none.
  static Control* ControlOf(const Node* node);
  std::vector<Input::Target> Targets() const;

 private:
  struct Area {
    Node* node;
    Rect rect;
    Affine fromCanvas;
    /// On the canvas, within the masks.
    Rect bounds;
  };

  /// Topmost first.
  std::vector<Area> mAreas;
};

}  // namespace pellora
