/*
 * Snaps a scrolling row to one item at a time. Movement of the content updates CurrentItemIndex;
 * the end of a drag picks a target from that or from SelectedItemIndex, and SelectItem slides
 * there and announces it.
 */
#include "ui/scroll_view2.h"

#include <cmath>

#include "engine/core/time.h"
#include "foundation/number_text.h"

namespace pellora {
namespace {

constexpr float kTurnSeconds = 0.2f;

}  // namespace

void ScrollView2::Awake() {
  if (auto* view = node().Get<ScrollView>()) {
    view->inertia = false;
    view->moved.Add(*this, &ScrollView2::OnContentMoving);
  }
}

void ScrollView2::SelectItem(int index) {
  tween::Kill(*Content);
  tween::LocalMoveX(*Content, -ItemWidth * static_cast<float>(index), kTurnSeconds);
  SelectedItemIndex = index;
  OnSelectedItemChanged(index);
}

void ScrollView2::OnContentMoving(Vec2 pos) {
  // With 5 items, a position of 0.5 gives 0.5 * 4, item 2.
  CurrentItemIndex = RoundToInt(pos.x * static_cast<float>(ItemCount - 1));
  OnCurrentItemChanged(CurrentItemIndex);
}

void ScrollView2::OnBeginDrag(const Pointer&) {
  tween::Kill(*Content);
  DragTime = Time::Now();
}

void ScrollView2::OnEndDrag(const Pointer& pointer) {
  const float leftwards = pointer.pressPosition.x - pointer.position.x;
  int target = SelectedItemIndex;
  if (std::abs(leftwards) > SwipeThreshold) {
    const bool swipe = Time::Now() - DragTime < SwipeTime;
    // A quick swipe goes one item from the selected one, however far it went; a slower drag takes
    // the current item.
    target = swipe ? SelectedItemIndex + (leftwards > 0 ? 1 : -1) : CurrentItemIndex;
  }
  SelectItem(target >= 0 && target < ItemCount ? target : SelectedItemIndex);
}

}  // namespace pellora
