#include "monkey/watch.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "board/board_tally.h"
#include "board/game_manager.h"
#include "board/level_option.h"
#include "board/pieces.h"
#include "engine/engine.h"
#include "engine/ui/input.h"
#include "foundation/arrival.h"
#include "foundation/putils.h"
#include "slots/hot_mode.h"
#include "slots/rlx_machine.h"

namespace pellora::monkey {
namespace {

constexpr int kFramesPerSecond = 60;
// In seconds. The largest prize takes two minutes to drop, a fever lasts one and a video half of one.
constexpr int kLongestSpin = 180, kLongestFever = 120, kLongestBlock = 60;
constexpr double kHalfCent = 0.005;

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
  if (!holds) throw std::runtime_error(fmt::format(otherwise, std::forward<Args>(args)...));
}

void CheckNotes() {
  double notes = 0;
  for (const Node* piece : LevelOption::Pieces()) {
    const auto* note = piece->Get<GetDollars>();
    if (note && piece->ActiveInHierarchy()) notes += note->GetValue();
  }
  Require(std::abs(notes - GameManager::DollarInScene()) < kHalfCent,
          "DollarInScene is {:.2f}, but the notes on the board are worth {:.2f}", GameManager::DollarInScene(), notes);
}

int64_t Cents(float dollars) { return std::llround(static_cast<double>(dollars) * 100); }

}  // namespace

// What is won is the player's at once: a piece won off the table counts in the lifetime total and reaches the balance
// in the same frame, however long the flight that shows it. Prizes that count in no total, and spending, only add to
// and take from the balance, so the check is that the balance gains at least what the total counts, in any frame in
// which nothing was spent and the balance is below its cap.
void Watch::CheckLedger() {
  const auto follow = [](Ledger& last, int64_t balance, int64_t won, int64_t cap, const char* what) {
    const Ledger now{balance, won};
    const Ledger before = std::exchange(last, now);
    if (before.balance < 0) return;
    const int64_t gained = now.balance - before.balance, counted = now.won - before.won;
    Require(gained < 0 || gained >= counted || now.balance >= cap, "{} {} were won, but {} reached the balance",
            counted, what, gained);
  };
  follow(mChips, PUtils::GetStarNumber(), PUtils::GetChipGot(), PUtils::GetMaxCoinNumber(), "chips");
  follow(mCents, Cents(PUtils::GetUSDNumber()), Cents(PUtils::GetUSDNumberTotal()), Cents(PUtils::GetMaxDollarNumber()),
         "cents");
}

void Watch::Check() {
  Require(Application::Faults() == 0, "a callback of the game threw");
  Require(BoardTally::Get().escaped == 0, "a piece escaped");
  Require(PUtils::GetCanDragNumber() >= 0, "the energy is {}", PUtils::GetCanDragNumber());
  Require(PUtils::GetStarNumber() >= 0, "the chips are {}", PUtils::GetStarNumber());
  Require(PUtils::GetUSDNumber() >= 0, "the dollars are {}", PUtils::GetUSDNumber());
  CheckLedger();
  const InFlight flying = Arrival::Total();
  Require(flying.chips >= 0 && flying.cents >= 0, "{} chips and {} cents are flying", flying.chips, flying.cents);
  if (++mFrames % kFramesPerSecond != 0) return;
  CheckNotes();
  CheckProgress();
}

void Watch::CheckProgress() {
  const auto lasts = [](int& seconds, bool goesOn) { return seconds = goesOn ? seconds + 1 : 0; };
  const bool sameSpin = std::exchange(mSpins, PUtils::GetSlotNumCache()) == PUtils::GetSlotNumCache();
  // Spins wait out a fever.
  Require(lasts(mSpinTime, sameSpin && RLXMachine::IsSlots() && !HotMode::Runs()) < kLongestSpin, "a spin is stuck");
  Require(lasts(mFeverTime, HotMode::Runs()) < kLongestFever, "a fever does not end");
  Require(lasts(mBlockedTime, Input::Targets().empty()) < kLongestBlock, "nothing can be pressed any more");
}

}  // namespace pellora::monkey
