/*
 * Lists the rectangles that take presses and finds the object under a canvas point. The
 * constructor walks the canvases once, At returns the first area that matches, and Targets uses At
 * to check that a control can really be reached.
 */
#include "engine/ui/press_map.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace pellora {
namespace {

/// Where to try for an uncovered point of an area, as fractions of it along each axis.
constexpr std::array kProbes{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

bool TakesPresses(const std::unique_ptr<Component>& component) {
  if (!component->Enabled()) return false;
  if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) return graphic->takesPresses;
  return dynamic_cast<const Control*>(component.get()) != nullptr;
}

}  // namespace

PressMap::PressMap() {
  WalkCanvases(WalkFor::Pressing, [this](Node& node, const Placement& place) {
    if (std::ranges::none_of(node.Components(), TakesPresses)) return;
    const Rect rect = node.LocalRect();
    const Rect bounds = Intersection(place.toCanvas.Bounds(rect), place.clip);
    if (HasArea(bounds)) mAreas.push_back({&node, rect, place.toCanvas.Inverse(), bounds});
  });
  // At takes the first match, so the areas met last in the walk have to come first.
  std::ranges::reverse(mAreas);
}

Node* PressMap::At(Vec2 point) const {
  for (const Area& area : mAreas) {
    // The bounds apply the masks, but for a turned object they cover more than its rectangle, so
    // the point is also tested in the object's own space.
    if (area.bounds.Contains(point) && area.rect.Contains(area.fromCanvas(point))) return area.node;
  }
  return nullptr;
}

Control* PressMap::ControlOf(const Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      // An enabled control that is not usable still ends the search, so the press does not pass to
      // a control above it.
      if (auto* control = dynamic_cast<Control*>(component.get()); control && control->Enabled()) return control;
    }
  }
  return nullptr;
}

std::vector<Input::Target> PressMap::Targets() const {
  std::vector<Input::Target> targets;
  for (const Area& area : mAreas) {
    Control* control = ControlOf(area.node);
    if (!control || !control->Usable()) continue;
    if (std::ranges::find(targets, control, &Input::Target::control) != targets.end()) continue;
    // The 25 probes start at the centre, and number 7 is (0.3, 0.7). A control whose areas are
    // covered at all of them is left out.
    for (size_t i = 0; i < kProbes.size() * kProbes.size(); ++i) {
      const Vec2 probe{kProbes[i / kProbes.size()], kProbes[i % kProbes.size()]};
      const Vec2 point = glm::mix(area.bounds.min, area.bounds.max, probe);
      if (At(point) != area.node) continue;
      targets.push_back({control, Screen::FromCanvas(point)});
      break;
    }
  }
  return targets;
}

}  // namespace pellora
