/*
 * Turns the graphics of the canvases into lists of quads by walking their objects. For drawing,
 * the quads are moved to canvas space, tinted, and dropped when nothing of them would show. For
 * painting ahead they stay in local space and go to CanvasPass, which is why the two paths share
 * the walk but not the placing.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/gfx/canvas_pass.h"
#include "engine/ui/canvas_walk.h"

namespace pellora {
namespace {

/// Takes a quad from its object's space to the canvas; false when nothing of it would show.
bool Place(CanvasQuad& quad, const Placement& place) {
  for (Vec2& corner : quad.corners) corner = place.toCanvas(corner);
  for (Color& color : quad.colors) color = color * place.tint;
  quad.clip = place.clip;

  Rect bounds{quad.corners[0], quad.corners[0]};
  for (const Vec2 corner : quad.corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  // The box around the corners is tested, not the quad itself, so a turned quad just outside the
  // clip may be kept. One corner with some alpha is enough, as in a gradient that fades out.
  return HasArea(Intersection(bounds, place.clip)) &&
         std::ranges::any_of(quad.colors, [](const Color& color) { return color.a > 0; });
}

/// The quads, in their objects' own spaces, of the objects that `keep` accepts among those that a painting walk meets.
CanvasList ToPaint(const std::vector<const Node*>& shown, const std::function<bool(const Node&)>& keep) {
  CanvasList quads;
  WalkCanvases(WalkFor::Painting, shown, [&](Node& node, const Placement&) {
    if (!keep(node)) return;
    for (const auto& component : node.Components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic && graphic->Enabled()) graphic->Emit(quads);
    }
  });
  return quads;
}

}  // namespace

CanvasList Canvas::Collect() {
  CanvasList quads;
  CanvasList emitted;
  WalkCanvases(WalkFor::Drawing, [&](Node& node, const Placement& place) {
    emitted.clear();
    for (const auto& component : node.Components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (graphic && graphic->Enabled()) graphic->Emit(emitted);
    }
    for (CanvasQuad& quad : emitted) {
      if (Place(quad, place)) quads.push_back(std::move(quad));
    }
  });
  return quads;
}

void Canvas::PaintAhead(const std::vector<const Node*>& shown, bool keep) {
  CanvasList quads = ToPaint(shown, [](const Node&) { return true; });
  std::erase_if(quads, [](const CanvasQuad& quad) { return !quad.sprite; });
  CanvasPass::Warm(std::move(quads), keep);
}

// Walks for painting, not drawing, because HeldBack calls this while its group's alpha is 0, and a
// drawing walk would skip the object. If `shown` is inactive, the walk does not reach it and the
// list is empty.
bool Canvas::Hurry(const Node& shown) {
  return CanvasPass::Hurry(ToPaint({}, [&shown](const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
      if (above == &shown) return true;
    }
    return false;
  }));
}

void Canvas::OnEnable() { node().SetSize(Screen::CanvasSize()); }
void Canvas::Update() { node().SetSize(Screen::CanvasSize()); }

Tween& tween::Fade(CanvasGroup& group, float to, float seconds) {
  return Start(group, seconds, [&group, to]() -> Tween::Apply {
    // The starting alpha is read when the outer function runs. From 1 to 0, a progress of 0.25
    // gives 0.75.
    return [&group, from = group.alpha, to](float progress) { group.alpha = glm::mix(from, to, progress); };
  });
}

}  // namespace pellora
