#include "engine/ui/canvas_walk.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"

namespace pellora {
namespace {

/// Canvas units by which a scroll view's row may draw beyond its own rectangle.
constexpr float kRowOverhang = 160;
/// The factor on areas below which an object counts as scaled to nothing.
constexpr float kLeastAreaScale = 1e-8f;
/// Canvas units by which a held button's longer side shrinks, and the most that this may be as a fraction.
constexpr float kPressInset = 22;
constexpr float kMostPressShrink = 0.08f;
constexpr Color kPressedTint{0.86f, 0.86f, 0.9f, 1};
constexpr Color kDimmedTint{0.55f, 0.55f, 0.6f, 1};

/// A cast to a final class, at a fraction of the cost of dynamic_cast.
template <class T>
const T* Exactly(const Component& component) {
  return typeid(component) == typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

/// The canvas has no perspective: a turn about x or y only foreshortens.
Affine Flatten(const Node& node) {
  const Mat4 matrix = node.LocalMatrix();
  return {glm::mat2(Vec2(matrix[0]), Vec2(matrix[1])), Vec2(matrix[3])};
}

void ShowState(const Button& button, Placement& place) {
  if (!button.reacts) return;
  if (!button.interactable) place.tint = place.tint * kDimmedTint;
  const float depression = button.Depression();
  const Rect rect = button.node().LocalRect();
  if (depression <= 0 || !HasArea(rect)) return;
  const float shrink = depression * std::min(kMostPressShrink, kPressInset / std::max(rect.Size().x, rect.Size().y));
  place.toCanvas = place.toCanvas * Affine{glm::mat2(1 - shrink), rect.Centre() * shrink};
  place.tint = place.tint * Color::Mix(kWhite, kPressedTint, depression);
}

bool OutOfSight(const Node& row, const Placement& place) {
  const Rect rect = row.LocalRect();
  if (!HasArea(rect)) return false;
  const Rect bounds = place.toCanvas.Bounds(rect);
  return !HasArea(Intersection({bounds.min - kRowOverhang, bounds.max + kRowOverhang}, place.clip));
}

struct Walker {
  WalkFor purpose;
  const std::function<void(Node&, const Placement&)>& visit;
  const std::vector<const Node*>& shown;

  /// `list` is the content of the nearest scroll view above.
  void Walk(Node& node, Placement place, const Node* list, bool isRow) const {
    if (!node.ActiveSelf() && std::ranges::find(shown, &node) == shown.end()) return;
    place.toCanvas = place.toCanvas * Flatten(node);
    if (!(std::abs(glm::determinant(place.toCanvas.basis)) > kLeastAreaScale)) return;
    if (isRow && OutOfSight(node, place)) return;

    bool masks = false;
    for (const auto& component : node.Components()) {
      if (!component->Enabled()) continue;
      if (const auto* group = Exactly<CanvasGroup>(*component)) {
        place.tint.a *= std::clamp(group->alpha, 0.0f, 1.0f);
      } else if (const auto* button = Exactly<Button>(*component)) {
        if (purpose == WalkFor::Drawing) ShowState(*button, place);
      } else if (const auto* scroll = Exactly<ScrollView>(*component)) {
        list = scroll->content.Get();
      } else if (Exactly<Mask>(*component)) {
        masks = true;
      }
    }
    if (purpose == WalkFor::Drawing && place.tint.a <= 0) return;

    visit(node, place);
    if (masks) place.clip = Intersection(place.clip, place.toCanvas.Bounds(node.LocalRect()));
    if (!HasArea(place.clip)) return;
    for (Node* child : node.Children()) Walk(*child, place, list, &node == list);
  }
};

}  // namespace

Affine Affine::Inverse() const {
  const glm::mat2 inverse = glm::inverse(basis);
  return {inverse, -(inverse * origin)};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  return Rect::Around((*this)(rect.Centre()), glm::abs(basis[0] * size.x) + glm::abs(basis[1] * size.y));
}

void WalkCanvases(WalkFor purpose, const std::function<void(Node&, const Placement&)>& visit) {
  WalkCanvases(purpose, {}, visit);
}

void WalkCanvases(WalkFor purpose, const std::vector<const Node*>& shown,
                  const std::function<void(Node&, const Placement&)>& visit) {
  std::vector<Canvas*> canvases;
  for (Node* node : Scene::TopLevel()) {
    if (auto* canvas = node->Get<Canvas>(); canvas && canvas->IsRunning()) canvases.push_back(canvas);
  }
  std::ranges::stable_sort(canvases, {}, &Canvas::order);

  const Placement screen{.clip = Rect::Around({0, 0}, Screen::CanvasSize())};
  for (Canvas* canvas : canvases) {
    canvas->node().SetSize(Screen::CanvasSize());
    Walker{purpose, visit, shown}.Walk(canvas->node(), screen, nullptr, false);
  }
}

}  // namespace pellora
