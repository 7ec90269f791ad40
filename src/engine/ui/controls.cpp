/*
 * Keeps the state of buttons, toggles and sliders and passes it on to what shows it. The canvas
 * walk asks a button for its depression, while toggles and sliders push their state into a mark or
 * an image.
 */
#include "engine/ui/controls.h"

#include <algorithm>

#include "engine/core/time.h"

namespace pellora {
namespace {

/// Seconds that a button takes to rise, so that the briefest tap shows too.
constexpr float kRiseSeconds = 0.12f;

}  // namespace

float Button::Depression() const {
  if (mHeld) return 1;
  if (!mReleasedAt) return 0;
  // 0.03 seconds after the release this gives 1 - 0.03 / 0.12 = 0.75.
  return std::max(0.0f, 1 - static_cast<float>(Time::SinceStartup() - *mReleasedAt) / kRiseSeconds);
}

void Button::OnPress(const Pointer&) {
  mHeld = true;
  if (clicksOnPress) clicked();
}

void Button::OnRelease(const Pointer&) {
  mHeld = false;
  mReleasedAt = Time::SinceStartup();
}

void Button::OnPointerClick(const Pointer&) {
  if (!clicksOnPress) clicked();
}

void Toggle::SetOn(bool on) {
  const bool differs = std::exchange(mOn, on) != on;
  if (mark) mark->SetActive(on);
  if (!differs) return;
  if (on && group) {
    const std::vector<Toggle*> found = group->GetInChildren<Toggle>();
    // Kept as Refs and tested before use, since a `changed` handler of one toggle may destroy
    // another.
    for (const Ref<Toggle>& other : std::vector<Ref<Toggle>>(found.begin(), found.end())) {
      if (other && other.Get() != this) other->SetOn(false);
    }
  }
  changed(on);
}

void Toggle::OnEnable() { SetOn(mOn); }
void Toggle::OnPointerClick(const Pointer&) { SetOn(!mOn); }

void Slider::SetValue(float value) {
  mValue = value > 0 ? std::min(value, 1.0f) : 0;
  if (!fill) return;
  if (fill->fill == Image::Fill::Whole) fill->fill = Image::Fill::FromLeft;
  fill->fillAmount = mValue;
}

// Applies a value that was set before `fill` was assigned.
void Slider::OnEnable() { SetValue(mValue); }

}  // namespace pellora
