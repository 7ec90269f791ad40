#pragma once

#include <cstdint>

namespace pellora::monkey {

/// What must hold after every frame of a run, whatever the player does.
class Watch {
 public:
  /// Call it after each frame that ran. Throws one line that says what does not hold.
  void Check();

 private:
  void CheckProgress();
  void CheckLedger();

  int mFrames = 0;
  int mSpins = 0;
  // Seconds for which each has lasted.
  int mSpinTime = 0;
  int mFeverTime = 0;
  int mBlockedTime = 0;
  /// At the last frame: the balances, and what was ever won. Chips, then dollars in cents.
  struct Ledger {
    int64_t balance = -1, won = -1;
  };
  Ledger mChips, mCents;
};

}  // namespace pellora::monkey
