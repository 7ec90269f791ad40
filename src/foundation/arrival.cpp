/*
 * Keeps a per-run sum of credited amounts that have not yet reached their counters. An arrival
 * adds its amount to the sum when made, takes a part off with each landed share, and takes off the
 * rest when destroyed. The two credit functions measure the balance before and after the credit,
 * so the arrival carries the real gain.
 */
#include "foundation/arrival.h"

#include <algorithm>
#include <cmath>

#include "engine/core/run_local.h"
#include "foundation/putils.h"

namespace pellora {

// Shared with the arrivals, so that one let go of after its run ends touches nothing of the next.
struct Arrival::Tally {
  InFlight total;
};

namespace {

RunLocal<std::shared_ptr<Arrival::Tally>> gTally;

std::shared_ptr<Arrival::Tally>& Current() {
  std::shared_ptr<Arrival::Tally>& tally = *gTally;
  if (!tally) tally = std::make_shared<Arrival::Tally>();
  return tally;
}

// Rounds, since 0.29f times 100 falls just below 29 and a plain cast would give 28.
int Cents(float dollars) { return static_cast<int>(std::lround(static_cast<double>(dollars) * 100)); }

}  // namespace

// A count below 1 becomes 1, which keeps the division in LandShare off zero.
Arrival::Arrival(InFlight amount, int shares) : mTally(Current()), mAmount(amount), mShares(std::max(shares, 1)) {
  mTally->total.chips += amount.chips;
  mTally->total.cents += amount.cents;
}

Arrival::~Arrival() {
  mTally->total.chips -= mAmount.chips - mLanded.chips;
  mTally->total.cents -= mAmount.cents - mLanded.cents;
}

bool Arrival::LandShare() {
  if (mSharesLanded >= mShares) return false;
  ++mSharesLanded;
  // Shares of a whole number that add up to it exactly.
  const auto upTo = [this](int whole) {
    // For 10 chips in 3 shares the running totals are 3, 6 and 10, so 3, 3 and 4 land. The wider
    // type keeps the product from overflowing.
    return static_cast<int>(static_cast<long long>(whole) * mSharesLanded / mShares);
  };
  const InFlight landed{upTo(mAmount.chips), upTo(mAmount.cents)};
  mTally->total.chips -= landed.chips - mLanded.chips;
  mTally->total.cents -= landed.cents - mLanded.cents;
  mLanded = landed;
  return mSharesLanded == mShares;
}

InFlight Arrival::Total() { return Current()->total; }

std::shared_ptr<Arrival> CreditChipsNow(const std::function<void(int)>& credit, int chips, int shares) {
  if (chips <= 0) return nullptr;
  const int before = PUtils::GetStarNumber();
  credit(chips);
  const int gained = PUtils::GetStarNumber() - before;
  return gained > 0 ? std::make_shared<Arrival>(InFlight{gained, 0}, shares) : nullptr;
}

std::shared_ptr<Arrival> CreditDollarsNow(const std::function<void(float)>& credit, float dollars, int shares) {
  if (dollars <= 0) return nullptr;
  const int before = Cents(PUtils::GetUSDNumber());
  credit(dollars);
  const int gained = Cents(PUtils::GetUSDNumber()) - before;
  return gained > 0 ? std::make_shared<Arrival>(InFlight{0, gained}, shares) : nullptr;
}

}  // namespace pellora
