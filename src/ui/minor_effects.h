#pragma once

#include <string>

#include "ui/coin_effect.h"

namespace pellora {

/// A unit of energy that flies to its counter.
class EnergyEffect final : public CoinEffect {
 public:
  /// `score` is not used.
  void Init(int score, Vec2 pos, Action handler = {});
};

/// A word of the atlas that rises, grows and fades.
class FontsEffects final : public Flight {
 public:
  /// Only `pos.x` is used.
  void Init(std::string_view name, Vec2 pos);

  Ref<Image> mSprite;
  bool isLeft = false;
  Vec3 defaultPositon{0};
};

/// A label that counts up in spurts and flies to the chip counter. It credits nothing.
class SpecialEffect final : public Flight {
 public:
  /// Counts to 500 times `random`. Only `pos.x` is used.
  void Init(int random, Vec2 pos);

  Ref<Text> mText;
  Ref<Node> mAnimation;

 private:
  void Update() override;

  int mRandom = 1;
  bool mBeginAni = false;
  /// The counting clock, in seconds; the count pauses while it is not positive.
  float mTime = 0;
  int mTotalNum = 0;
  float mPerSecond = 0;
  int mMaxNumber = 0;
};

/// A bar that fills from the left, with a label.
class ProgressBar final : public Component {
 public:
  void SetProgressValue(float progress, std::string text);

  bool isInit = false;
  Ref<Image> progressBar;
  Ref<Text> mTextValue;

 private:
  void Awake() override { progressBar->fill = Image::Fill::FromLeft; }
};

}  // namespace pellora
