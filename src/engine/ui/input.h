#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pellora {

/// The pointer during a press, in canvas units from the centre of the screen.
struct Pointer {
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// Since the last event.
  Vec2 delta{0};
};

/// A component that reacts to presses. A control's whole rectangle takes them.
class Control : public Component {
 public:
  /// Enabled, interactable, and below no canvas group that is not.
  bool Usable() const;

  virtual void OnPress(const Pointer&) {}
  /// The press ended, whether or not it counts as a click.
  virtual void OnRelease(const Pointer&) {}
  /// Pressed and released on the control, with no drag taken up between.
  virtual void OnPointerClick(const Pointer&) {}
  /// Text typed while the control has the keyboard.
  virtual void OnType(const std::string&) {}
  virtual void OnBackspace() {}

  bool interactable = true;
};

/// For components that follow drags. The handlers of the nearest object at or above the pressed one get them.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// A drag in a direction that it does not follow goes to a handler further up, if one there follows it.
  virtual bool Follows([[maybe_unused]] Vec2 direction) const { return true; }
  /// A press began that may become a drag.
  virtual void OnGrab() {}
  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}
  /// Notches of a mouse wheel, positive away from the player.
  virtual void OnWheel(float) {}
};

/// One pointer (the mouse or the first finger) and the keyboard. Events wait for the start of the next frame.
class Input {
 public:
  enum class Key { Backspace, Enter };

  // Screen points: pixels from the lower left of the picture.
  static void Press(Vec2 point);
  static void Move(Vec2 point);
  static void Release(Vec2 point);
  static void Wheel(Vec2 point, float notches);
  /// Ends a press without a click, as when focus is lost.
  static void Cancel();
  static void Type(std::string text);
  static void Strike(Key key);
  static void SetModifierHeld(bool held);

  /// Where the pointer is, as a screen point.
  static Vec2 Position();
  static bool IsPressed();
  static bool ModifierHeld();
  /// Whether a text field has the keyboard.
  static bool WantsText();
  /// The control keeps the keyboard until Enter, a press elsewhere, or until it is no longer usable.
  static void GiveKeyboard(Control& control);
  static bool HasKeyboard(const Control& control);

  /// The usable controls that a press can reach, topmost first, each with a screen point that reaches it.
  struct Target {
    Control* control;
    Vec2 point;
  };
  static std::vector<Target> Targets();

  /// Delivers the waiting events. Only the engine calls it.
  static void Dispatch();
};

}  // namespace pellora
