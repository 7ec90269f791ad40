/*
 * Filters a text field's value, shows it on a label and places a blinking caret behind it.
 * SetValue cleans and cuts the value and then calls Show, which drops leading characters until the
 * rest fits. ShowCaret measures what the label then holds, so the caret follows the shortened
 * text.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/ui/controls.h"

namespace pellora {
namespace {

/// As fractions of the font size.
constexpr Vec2 kCaretSize{0.08f, 1.05f};
/// Seconds from one appearance of the caret to the next.
constexpr double kBlinkPeriod = 1;

bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029; }

}  // namespace

void InputField::SetValue(std::string_view value) {
  std::u32string characters = utf8::Decode(value);
  std::erase_if(characters, IsControlCharacter);
  // The limit counts characters, not bytes, once control characters are gone: with a limit of 3,
  // "a", a tab and "bcd" become "abc". A negative limit leaves nothing.
  mValue = utf8::Encode(characters.substr(0, std::max(maxLength, 0)));
  Show();
}

void InputField::OnPointerClick(const Pointer&) {
  Input::GiveKeyboard(*this);
  Show();
}

void InputField::OnBackspace() {
  std::u32string characters = utf8::Decode(mValue);
  if (!characters.empty()) characters.pop_back();
  SetValue(utf8::Encode(characters));
}

void InputField::Show() {
  // Restarting the blink keeps the caret visible for the first half second after a change.
  mBlinkStart = Time::SinceStartup();
  if (placeholder) placeholder->SetActive(mValue.empty());
  if (!label) return;
  label->markup = false;
  label->wrap = false;
  label->minScale = 1;
  label->text = mValue;

  const float room = label->node().Size().x;
  const std::u32string characters = utf8::Decode(mValue);
  // For "abcd" this tries "bcd", "cd" and "d", and stops at the first that fits. The last
  // character stays even if it is too wide.
  for (size_t first = 1; first < characters.size() && room > 0 && label->PreferredWidth() > room; ++first) {
    label->text = utf8::Encode(characters.substr(first));
  }
}

void InputField::ShowCaret() {
  const bool shown = label && Input::HasKeyboard(*this) &&
                     std::fmod(Time::SinceStartup() - mBlinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
  // The caret is made when first shown, and from then on only switched on and off.
  if (shown && !mCaret) mCaret = label->node().AddChild("Caret").Add<Image>();
  if (mCaret) mCaret->SetEnabled(shown);
  if (!shown) return;

  const Rect rect = label->node().LocalRect();
  const float width = label->PreferredWidth();
  const float end = label->horizontal == Text::Align::Start    ? rect.min.x + width
                    : label->horizontal == Text::Align::Centre ? rect.Centre().x + width / 2
                                                               : rect.max.x;
  const Vec2 size = kCaretSize * label->style.size;
  mCaret->color = label->style.color;
  mCaret->node().SetSize(size);
  mCaret->node().SetLocalPosition({end + size.x, rect.Centre().y, 0});
}

}  // namespace pellora
