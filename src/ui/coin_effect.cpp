/*
 * Sends a won coin from below the screen to the chip counter. The counting kind runs its label up
 * while it rises, one block of points at a time, and pops between blocks. PlayScoreEffect starts
 * the routine for a block, and the end of each pop calls it again from the score reached, until
 * the last block pauses and hands over to the flight.
 */
#include "ui/coin_effect.h"

#include <algorithm>

#include "foundation/number_text.h"

namespace pellora {
namespace {

/// Seconds that the full amount stays before the coin moves on.
constexpr float kTotalSeconds = 0.5f;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;

}  // namespace

void CoinEffect::Init(int score, Vec2 pos, Action handler) {
  FindParts("coin");
  ShowPicture(mSprite, NumberText(score) + "C");
  FlyFromBelow(pos.x, kChipCounter, std::move(handler));
}

void CoinEffectNew::Init(int score, Vec2 pos, Action handler) {
  FindParts("coin");
  PlaceBelowScreen(pos.x);
  RiseTo(DrawHeight());
  Grow();
  PlayScoreEffect(0, score, [this, handler] {
    mScore->node().SetActive(false);
    TurnAndLand(kChipCounter, handler);
  });
}

void CoinEffectNew::PlayScoreEffect(int startScore, int endScore, Action handler) {
  StartRoutine(CountBlock(startScore, endScore, std::move(handler)));
}

Routine CoinEffectNew::CountBlock(int startScore, int endScore, Action handler) {
  // A count from 0 to 450 has blocks that end at 200, 400 and 450.
  const int blockEnd = startScore + std::min(EFF_LINE, endScore - startScore);
  int shown = startScore;
  mScore->text = "+" + LabelText(shown);
  co_await NextFrame();
  do {
    co_await EndOfFrame();
    // The step is cut at the block's end, so the label never overshoots: with 12 points left it
    // gains 5, 5 and 2.
    shown += std::min(ADD_SPEED, blockEnd - shown);
    mScore->text = "+" + LabelText(shown);
  } while (shown < blockEnd);

  if (blockEnd == endScore) {
    Pause(kTotalSeconds, std::move(handler));
    co_return;
  }
  // An earlier pop leaves the coin at kPopScale, and the growth begun in Init may still be
  // running. Resetting the scale and ending the tweens lets each pop start from 1.
  node().SetLocalScale(1);
  tween::Kill(node());
  Grow(kPopScale, kPopSeconds).With(Ease::OutBack).OnComplete(*this, [=, this] {
    PlayScoreEffect(blockEnd, endScore, handler);
  });
}

}  // namespace pellora
