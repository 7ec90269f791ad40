/*
 * Checks the rules for the player's saved state: energy, chips, dollars, daily sums, sign-in days
 * and one-time actions. Most tests set a starting value, call PUtils and then read the result
 * through PUtils or straight from the stored keys. Relaunch() in between separates what was saved
 * from what lived only in memory. The clock is simulated, so dates move without waiting. The
 * config group changes caps, prices and refill speed, so tests that depend on it set it first.
 */
#include <climits>
#include <fstream>

#include "foundation/compatible.h"
#include "foundation/data_core.h"
#include "foundation/local_storage.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "sdk/kv_utils.h"
#include "support/engine_test.h"
#include "tables/scene_tables.h"

namespace pellora {
namespace {

class GameStateTest : public EngineTest {
 protected:
  // The time is read in the current time zone, so the zone must be set before the call. The skip
  // can be negative, as when the zone loop below goes from April back to March.
  void MoveTo(const DateTime& local) { clock.Skip(Calendar::FromLocal(local) - clock.UnixNow()); }
};

TEST_F(GameStateTest, EachEnergyGrantHasItsOwnCapAndIsSaved) {
  struct Case {
    int before;
    void (*grant)(int);
    int amount, after;
  };
  // Online grants fill up to 40 but leave 45 alone, while an offline grant pulls 45 down to 40.
  // Tapjoy grants ignore that cap and stop only at INT_MAX. Spending stops at 0.
  for (const Case& c :
       {Case{39, PUtils::AddCanDragNumOnLine, 5, 40}, Case{45, PUtils::AddCanDragNumOnLine, 5, 45},
        Case{10, PUtils::AddCanDragNumOffline, 3, 13}, Case{45, PUtils::AddCanDragNumOffline, 3, 40},
        Case{38, PUtils::AddCanDragNumTapjoy, 10, 48}, Case{38, PUtils::AddCanDragNumTapjoy, INT_MAX, INT_MAX},
        Case{0, [](int) { PUtils::SubCanDragNumber(); }, 0, 0},
        Case{2, [](int) { PUtils::SubCanDragNumber(); }, 0, 1}}) {
    DataCore::Singleton().SetInt("SPIN_POWER", c.before);
    DataCore::Singleton().Save();
    c.grant(c.amount);
    // After the relaunch only a saved value can give the expected number, so this also proves that
    // the grant saved it.
    Relaunch();
    EXPECT_EQ(PUtils::GetCanDragNumber(), c.after) << c.before << " and " << c.amount;
  }
}

TEST_F(GameStateTest, RefillIsFastOutsideGroupAForTheFirst400UnitsOfADay) {
  EXPECT_EQ(PUtils::GetPowerRecTime(), 540);
  Compatible::SetConfigGroup("B");
  Prefs::SetInt("recoverSumInDay1", 399);
  EXPECT_EQ(PUtils::GetPowerRecTime(), 3);
  // This is the 400th unit, which ends the fast refill. The sign-in below moves on to the next
  // day's sum, which is still empty.
  PUtils::AddOneDayRecoverSum();
  EXPECT_EQ(PUtils::GetPowerRecTime(), 540);
  PUtils::AddSignInDayNum();
  EXPECT_EQ(PUtils::GetPowerRecTime(), 3);
}

TEST_F(GameStateTest, VideoBudgetStaysInRangeAndWaitsForTheNextSave) {
  PUtils::SubWatchVideoRemained();
  EXPECT_EQ(PUtils::GetWatchVideoRemained(), 0);
  PUtils::AddWatchVideoRemained(200);
  PUtils::SubWatchVideoRemained();
  // The 200 was cut to 90 before one was taken off.
  EXPECT_EQ(PUtils::GetWatchVideoRemained(), 89);
  PUtils::AddTotalOffLineTime(600);
  PUtils::AddTotalOffLineTime(600);
  Relaunch();
  // The budget had not been saved and is lost, whereas the offline time was written at once.
  EXPECT_EQ(PUtils::GetWatchVideoRemained(), 0);
  EXPECT_EQ(Prefs::GetString("saveTotalOffLineTime"), "1200");
}

TEST_F(GameStateTest, ChipsSaturateFloorAndCanBeSwitchedOff) {
  PUtils::SetStarNumber(INT_MAX - 1000);
  PUtils::AddStarNumber(5000);
  EXPECT_EQ(PUtils::GetStarNumber(), INT_MAX);
  PUtils::SetStarNumber(300);
  PUtils::SubStarNumber(500);
  // The chips are at 0 by now, as 300 - 500 stops there. With both switches off the gains are
  // ignored, so the player still counts as new.
  PUtils::SetAllowAddChips(false);
  PUtils::SetAllowAddDollars(false);
  PUtils::AddStarNumber(7);
  PUtils::AddUSDNumber(1);
  EXPECT_TRUE(PUtils::IsRealNew());
  // The arena counts the full 5000 although the balance had room for only 1000.
  EXPECT_EQ(Statistics::Instance().ArenaChips(), 5000);

  PUtils::AddChipGot(INT_MAX);
  PUtils::AddChipGot(1);
  Relaunch();
  // The switches do not outlive the run, so this gain counts again.
  PUtils::AddStarNumber(7);
  EXPECT_EQ(Prefs::GetInt("starNumber"), 7);
  EXPECT_EQ(Prefs::GetInt("TOTAL_CHIP_NUM"), INT_MAX);
}

TEST_F(GameStateTest, CapAndPriceFollowTheGroup) {
  struct Case {
    const char* group;
    bool limited;
    float cap, price;
  };
  for (const Case& c : {Case{"", false, 18.89f, 0.05f}, Case{"B", true, 95.89f, 0.5f}, Case{"B", false, 195.89f, 0.5f},
                        Case{"C", true, 95.89f, 0.05f}}) {
    Compatible::SetConfigGroup(c.group);
    PUtils::SetCashLimitActive(c.limited);
    // 500 lies above every cap in the table, so what is read back is the cap itself.
    PUtils::SetUSDNumber(500);
    Relaunch();
    EXPECT_EQ(PUtils::GetUSDNumber(), c.cap) << c.group;
    EXPECT_EQ(PUtils::GetBuyPrice(), c.price) << c.group;
  }
}

TEST_F(GameStateTest, DollarsAreClippedButCountedInFullAndOnlyTheArenaPassesTheCap) {
  PUtils::SetUSDNumber(18.8f);
  PUtils::AddUSDNumberTotal(0);
  EXPECT_TRUE(PUtils::CanGetDollar());
  // 18.8 + 0.5 is 19.3, so the balance stops at 18.89 while the day and lifetime sums take the
  // full 0.5. The next dollar finds the balance at its cap and is counted nowhere.
  PUtils::AddUSDNumber(0.5f);
  PUtils::AddUSDNumber(1);
  EXPECT_EQ(Prefs::GetFloat("usdNumber"), 18.89f);
  EXPECT_EQ(Prefs::GetFloat("dollarSumInDay1"), 0.5f);
  EXPECT_EQ(Prefs::GetFloat("usdNumber_Total"), 18.8f + 0.5f);

  // An arena prize may pass the group's cap but stops at 200. The ordinary gain that follows
  // neither adds to the balance nor pulls it back to the lower cap.
  PUtils::AddUSDNumberArena(500);
  PUtils::AddUSDNumber(1);
  EXPECT_EQ(PUtils::GetUSDNumber(), 200);
  PUtils::SubUSDNumber(300);
  EXPECT_EQ(PUtils::GetUSDNumber(), 0);
  EXPECT_FALSE(PUtils::CanGetDollar()) << "the lifetime figure decides, not the balance";
}

TEST_F(GameStateTest, ANewDayBeginsAtLocalMidnight) {
  // With no sign-in stored yet, no new day is reported.
  EXPECT_FALSE(PUtils::IsDiffentDaySignIn());
  for (const char* zone : {"UTC", "JST-9", "PST8PDT,M3.2.0,M11.1.0"}) {
    settings.timeZone = zone;
    Relaunch();
    // In the Pacific zone this is the day the clocks go forward. It lasts only 23 hours, so
    // counting blocks of 86400 seconds would misplace midnight.
    MoveTo({2026, 3, 8, 0, 1});
    PUtils::SetLastSignInTime();
    MoveTo({2026, 3, 8, 23, 59});
    EXPECT_FALSE(PUtils::IsDiffentDaySignIn()) << zone;
    PUtils::SetLastSignInTime();
    clock.Skip(120);
    EXPECT_TRUE(PUtils::IsDiffentDaySignIn()) << zone;
    // The day of the month is the same as at the last sign-in, so the month has to be compared
    // too.
    MoveTo({2026, 4, 8, 23, 59});
    EXPECT_TRUE(PUtils::IsDiffentDaySignIn()) << zone;
  }
}

TEST_F(GameStateTest, DailySumsRunOnFromDayEight) {
  for (int day = 1; day <= 10; ++day) {
    PUtils::AddOneDayClickSum();
    PUtils::AddSignInDayNum();
  }
  Relaunch();
  EXPECT_EQ(Prefs::GetInt("signInDaySum"), 9);
  EXPECT_EQ(PUtils::GetSignInDayNum(), 8);
  EXPECT_EQ(Prefs::GetInt("clickSumInDay7"), 1);
  // Rounds 8, 9 and 10 all write to day 8's key, which makes three clicks, while days 1 to 7 hold
  // one each.
  EXPECT_EQ(PUtils::GetOneDayClickSum(), 3);
}

// Day 8's keys go on counting across days, but the daily limits that read them count each calendar date.
TEST_F(GameStateTest, FromDayEightTheDailyLimitsStartAfreshOnEachDate) {
  Compatible::SetConfigGroup("B");
  // Play starts on day 1, so seven sign-ins lead to day 8.
  for (int day = 1; day < 8; ++day) PUtils::AddSignInDayNum();
  for (int unit = 0; unit < 400; ++unit) PUtils::AddOneDayRecoverSum();
  PUtils::AddOneDayDollarSum(12.5f);
  EXPECT_EQ(PUtils::GetPowerRecTime(), 540);
  EXPECT_FLOAT_EQ(PUtils::GetOneDayDollarSum(), 12.5f);

  clock.Skip(86400);
  Relaunch();
  PUtils::AddSignInDayNum();
  EXPECT_EQ(PUtils::GetPowerRecTime(), 3) << "the fast refill is back on a new date";
  EXPECT_EQ(PUtils::GetOneDayDollarSum(), 0);
  PUtils::AddOneDayRecoverSum();
  PUtils::AddOneDayDollarSum(0.5f);
  EXPECT_EQ(PUtils::GetOneDayRecoverSum(), 1);
  EXPECT_FLOAT_EQ(PUtils::GetOneDayDollarSum(), 0.5f);
  // The stored keys run on, 400 + 1 and 12.5 + 0.5, while the getters above report only the new
  // date's share.
  EXPECT_EQ(Prefs::GetInt("recoverSumInDay8"), 401);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("dollarSumInDay8"), 13);
}

TEST_F(GameStateTest, TheDaysFeversStartAfreshOncePerDate) {
  const auto useTen = [] {
    for (int fever = 0; fever < 10; ++fever) PUtils::IncHotModeNumDay();
  };
  useTen();
  MoveTo({2026, 3, 11, 0, 0, 5});
  PUtils::ResetHotModeNumDay();  // the midnight checkpoint of a game left running
  EXPECT_EQ(PUtils::GetHotModeNumDay(), 0);
  useTen();
  MoveTo({2026, 3, 11, 8, 0, 0});
  PUtils::ResetHotModeNumDay();  // a launch later that date
  // The date had its reset just after midnight, so the ten fevers used since then stay counted.
  EXPECT_EQ(PUtils::GetHotModeNumDay(), 10);
  MoveTo({2026, 3, 12, 8, 0, 0});
  PUtils::ResetHotModeNumDay();
  EXPECT_EQ(PUtils::GetHotModeNumDay(), 0);
}

TEST_F(GameStateTest, TheGiftIsDueAfterMoreThanADay) {
  EXPECT_FALSE(PUtils::IsOneDollarTimeMatch());
  PUtils::SetOneDollarTime();
  Relaunch();
  clock.Skip(86400);
  // Exactly 86400 seconds is not enough; one more second is needed.
  EXPECT_FALSE(PUtils::IsOneDollarTimeMatch());
  clock.Skip(1);
  EXPECT_TRUE(PUtils::IsOneDollarTimeMatch());
}

TEST_F(GameStateTest, MachineBadgeShowsWhileALockedSceneIsAffordable) {
  EXPECT_TRUE(PUtils::GetSceneUnlocked(1));
  // Scene 1 is open from the start, so scene 2 is left as the only locked one. The loop ends at
  // the first index without a template.
  for (int index = 3; SceneTemplate::OfScene(index); ++index) PUtils::SetSceneUnlocked(index);
  EXPECT_EQ(Prefs::GetInt("scene12unlocked"), 1);
  const auto badgeWith = [](float chips) {
    PUtils::SetStarNumber(static_cast<int>(chips));
    PUtils::CheckMachineNew();
    return PUtils::IsMachineNew();
  };
  const float price = SceneTemplate::OfScene(2)->unlockNum;
  EXPECT_FALSE(badgeWith(price - 1));
  EXPECT_TRUE(badgeWith(price));
  PUtils::SetSceneUnlocked(2);
  // The chips would still be enough, but no locked scene is left to buy.
  EXPECT_FALSE(badgeWith(price));
}

TEST_F(GameStateTest, TheOldBoardFileIsDeletedOnceEvenIfTheIntMapIsLost) {
  const std::string board = KVUtils::GetWritableFolderPath("data") + "/Save.txt";
  // Each call puts the file back, starts anew and reports whether the cleanup left it in place.
  const auto survivesStartUp = [&] {
    std::ofstream(board) << "board";
    Relaunch();
    PUtils::ClearOldSaveDataOnce();
    return std::filesystem::exists(board);
  };
  EXPECT_FALSE(survivesStartUp());
  EXPECT_TRUE(survivesStartUp());
  // The integer map is spoiled to show that the record of the cleanup does not depend on it.
  // Without the flush the relaunch might not see the damage.
  Prefs::SetString("DC_INT_MAP", "damaged");
  Prefs::Flush();
  EXPECT_TRUE(survivesStartUp());
}

TEST_F(GameStateTest, SmallRules) {
  for (int i = 0; i < 9; ++i) PUtils::IncWatchAdNum();
  PUtils::IncWatchAdSlotNum();
  // Nine videos and one slot video let 4 pass but not 5. Zero and negative numbers are refused as
  // well.
  EXPECT_TRUE(PUtils::IsWatchAdSlotNumFit(4));
  for (const int num : {5, 0, -1}) EXPECT_FALSE(PUtils::IsWatchAdSlotNumFit(num)) << num;

  EXPECT_TRUE(PUtils::IsEmail("a-b_1@mail.info"));
  // A dot before the @, an ending such as .de, an empty name and a second @ are each refused.
  for (const char* text : {"", "a.b@mail.com", "a@mail.de", "@mail.com", "a@b@mail.com"}) {
    EXPECT_FALSE(PUtils::IsEmail(text)) << text;
  }
  EXPECT_EQ(PUtils::GetCurrencySymbol() + PUtils::GetCurrencyName(), "$USD");
  PUtils::SetCountry("GB");
  EXPECT_EQ(PUtils::GetCurrencySymbol() + PUtils::GetCurrencyName(), "£GBP");
}

}  // namespace
}  // namespace pellora
