#pragma once

#include "track.h"

namespace pellora::sounds {

// effects.cpp
/// A coin lands on the table and rattles to rest. Variants are 0 to 2.
Track CoinDrop(int variant);
/// A won coin falls into the tray. Variants are 0 to 2.
Track CoinCollect(int variant);
Track GiantCoinLanding();
Track FallingWhistle();
/// The motor of a side wall, which runs for two seconds and locks.
Track Barriers();
Track Refusal();
Track Cheering();
/// One second that loops without a seam.
Track ReelSpin();
Track ReelStop();
/// A press of any button.
Track ButtonClick();

// music.cpp
Track SlotEarned();
Track FruitCollected();
Track FruitWin();
Track SmallCoinWin();
Track MediumCoinWin();
Track HugeCoinWin();
Track SmallCashWin();
Track LargeCashWin();
/// The build-up to a long push, which starts as it ends.
Track Triggering();
Track LongPushFanfare();
/// A fanfare that is played together with the start of `Fever`.
Track FeverStart();
/// Exactly one minute.
Track Fever();

}  // namespace pellora::sounds
