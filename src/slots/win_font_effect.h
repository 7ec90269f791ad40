#pragma once

#include "engine/ui/text.h"

namespace pellora {

/// The labels of a celebration: they count its sums up, and when those and the time are through, pop and end it.
class WinFontEffect : public Component {
 public:
  Ref<Text> coinLabel, cashLabel;

 protected:
  /// `seconds` is the least time that the labels stay.
  void Begin(float seconds, Action onEnd);

  /// Added each frame.
  int coinIncRate = 5;
  float dollorIncRate = 0.01f;

 private:
  virtual int ChipSum() const = 0;
  virtual float DollarSum() const = 0;
  void Start() override;
  void Update() override;

  int curCoin = 0;
  float curCash = 0;
  Action handler;
  float time = 0;
  bool funcCalled = false;
};

class BigwinFontEffect final : public WinFontEffect {
 public:
  void Play(float seconds, Action onEnd, int coinInc, float dollorInc);

 private:
  int ChipSum() const override;
  float DollarSum() const override;
};

class MagewinFontEffect final : public WinFontEffect {
 public:
  void Play(float seconds, Action onEnd) { Begin(seconds, std::move(onEnd)); }

 private:
  int ChipSum() const override;
  float DollarSum() const override;
};

}  // namespace pellora
