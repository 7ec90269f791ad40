#pragma once

#include <functional>
#include <memory>

namespace pellora {

/// What has been credited but is still on its way to a counter. A counter shows its balance less what is on its way
/// to it, so it counts up as the flights land while the balance itself holds the whole amount from the moment it is
/// won.
struct InFlight {
  int chips = 0;
  /// Hundredths of a dollar.
  int cents = 0;
};

/// One credited amount on its way, landing in equal shares. Whatever of it has not landed when the last owner lets go
/// of it (a flight destroyed with its scene, say) lands then, so a counter never stays short.
class Arrival {
 public:
  Arrival(InFlight amount, int shares);
  Arrival(const Arrival&) = delete;
  Arrival& operator=(const Arrival&) = delete;
  ~Arrival();

  /// Lands one share; the last share lands what is left. True when it was the last.
  bool LandShare();
  const InFlight& Amount() const { return mAmount; }

  /// The sum of everything on its way in this run.
  static InFlight Total();

  /// Where this run keeps that sum.
  struct Tally;

 private:
  std::shared_ptr<Tally> mTally;
  InFlight mAmount;
  InFlight mLanded;
  int mShares;
  int mSharesLanded = 0;
};

/// Credits chips or dollars at once through `credit` and returns what the balance actually gained (a cap may clip it),
/// on its way in `shares` parts. Null when the balance gained nothing.
std::shared_ptr<Arrival> CreditChipsNow(const std::function<void(int)>& credit, int chips, int shares);
std::shared_ptr<Arrival> CreditDollarsNow(const std::function<void(float)>& credit, float dollars, int shares);

}  // namespace pellora
