/*
 * Drives the one Statistics instance through its counting calls and compares the result with the
 * text stored under STATISTICS in Prefs. The tests cover the trip out and back through a save, a
 * relaunch and a load, a record that cannot be read, and a restore from two JSON objects, coins
 * and counts.
 */
#include "foundation/statistics.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

using StatisticsTest = EngineTest;

Statistics& Stats() { return Statistics::Instance(); }

TEST_F(StatisticsTest, StoresEveryCounterUnderItsNameInOrder) {
  // The counter chip3 ends at 1, so of these two names just one is counted: the name has to match
  // exactly.
  Stats().CountChips("chip03");
  Stats().CountChips("chip3");
  Stats().CountDollars("Dollar5");
  Stats().CountAdSlots();
  Stats().CountSlot8();
  // Money is kept in whole cents, cut rather than rounded: 0.53 and 0.29 dollars are stored as 81,
  // and the double 0.29 further down as 28, because 0.29 * 100 is slightly below 29.
  Stats().CountFeverDollar(0.53f);
  Stats().CountFeverDollar(0.29f);
  Stats().CountTrophy();
  Stats().CountArenaMoney(1.5f);
  // Counts stop at INT_MAX instead of wrapping; the 1e30 of revenue ends at 2147483647 too.
  Stats().CountArenaChips(INT_MAX - 1);
  Stats().CountArenaChips(10);
  Stats().CountTapjoyRevenue(0.29);
  Stats().CountPigAdRevenue(1e30);
  Stats().SaveStatistics();
  Relaunch();
  EXPECT_EQ(Prefs::GetString("STATISTICS"),
            R"({"chip1":0,"chip2":0,"chip3":1,"chip4":0,"chip5":0,"dollar1":0,"dollar2":0,"dollar3":0,"dollar4":0,)"
            R"("dollar5":1,"ad_energy":0,"ad_wall":0,"ad_shake":0,"ad_double":0,"ad_pig":0,"ad_reslots":1,)"
            R"("click_sum":0,"fever_sum":0,"pig_progress":0,"slot_run":0,"slot1":0,"slot2":0,"slot3":0,"slot4":0,)"
            R"("slot5":0,"slot6":0,"slot7":0,"slot8":1,"slot_miss":0,"fever_chips":0,"fever_dollar":81,)"
            R"("total_trophy":1,"daily_trophy":1,"cashout_coin":0,"buyused_coin":0,"arena_money":150,"arena_ad":0,)"
            R"("arena_chips":2147483647,"shake_ad_revenue":0,"wall_ad_revenue":0,"energy_ad_revenue":0,)"
            R"("arena_ad_revenue":0,"double_reward_ad_revenue":0,"tapjoy_revenue":28,"pig_ad_revenue":2147483647,)"
            R"("slots_ad_revenue":0,"login_times":0})");
  Stats().LoadStatistics();
  EXPECT_EQ(Stats().ArenaMoney(), 1.5f);
  EXPECT_TRUE(Stats().Dirty());
}

TEST_F(StatisticsTest, MissingCountersAreZeroAndADamagedRecordIsKept) {
  Prefs::SetString("STATISTICS", R"({"click_sum":"many"})");
  Stats().LoadStatistics();
  EXPECT_FALSE(Stats().Dirty());
  Stats().SaveStatistics();
  EXPECT_EQ(Prefs::GetString("STATISTICS_DAMAGED"), R"({"click_sum":"many"})");

  // The login counted here is gone after the load: a counter that the record lacks becomes 0 and
  // does not keep its old value.
  Stats().CountLoginTimes();
  Prefs::SetString("STATISTICS", R"({"click_sum":4})");
  Stats().LoadStatistics();
  EXPECT_EQ(Stats().ClickSum(), 4);
  EXPECT_EQ(Stats().LoginTimes(), 0);
}

TEST_F(StatisticsTest, RestoresWholeOrNotAtAll) {
  const Json coins = json::Parse(R"({"money":{"1":1,"2":2,"3":3,"4":4,"5":"5"},"chips":{"1":6,"2":7,"3":8,"4":9,"5":10},
      "cup_chips":11,"arena_money":"12.5","arena_ad_chips":13,"apply_chips":14,"buy_chips":15})");
  const Json counts = json::Parse(R"({"ad":{"energy":1,"wall":2,"shake":3,"double":4,"arena":5,"pig":6,"reslots":7},
      "click":8,"fever":9,"pig_progress":10,"double_chips":11,"double_money":0.5,
      "slots":{"1":1,"2":2,"3":3,"4":4,"5":5,"6":6,"7":7,"8":8,"9":99}})");
  Json broken = counts;
  // The bad entry sits in the last slot, so a restore that wrote while it read would already have
  // set the ad counters; AdEnergy must still be 0.
  broken["slots"]["9"] = "lots";
  Statistics& stats = Stats();
  stats.CountSlotRun();
  stats.CountTrophy();
  stats.SetDirty(false);

  EXPECT_FALSE(Statistics::CanRestore(coins, broken));
  EXPECT_FALSE(Statistics::CanRestore(Json(), counts));
  EXPECT_FALSE(stats.LoadCounts(broken));
  EXPECT_EQ(stats.AdEnergy(), 0);

  EXPECT_TRUE(Statistics::CanRestore(coins, counts));
  EXPECT_TRUE(stats.LoadCoins(coins) && stats.LoadCounts(counts));
  EXPECT_THAT((std::vector{stats.Dollar5(), stats.Chip1(), stats.TotalTrophy(), stats.DailyTrophy(), stats.ArenaChips(),
                           stats.CashOutCoin(), stats.BuyUsedCoin()}),
              testing::ElementsAre(5, 6, 11, 0, 13, 14, 15));
  EXPECT_THAT((std::vector{stats.AdEnergy(), stats.AdWall(), stats.AdShake(), stats.AdDouble(), stats.ArenaAd(),
                           stats.AdPig(), stats.AdSlots(), stats.ClickSum(), stats.FeverSum(), stats.PigProgress(),
                           stats.FeverChips(), stats.SlotMiss()}),
              testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99));
  EXPECT_EQ(stats.ArenaMoney(), 12.5f);
  EXPECT_EQ(stats.FeverDollar(), 0.5f);
  // Neither object carries the slot runs, so the one counted earlier stays, while the daily
  // trophies above went back to 0.
  EXPECT_EQ(stats.SlotRun(), 1);
  EXPECT_FALSE(stats.Dirty());
}

}  // namespace
}  // namespace pellora
