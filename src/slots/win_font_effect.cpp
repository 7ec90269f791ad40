/*
 * Counts a celebration's chip and cash labels up frame by frame, then pops the labels and calls
 * the end handler once. The subclasses supply the sums, which are read anew each frame, and
 * `Begin` supplies the least time and the handler.
 */
#include "slots/win_font_effect.h"

#include <algorithm>

#include "board/game_main.h"
#include "engine/core/time.h"
#include "foundation/number_text.h"
#include "slots/celebrations.h"

namespace pellora {
namespace {

/// Seconds of each step of the ending: the pause, the pop, and the pause after it.
constexpr float kEndStep = 0.5f;
constexpr float kPopScale = 1.2f;

}  // namespace

// Needed before the first update: `time` starts at 0, so with both sums at 0 the ending would
// start at once with an empty handler.
void WinFontEffect::Begin(float seconds, Action onEnd) {
  time = seconds;
  handler = std::move(onEnd);
}

// A label whose sum is 0 stays empty, as the counting below never writes it.
void WinFontEffect::Start() {
  coinLabel->text.clear();
  cashLabel->text.clear();
}

void WinFontEffect::Update() {
  if (curCoin < ChipSum()) {
    // The cap makes the last step land on the sum: 12 at 5 a frame shows 5, 10, 12.
    curCoin = std::min(ChipSum(), curCoin + coinIncRate);
    coinLabel->text = LabelText(curCoin);
  }
  if (curCash < DollarSum()) {
    curCash = std::min(DollarSum(), curCash + dollorIncRate);
    cashLabel->text = "¥" + LabelText(curCash, "0.00");
  }

  time = std::max(0.0f, time - Time::Delta());
  // The exchange must stay last: it is reached only when the time and both counts are through, so
  // the flag is set in that frame and later frames return here.
  if (time > 0 || curCoin < ChipSum() || curCash < DollarSum() || std::exchange(funcCalled, true)) return;
  // The handler runs about 1.5 seconds after this: 0.5 of pause, 0.5 of pop and 0.5 of delay.
  tween::Scale(node(), kPopScale, kEndStep).Delay(kEndStep).With(Ease::InOutSine).Unscaled().OnComplete(*this, [this] {
    GameMain::Singleton()->Delay(kEndStep, handler);
  });
}

// Replaces the default steps of 5 chips and 0.01 cash a frame, which the other subclass keeps.
void BigwinFontEffect::Play(float seconds, Action onEnd, int coinInc, float dollorInc) {
  Begin(seconds, std::move(onEnd));
  coinIncRate = coinInc;
  dollorIncRate = dollorInc;
}

int BigwinFontEffect::ChipSum() const { return BigwinEffect::ChipSum(); }
float BigwinFontEffect::DollarSum() const { return BigwinEffect::DollarSum(); }
int MagewinFontEffect::ChipSum() const { return JackpotEffect::ChipSum(); }
float MagewinFontEffect::DollarSum() const { return JackpotEffect::DollarSum(); }

}  // namespace pellora
