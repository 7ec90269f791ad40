/*
 * Queues pointer, wheel and keyboard events, then turns them into calls on controls and drag
 * handlers. The functions that report events append closures to one waiting list, and Dispatch
 * runs them in order, so that each hit test sees the scene as it is at that moment. A single
 * Gesture carries a press from Begin through Move to End. It holds the pressed control until the
 * press ends or becomes a drag, and after that the drag's handlers.
 */
#include "engine/ui/input.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/core/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/press_map.h"

namespace pellora {
namespace {

/// Canvas units that a press must travel to become a drag.
constexpr float kDragThreshold = 12;

using Handlers = std::vector<Ref<Component>>;

DragHandler* AsHandler(Component* component) {
  return component && component->IsRunning() ? dynamic_cast<DragHandler*>(component) : nullptr;
}

/// The drag handlers of the nearest object at or above `node` whose handlers all follow the direction, if one is given.
Handlers FindHandlers(const Node* node, std::optional<Vec2> direction = {}) {
  // One unwilling handler rules out its whole object, willing ones included, and the search goes
  // on with the parent. A scroll view that is only horizontal refuses a travel of (3, 12), so a
  // vertical view above it can take the drag.
  for (; node; node = node->Parent()) {
    Handlers handlers;
    bool willing = true;
    for (const auto& component : node->Components()) {
      const DragHandler* handler = AsHandler(component.get());
      if (!handler) continue;
      const auto* control = dynamic_cast<const Control*>(component.get());
      if ((control && !control->Usable()) || (direction && !handler->Follows(*direction))) willing = false;
      handlers.emplace_back(component.get());
    }
    if (willing && !handlers.empty()) return handlers;
  }
  return {};
}

template <class Hook, class... Args>
void Tell(const Handlers& handlers, Hook hook, const Args&... args) {
  for (const auto& component : handlers) {
    // An earlier hook may have stopped a component since the list was made, so each one is tested
    // again right before its call.
    if (DragHandler* handler = AsHandler(component.Get())) World::Protect([&] { (handler->*hook)(args...); });
  }
}

/// Turns the pointer's events into presses, clicks and drags.
class Gesture {
 public:
  bool Active() const { return mActive; }

  void Begin(Vec2 point, Node* hit) {
    mActive = true;
    mPointer = {point, point};
    mHit = hit;
    Control* control = PressMap::ControlOf(hit);
    mControl = control && control->Usable() ? control : nullptr;
    // The direction is not known yet, so these may not be the handlers that TryDrag picks later.
    Tell(FindHandlers(hit), &DragHandler::OnGrab);
    if (mControl) World::Protect([&] { mControl->OnPress(mPointer); });
  }

  void Move(Vec2 point) {
    if (!mActive || point == mPointer.position) return;
    mPointer.delta = point - mPointer.position;
    mPointer.position = point;
    // The move that starts a drag is also its first OnDrag, with only the last step as its delta:
    // a press at 0 with moves to 8 and 15 begins at 15 with a delta of 7.
    if (mDragged.empty()) TryDrag();
    Tell(mDragged, &DragHandler::OnDrag, mPointer);
  }

  void End(bool mayClick) {
    // Clearing the flag first makes a second End do nothing, so Press and Cancel can call it
    // without asking whether a press is active.
    if (!std::exchange(mActive, false)) return;
    mPointer.delta = {0, 0};
    const Ref<Control> control = LetGo();
    Tell(std::exchange(mDragged, {}), &DragHandler::OnEndDrag, mPointer);
    // The release and end-of-drag hooks may have changed the scene, so usability is asked again
    // and a new map is built. After a drag the control is already null, and no click follows.
    if (mayClick && control && control->Usable() &&
        PressMap::ControlOf(PressMap().At(mPointer.position)) == control.Get()) {
      World::Protect([&] { control->OnPointerClick(mPointer); });
    }
  }

 private:
  Ref<Control> LetGo() {
    Ref<Control> control = std::exchange(mControl, nullptr);
    if (control) World::Protect([&] { control->OnRelease(mPointer); });
    return control;
  }

  void TryDrag() {
    const Vec2 travel = mPointer.position - mPointer.pressPosition;
    if (glm::length(travel) < kDragThreshold) return;
    mDragged = FindHandlers(mHit.Get(), travel);
    // If no object follows the direction, the nearest handlers get the drag anyway.
    if (mDragged.empty()) mDragged = FindHandlers(mHit.Get());
    if (mDragged.empty()) return;
    // The control hears of its release before the drag begins, and forgetting it here is what
    // rules out a click at the end.
    LetGo();
    Tell(mDragged, &DragHandler::OnBeginDrag, mPointer);
  }

  bool mActive = false;
  Pointer mPointer;
  Ref<Node> mHit;
  /// The pressed control, until the press ends or becomes a drag.
  Ref<Control> mControl;
  Handlers mDragged;
};

struct InputState {
  std::vector<Action> waiting;
  Vec2 position{0};
  bool modifierHeld = false;
  Gesture gesture;
  Ref<Control> keyboardOwner;
};

RunLocal<InputState> gInput;

void Queue(Action event) { gInput->waiting.push_back(std::move(event)); }

/// Puts the pointer at a screen point and returns that point on the canvas.
Vec2 PointAt(Vec2 point) {
  gInput->position = point;
  return Screen::ToCanvas(point);
}

Control* KeyboardOwner() {
  Ref<Control>& owner = gInput->keyboardOwner;
  // Ownership lapses when someone asks, not at the moment the control becomes unusable.
  if (owner && !owner->Usable()) owner = nullptr;
  return owner.Get();
}

}  // namespace

bool Control::Usable() const {
  if (!IsRunning() || !interactable) return false;
  for (const Node* above = &node(); above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    // A group with no alpha blocks the controls below its object, but not a control on the object
    // itself.
    if (!group->interactable || (group->alpha <= 0 && above != &node())) return false;
  }
  return true;
}

void Input::Press(Vec2 point) {
  Queue([point] {
    // A press that arrives during another one ends the first without a click.
    gInput->gesture.End(false);
    const Vec2 onCanvas = PointAt(point);
    Node* hit = PressMap().At(onCanvas);
    // A press on the owner, or on an object whose nearest control is the owner, leaves the
    // keyboard where it is.
    if (PressMap::ControlOf(hit) != KeyboardOwner()) gInput->keyboardOwner = nullptr;
    gInput->gesture.Begin(onCanvas, hit);
  });
}

void Input::Move(Vec2 point) {
  Queue([point] { gInput->gesture.Move(PointAt(point)); });
}

void Input::Release(Vec2 point) {
  // The move goes first, so that the drag's last step and the click test use the point of release.
  Move(point);
  Queue([] { gInput->gesture.End(true); });
}

void Input::Wheel(Vec2 point, float notches) {
  Queue([point, notches] { Tell(FindHandlers(PressMap().At(PointAt(point))), &DragHandler::OnWheel, notches); });
}

void Input::Cancel() {
  Queue([] { gInput->gesture.End(false); });
}

void Input::Type(std::string text) {
  Queue([text = std::move(text)] {
    if (Control* owner = KeyboardOwner()) owner->OnType(text);
  });
}

void Input::Strike(Key key) {
  Queue([key] {
    // Enter drops the owner, so the next line finds none, and only Backspace reaches OnBackspace.
    if (key == Key::Enter) gInput->keyboardOwner = nullptr;
    if (Control* owner = KeyboardOwner()) owner->OnBackspace();
  });
}

// This takes effect at once instead of waiting in the queue.
void Input::SetModifierHeld(bool held) { gInput->modifierHeld = held; }
Vec2 Input::Position() { return gInput->position; }
bool Input::IsPressed() { return gInput->gesture.Active(); }
bool Input::ModifierHeld() { return gInput->modifierHeld; }
bool Input::WantsText() { return KeyboardOwner() != nullptr; }
void Input::GiveKeyboard(Control& control) { gInput->keyboardOwner = control; }
bool Input::HasKeyboard(const Control& control) { return KeyboardOwner() == &control; }
std::vector<Input::Target> Input::Targets() { return PressMap().Targets(); }

void Input::Dispatch() {
  // The list is taken out before it runs, so events queued by a handler go into a fresh list and
  // wait for the next Dispatch.
  for (const Action& event : std::exchange(gInput->waiting, {})) World::Protect(event);
}

}  // namespace pellora
