#pragma once

#include "engine/ui/controls.h"

namespace pellora {

/// Makes the horizontal ScrollView on the same object turn by pages. It binds itself to that view's `moved`. The
/// first page is in view when `Content`'s local x is 0.
class ScrollView2 final : public Component, public DragHandler {
 public:
  void SelectItem(int index);
  /// `pos` is the normalised scroll position.
  void OnContentMoving(Vec2 pos);
  void OnBeginDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;

  float ItemWidth = 0;
  int ItemCount = 0;
  Ref<Node> Content;
  /// Canvas units that a drag must exceed to turn a page.
  float SwipeThreshold = 50;
  /// A drag of fewer seconds turns one page; a slower one stays on the page in view.
  float SwipeTime = 0.5f;
  Event<int> OnSelectedItemChanged;
  Event<int> OnCurrentItemChanged;
  /// The page nearest the centre, and the page that the view rests on or moves to.
  int CurrentItemIndex = 0;
  int SelectedItemIndex = 0;
  /// When the last drag began, in game time.
  double DragTime = 0;

 private:
  void Awake() override;
  void Start() override { CurrentItemIndex = SelectedItemIndex = 0; }
};

}  // namespace pellora
