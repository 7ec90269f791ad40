#pragma once

#include "board/kv_application.h"
#include "engine/core/time.h"

namespace pellora {

/// Decides on which returns to the foreground an interstitial advert is asked for. Times are Unix seconds.
class InterstitialRule {
 public:
  explicit InterstitialRule(double launchTime) : mEnterBackgroundTime(launchTime) {}

  /// Whether this return asks for one.
  bool OnReturn(double now);
  void OnLeave(double now);

 private:
  /// The launch, then the first move to the background after each request.
  double mEnterBackgroundTime;
  /// Since that time: whether one was asked for, and the returns counted.
  bool mIsPlayed = false;
  int mEnterTimes = 0;
};

/// The game's application object: it prepares the launch, loads "GameScene" and follows the focus.
class ApplicationScene final : public KVApplication {
 private:
  void SuperOnAwake() override;
  void SuperOnStart() override;
  void OnApplicationFocus(bool focused) override;

  void Initialize();
  void EnterForeground();
  void EnterBackground();

  InterstitialRule mInterstitial{Calendar::UnixNow()};
};

}  // namespace pellora
