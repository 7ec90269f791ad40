#pragma once

#include "engine/ui/text.h"

namespace pellora {

/// A tip that slides in by `offsetX` from where it was placed, and out as far to the other side of that place.
class UIEffect_DoMoveX : public Component {
 public:
  /// Does nothing while the tip is in.
  void Play();
  void PlayReverse();

  float offsetX = 0;
  /// Seconds of a slide, and that the tip stays before it leaves by itself.
  float time = 0.8f;
  float showTime = 2;
  bool autoReverse = true;
  bool played = false;
  float originX = 0;

 protected:
  virtual void OnStart() {}

 private:
  void Start() final;
  /// Once. A wall that outlasted the last run plays its tips before they have started.
  void NoteOrigin();

  bool mHasOrigin = false;
};

/// A tip that is in while pieces wait to drop, and shows how many.
class DropCountTip : public UIEffect_DoMoveX {
 public:
  int Num() const { return mNum; }
  void SetNum(int num);

  Ref<Text> mNumLabel;

 private:
  int mNum = 0;
};

class UIEffect_DropCoin final : public DropCountTip {};
class UIEffect_DropDollar final : public DropCountTip {};

/// The number of queued spins. The slot machine slides it in and out.
class UIEffect_Slot final : public UIEffect_DoMoveX {
 public:
  void SetSlotNum(int num);

  Ref<Text> mText;
};

/// Counts down the seconds that the walls have left.
class UIEffect_WallTimeTip final : public UIEffect_DoMoveX {
 public:
  /// Starts no second countdown until PlayReverse has run, even when the first has ended.
  void Play(int seconds);
  void PlayReverse();

  Ref<Text> mText;

 private:
  Routine CountDown(int seconds);

  std::optional<Timer> mCountdown;
};

}  // namespace pellora
