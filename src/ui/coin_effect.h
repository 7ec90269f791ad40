#pragma once

#include "engine/ui/text.h"
#include "ui/flight.h"

namespace pellora {

/// A won coin: it rises from below the screen with the picture of its value, bounces and flies to the chip counter.
class CoinEffect : public PictureFlight {
 public:
  /// Only `pos.x` is used.
  void Init(int score, Vec2 pos, Action handler = {});
};

/// A coin of high value, which counts it up before it flies.
class CoinEffectNew final : public CoinEffect {
 public:
  /// Points that the label gains each frame, and between two pops.
  static constexpr int ADD_SPEED = 5;
  static constexpr int EFF_LINE = 200;

  /// Only `pos.x` is used.
  void Init(int score, Vec2 pos, Action handler = {});
  void PlayScoreEffect(int startScore, int endScore, Action handler = {});

  Ref<Text> mScore;

 private:
  Routine CountBlock(int startScore, int endScore, Action handler);
};

/// One of a batch of coins.
class CoinEffectNo final : public PlainFlight {
 public:
  CoinEffectNo() : PlainFlight(kChipCounter) {}
};

}  // namespace pellora
