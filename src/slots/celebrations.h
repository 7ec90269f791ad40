#pragma once

#include "engine/core/object.h"

namespace pellora {

/// What both celebrations share. One plays at a time, and blocks the interface while it does; one that meets another
/// waits for it, and is kept among the pending prizes until it has played.
class Celebration {
 protected:
  /// A handful of flights that credit the sum once, when the last lands.
  static void PlayCoins(int coin);
  static void PlayCashs(float dollar);
};

/// The prize of a card-suit piece: a sum that is counted up and then flown to the counters.
class BigwinEffect : Celebration {
 public:
  /// What the labels add each frame.
  static constexpr int kCoinStep = 5;
  static constexpr float kDollarStep = 0.01f;

  /// Credits the chips at once and celebrates them. The scoring edge gives no dollars, and the steps above.
  static void Play(int coin, int dollar, int coinInc, float dollorInc);
  /// Celebrates again the chips of a big win that the last run had credited but not finished showing.
  static void Resume(int pendingId);
  /// A short one, with no counting.
  static void PlayDollar(float dollar);

  static bool Playing();
  static int ChipSum();
  static float DollarSum();
};

/// The prize of the jackpot piece: a long push and a tower. It credits nothing itself.
class JackpotEffect : Celebration {
 public:
  static void Play();
  /// Goes on with a jackpot that the last run left: its celebration and push, or only the push that is owed.
  static void Resume(int pendingId);
  /// With no labels; it ends with the long push.
  static void PlaySimple();
  /// The overlay opens as the long push turns.
  static void PlayCalc(Action handler);

  static bool Playing();
  static bool Calcing();
  static int ChipSum();
  static float DollarSum();
};

}  // namespace pellora
