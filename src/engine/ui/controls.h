#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace pellora {

/// It is drawn pressed in while held and dimmed while not interactable; its transform never changes.
class Button final : public Control {
 public:
  template <class Owner, class Handler>
  Button& OnClick(Owner& owner, Handler handler) {
    clicked.Add(owner, std::move(handler));
    return *this;
  }

  /// How far it is drawn pressed in: 1 while held, easing back to 0 afterwards.
  float Depression() const;

  Event<> clicked;
  /// Off for areas that should not look like buttons.
  bool reacts = true;
  /// Clicks as the press begins instead of when it ends.
  bool clicksOnPress = false;

 private:
  void OnPress(const Pointer& pointer) override;
  void OnRelease(const Pointer& pointer) override;
  void OnPointerClick(const Pointer& pointer) override;

  bool mHeld = false;
  std::optional<double> mReleasedAt;
};

class Toggle final : public Control {
 public:
  /// Raises `changed` when it is a change.
  void SetOn(bool on);

  Event<bool> changed;
  /// Active exactly while the toggle is on.
  Ref<Node> mark;
  /// Of the toggles below this object, switching one on switches the others off.
  Ref<Node> group;

 private:
  void OnEnable() override;
  void OnPointerClick(const Pointer& pointer) override;

  bool mOn = false;
};

/// Shows a value from 0 to 1 by filling an image.
class Slider final : public Component {
 public:
  float Value() const { return mValue; }
  void SetValue(float value);

  Ref<Image> fill;

 private:
  void OnEnable() override;

  float mValue = 0;
};

/// A text that the player types. A click gives it the keyboard.
class InputField final : public Control {
 public:
  const std::string& Value() const { return mValue; }
  /// Drops control characters and whatever is beyond `maxLength`.
  void SetValue(std::string_view value);

  /// Shows the value, or its end when it is too long, with a caret while it has the keyboard.
  Ref<Text> label;
  /// Active while the field is empty.
  Ref<Node> placeholder;
  /// In characters.
  int maxLength = 128;

 private:
  void OnEnable() override { Show(); }
  void LateUpdate() override { ShowCaret(); }
  void OnPointerClick(const Pointer& pointer) override;
  void OnType(const std::string& typed) override { SetValue(mValue + typed); }
  void OnBackspace() override;
  void Show();
  void ShowCaret();

  std::string mValue;
  Ref<Image> mCaret;
  double mBlinkStart = 0;
};

/// Lets the player drag `content` within this object's rectangle, with inertia and elastic ends.
class ScrollView final : public Control, public DragHandler {
 public:
  /// 0 at the left and at the bottom, 1 at the right and at the top.
  Vec2 NormalizedPosition() const;

  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  /// When false the content may be moved any distance.
  bool bounded = true;
  /// In canvas units a second.
  Vec2 velocity{0};

  Event<> dragBegan;
  Event<> dragEnded;
  /// The content moved, by any cause; carries the normalised position.
  Event<Vec2> moved;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  bool Follows(Vec2 direction) const override;
  void OnGrab() override { velocity = {0, 0}; }
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;
  void OnWheel(float notches) override;

  /// 1 along the axes that scroll, 0 along the others.
  Vec2 Axes() const { return {horizontal, vertical}; }
  /// The anchored positions of the content that leave no gap in the view.
  Rect Range() const;
  /// The position within the range that is nearest to `position`.
  Vec2 Confined(Vec2 position) const;
  void Coast(float seconds);

  bool mDragging = false;
  /// A drag ended in this frame, so a move in it is still the finger's.
  bool mJustReleased = false;
  /// Where the content would be if the ends did not resist the drag.
  Vec2 mPulledTo{0};
  /// As the last frame left them, to tell what others changed since.
  Vec2 mLastPosition{0};
  Vec2 mLastVelocity{0};
};

}  // namespace pellora
