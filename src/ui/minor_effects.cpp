#include "ui/minor_effects.h"

#include <algorithm>

#include "foundation/number_text.h"

namespace pellora {
namespace {

/// Canvas units below the given point at which energy appears.
constexpr float kEnergyDrop = 200;
constexpr float kEnergyRiseSeconds = 0.5f;
constexpr float kEnergyRestSeconds = 1.3f;

constexpr float kWordScale = 1.5f;
constexpr float kWordStaySeconds = 2.5f;
constexpr float kWordFadeSeconds = 0.8f;

constexpr int kPointsPerUnit = 500;
/// Seconds on the counting clock: of counting in all, of one spurt, before the first and between two.
constexpr float kCountSeconds = 3;
constexpr float kSpurtSeconds = 1;
constexpr float kFirstPauseSeconds = 0.6f;
constexpr float kPauseSeconds = 0.5f;
/// The clock's fixed step a frame. The physics step is shorter, and would not end the count before the label leaves.
constexpr float kCountStep = 1.0f / 60;
constexpr float kCountRestSeconds = 5;

}  // namespace

void EnergyEffect::Init(int, Vec2 pos, Action handler) {
  FindParts("coin");
  Place({pos.x, pos.y - kEnergyDrop});
  RiseTo(DrawHeight(), kEnergyRiseSeconds);
  Grow(1, kEnergyRiseSeconds).OnComplete(*this, [this, handler] {
    TurnAndLand(kEnergyCounter, handler, kEnergyRestSeconds);
  });
}

void FontsEffects::Init(std::string_view name, Vec2 pos) {
  PlaceBelowScreen(pos.x);
  mSprite = node().Get<Image>();
  if (node().ActiveSelf()) ShowPicture(mSprite, name);
  RiseTo(DrawHeight());
  Grow(kWordScale).OnComplete(*this, [this] {
    tween::Fade(*mMaskCanvasGroup, 0, kWordFadeSeconds)
        .Delay(kWordStaySeconds)
        .With(Ease::Linear)
        .Unscaled()
        .Id(*mSprite)
        .OnComplete(*this, [this] { Finish({}); });
  });
}

void SpecialEffect::Init(int random, Vec2 pos) {
  mRandom = random;
  PlaceBelowScreen(pos.x);
  mAnimation = node().Child("animation");
  mText = Ref<Node>(node().Child("text"))->Get<Text>();
  mText->text.clear();
  mMaxNumber = mRandom * kPointsPerUnit;
  mPerSecond = static_cast<float>(mMaxNumber) / kCountSeconds;

  RiseTo(0);
  Grow().Delay(kGrowDelay).OnComplete(*this, [this] {
    Hop().OnComplete(*this, [this] {
      mBeginAni = true;
      mTime = -kFirstPauseSeconds;
      DipAndLand(kChipCounter, {}, kCountRestSeconds);
    });
  });
}

void SpecialEffect::Update() {
  if (!mBeginAni) return;
  mTime += kCountStep;
  if (mTime <= 0) return;
  if (mTime >= kSpurtSeconds) mTime = -kPauseSeconds;
  mTotalNum = std::min(mTotalNum + RoundToInt(kCountStep * mPerSecond), mMaxNumber);
  mText->text = "+ " + LabelText(mTotalNum);
  mBeginAni = mTotalNum != mMaxNumber;
}

void ProgressBar::SetProgressValue(float progress, std::string text) {
  progressBar->fillAmount = progress;
  mTextValue->text = std::move(text);
}

}  // namespace pellora
