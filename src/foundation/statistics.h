#pragma once

#include <string_view>

#include "foundation/json_read.h"
#include "foundation/singleton.h"

namespace pellora {

/// The counters in their stored order. Money and revenue are kept in hundredths of a dollar.
struct StatisticsRecord {
  int Chip1_ = 0, Chip2_ = 0, Chip3_ = 0, Chip4_ = 0, Chip5_ = 0;
  int Dollar1_ = 0, Dollar2_ = 0, Dollar3_ = 0, Dollar4_ = 0, Dollar5_ = 0;
  int AdEnergy_ = 0, AdWall_ = 0, AdShake_ = 0, AdDouble_ = 0, AdPig_ = 0, AdSlots_ = 0;
  int ClickSum_ = 0, FeverSum_ = 0, PigProgress_ = 0, SlotRun_ = 0;
  int Slot1_ = 0, Slot2_ = 0, Slot3_ = 0, Slot4_ = 0, Slot5_ = 0, Slot6_ = 0, Slot7_ = 0, Slot8_ = 0, SlotMiss_ = 0;
  int FeverChips_ = 0, FeverDollar_ = 0, TotalTrophy_ = 0, DailyTrophy_ = 0, CashOutCoin_ = 0, BuyUsedCoin_ = 0;
  int ArenaMoney_ = 0, ArenaAd_ = 0, ArenaChips_ = 0;
  int ShakeAdRevenue_ = 0, WallAdRevenue_ = 0, EnergyAdRevenue_ = 0, ArenaAdRevenue_ = 0, DoubleRewardAdRevenue_ = 0;
  int TapjoyRevenue_ = 0, PigAdRevenue_ = 0, SlotsAdRevenue_ = 0;
  int LoginTimes_ = 0;

  /// Multiplies in the amount's own precision and cuts toward zero, so 0.53f is 52.
  static int Hundredths(float dollars);
  static int Hundredths(double dollars);
};

/// Counts what the player does and earns. Counters stop at their limit.
class Statistics final : public Singleton<Statistics>, private StatisticsRecord {
 public:
  static constexpr int kMaxPigProgress = 100;

  void LoadStatistics();
  void SaveStatistics() const;
  /// Saves every 20 seconds for as long as the game scene runs.
  void StatisticsSaver();
  /// Changed since the last successful upload.
  bool Dirty() const { return Dirty_; }
  void SetDirty(bool dirty) {
    Dirty_ = dirty;
    if (dirty) ++mRevision;
  }
  /// Grows with every change, so that an upload can tell whether it carried the latest counts.
  unsigned Revision() const { return mRevision; }

  // A restore from the record host. Each half is applied whole, or not at all (false) when a member is missing or is
  // no number. CanRestore tells beforehand whether both would be.
  static bool CanRestore(const Json& coins, const Json& counts);
  bool LoadCoins(const Json& coins);
  bool LoadCounts(const Json& counts);

  /// "chip01" to "chip05".
  void CountChips(std::string_view key);
  /// "Dollar1" to "Dollar5".
  void CountDollars(std::string_view key);
  /// Counts only while the piggy bank is open for the player.
  void CountPigProgress();
  void ClearPigProgress();
  /// Also empties the piggy bank.
  void CountAdPig();
  void CountTrophy();
  void CountAdEnergy() { Count(AdEnergy_); }
  void CountAdWall() { Count(AdWall_); }
  void CountAdShake() { Count(AdShake_); }
  void CountAdDouble() { Count(AdDouble_); }
  void CountAdSlots() { Count(AdSlots_); }
  void CountArenaAd() { Count(ArenaAd_); }
  void CountClickSum() { Count(ClickSum_); }
  void CountFeverSum() { Count(FeverSum_); }
  void CountSlotRun() { Count(SlotRun_); }
  void CountSlot1() { Count(Slot1_); }
  void CountSlot2() { Count(Slot2_); }
  void CountSlot3() { Count(Slot3_); }
  void CountSlot4() { Count(Slot4_); }
  void CountSlot5() { Count(Slot5_); }
  void CountSlot6() { Count(Slot6_); }
  void CountSlot7() { Count(Slot7_); }
  void CountSlot8() { Count(Slot8_); }
  void CountSlotMiss() { Count(SlotMiss_); }
  void CountLoginTimes() { Count(LoginTimes_); }
  void CountArenaChips(int chips) { Count(ArenaChips_, chips); }
  void CountFeverChips(int chips) { Count(FeverChips_, chips); }
  void CountCashoutCoin(int chips) { Count(CashOutCoin_, chips); }
  void CountBuyUsedCoin(int chips) { Count(BuyUsedCoin_, chips); }
  void CountFeverDollar(float dollars) { Count(FeverDollar_, Hundredths(dollars)); }
  void CountArenaMoney(float dollars) { Count(ArenaMoney_, Hundredths(dollars)); }
  void CountShakeAdRevenue(double dollars) { Count(ShakeAdRevenue_, Hundredths(dollars)); }
  void CountWallAdRevenue(double dollars) { Count(WallAdRevenue_, Hundredths(dollars)); }
  void CountEnergyAdRevenue(double dollars) { Count(EnergyAdRevenue_, Hundredths(dollars)); }
  void CountArenaAdRevenue(double dollars) { Count(ArenaAdRevenue_, Hundredths(dollars)); }
  void CountDoubleRewardAdRevenue(double dollars) { Count(DoubleRewardAdRevenue_, Hundredths(dollars)); }
  void CountTapjoyRevenue(double dollars) { Count(TapjoyRevenue_, Hundredths(dollars)); }
  void CountPigAdRevenue(double dollars) { Count(PigAdRevenue_, Hundredths(dollars)); }
  void CountSlotsAdRevenue(double dollars) { Count(SlotsAdRevenue_, Hundredths(dollars)); }

  int Chip1() const { return Chip1_; }
  int Chip2() const { return Chip2_; }
  int Chip3() const { return Chip3_; }
  int Chip4() const { return Chip4_; }
  int Chip5() const { return Chip5_; }
  int Dollar1() const { return Dollar1_; }
  int Dollar2() const { return Dollar2_; }
  int Dollar3() const { return Dollar3_; }
  int Dollar4() const { return Dollar4_; }
  int Dollar5() const { return Dollar5_; }
  int AdEnergy() const { return AdEnergy_; }
  int AdWall() const { return AdWall_; }
  int AdShake() const { return AdShake_; }
  int AdDouble() const { return AdDouble_; }
  int AdPig() const { return AdPig_; }
  int AdSlots() const { return AdSlots_; }
  int ClickSum() const { return ClickSum_; }
  int FeverSum() const { return FeverSum_; }
  int PigProgress() const { return PigProgress_; }
  int SlotRun() const { return SlotRun_; }
  int Slot1() const { return Slot1_; }
  int Slot2() const { return Slot2_; }
  int Slot3() const { return Slot3_; }
  int Slot4() const { return Slot4_; }
  int Slot5() const { return Slot5_; }
  int Slot6() const { return Slot6_; }
  int Slot7() const { return Slot7_; }
  int Slot8() const { return Slot8_; }
  int SlotMiss() const { return SlotMiss_; }
  int FeverChips() const { return FeverChips_; }
  int TotalTrophy() const { return TotalTrophy_; }
  int DailyTrophy() const { return DailyTrophy_; }
  int CashOutCoin() const { return CashOutCoin_; }
  int BuyUsedCoin() const { return BuyUsedCoin_; }
  int ArenaAd() const { return ArenaAd_; }
  int ArenaChips() const { return ArenaChips_; }
  int LoginTimes() const { return LoginTimes_; }
  // In dollars.
  float FeverDollar() const { return static_cast<float>(FeverDollar_) / 100; }
  float ArenaMoney() const { return static_cast<float>(ArenaMoney_) / 100; }
  double ShakeAdRevenue() const { return ShakeAdRevenue_ / 100.0; }
  double WallAdRevenue() const { return WallAdRevenue_ / 100.0; }
  double EnergyAdRevenue() const { return EnergyAdRevenue_ / 100.0; }
  double ArenaAdRevenue() const { return ArenaAdRevenue_ / 100.0; }
  double DoubleRewardAdRevenue() const { return DoubleRewardAdRevenue_ / 100.0; }
  double TapjoyRevenue() const { return TapjoyRevenue_ / 100.0; }
  double PigAdRevenue() const { return PigAdRevenue_ / 100.0; }
  double SlotsAdRevenue() const { return SlotsAdRevenue_ / 100.0; }

 private:
  void Count(int& counter, int amount = 1);

  bool Dirty_ = false;
  unsigned mRevision = 0;
};

}  // namespace pellora
