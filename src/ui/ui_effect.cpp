#include "ui/ui_effect.h"

#include "foundation/number_text.h"
#include "foundation/putils.h"

namespace pellora {

void UIEffect_DoMoveX::NoteOrigin() {
  if (!std::exchange(mHasOrigin, true)) originX = node().LocalPosition().x;
}

void UIEffect_DoMoveX::Start() {
  NoteOrigin();
  OnStart();
}

void UIEffect_DoMoveX::Play() {
  if (std::exchange(played, true)) return;
  NoteOrigin();
  tween::LocalMoveX(node(), originX + offsetX, time).Unscaled().OnComplete(*this, [this] {
    if (autoReverse) PUtils::SetTimeout(showTime, Guarded([this] { PlayReverse(); }));
  });
}

void UIEffect_DoMoveX::PlayReverse() {
  if (!std::exchange(played, false)) return;
  tween::LocalMoveX(node(), originX - offsetX, time).Unscaled();
}

void DropCountTip::SetNum(int num) {
  const int before = std::exchange(mNum, num);
  mNumLabel->text = "x" + LabelText(num);
  if (num > 0 && before == 0) {
    Play();
  } else if (num == 0) {
    PlayReverse();
  }
}

void UIEffect_Slot::SetSlotNum(int num) { mText->text = "x" + LabelText(num); }

void UIEffect_WallTimeTip::Play(int seconds) {
  UIEffect_DoMoveX::Play();
  if (!mCountdown) mCountdown = StartRoutine(CountDown(seconds));
}

void UIEffect_WallTimeTip::PlayReverse() {
  UIEffect_DoMoveX::PlayReverse();
  if (mCountdown) mCountdown->Stop();
  mCountdown.reset();
}

Routine UIEffect_WallTimeTip::CountDown(int seconds) {
  for (; seconds > 0; --seconds) {
    mText->text = LabelText(seconds) + "s";
    co_await Seconds(1);
  }
}

}  // namespace pellora
