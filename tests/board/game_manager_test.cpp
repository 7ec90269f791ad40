/*
 * Checks what the passing of time brings: energy and videos at fixed hours of the day, energy
 * point by point, sign-in days, the advert on a return, and the end of the splash. The checkpoint
 * tests move a simulated clock and call the check directly, without a table. The advert rule gets
 * its times as plain numbers and needs no engine.
 */
#include "board/application_scene.h"
#include "board/board_test.h"
#include "board/static_splash.h"
#include "foundation/compatible.h"
#include "foundation/data_core.h"
#include "foundation/statistics.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

constexpr double kHour = 3600;

/// The clock starts at noon.
class CheckpointTest : public EngineTest {
 protected:
  // What one check left behind, comparable as a whole. PrintTo makes a failed comparison readable.
  struct Outcome {
    int energy;
    int videos;
    std::string next;

    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& o, std::ostream* out) { *out << o.energy << ", " << o.videos << ", " << o.next; }
  };

  /// What a check grants, that many hours later, to a player who has nothing.
  Outcome CheckAfter(double hours) {
    DataCore& store = DataCore::Singleton();
    // Both balances are emptied first, so that what is read afterwards is the grant itself.
    store.SetInt("SPIN_POWER", 0);
    store.SetInt("WATCH_VIDEO", 0);
    clock.Skip(hours * kHour);
    GameManager::TimeCheck();
    // The year is cut off, which leaves month, day, hour and minute, as in 03-11 09:30.
    return {PUtils::GetCanDragNumber(), PUtils::GetWatchVideoRemained(),
            Calendar::Text(Calendar::ToLocal(store.GetLong("TIME_CHECK"))).substr(5, 11)};
  }
};

TEST_F(CheckpointTest, GrantsEachCheckpointOnce) {
  EXPECT_EQ(CheckAfter(5.5), (Outcome{0, 0, "03-11 00:00"}));
  EXPECT_EQ(CheckAfter(6), (Outcome{0, 0, "03-11 00:00"}));
  EXPECT_EQ(CheckAfter(0.5), (Outcome{40, 36, "03-11 09:30"}));
  EXPECT_EQ(CheckAfter(0), (Outcome{0, 0, "03-11 09:30"}));
  // It is 18:00 now and two checkpoints have passed since midnight, worth 30 and 24 videos, but
  // the energy is 40 as for one.
  EXPECT_EQ(CheckAfter(18), (Outcome{40, 30 + 24, "03-12 00:00"}));
  // Two whole days bring no more than one day's videos, 36 + 30 + 24 = 90.
  EXPECT_EQ(CheckAfter(48), (Outcome{40, 90, "03-14 00:00"}));
}

TEST_F(CheckpointTest, AChangeOfTheClocksGrantsNothingTwiceAndHealsAfterTwelveHours) {
  // Summer time begins at 02:00 on 11 March.
  settings.timeZone = "AAA0BBB,J70/2,J300/2";
  Relaunch();
  EXPECT_EQ(CheckAfter(6), (Outcome{0, 0, "03-11 00:00"}));
  // Twenty-two hours after noon the clock reads 11:00, an hour having been skipped. The next
  // check, nine and a half hours after midnight, reads 10:30 for the same reason.
  EXPECT_EQ(CheckAfter(16), (Outcome{40, 36, "03-11 10:30"}));
  // At 22:00 the saved check is 11.5 hours old and still grants nothing. Half an hour later it is
  // twelve hours old, and the day's 90 videos come, without energy.
  EXPECT_EQ(CheckAfter(11), (Outcome{0, 0, "03-11 10:30"}));
  EXPECT_EQ(CheckAfter(0.5), (Outcome{0, 90, "03-12 00:00"}));
}

using GameManagerTest = BoardTest;

TEST_F(GameManagerTest, EnergyComesBackPointByPointUnderACountdown) {
  OpenEmptyTable();
  Compatible::SetConfigGroup("B");
  DataCore::Singleton().SetInt("SPIN_POWER", 38);
  Wait(4);
  EXPECT_EQ(PUtils::GetCanDragNumber(), 39);
  EXPECT_THAT(State().texts, testing::Contains("Next in: 2"));
  Wait(6);
  EXPECT_EQ(PUtils::GetCanDragNumber(), 40);
  EXPECT_EQ(PUtils::GetOneDayRecoverSum(), 2);
  // At 40 the energy is full and the countdown goes.
  EXPECT_THAT(State().texts, testing::Not(testing::Contains(testing::StartsWith("Next in"))));
}

TEST_F(GameManagerTest, OnlyALaunchOnANewDateCountsASignInDay) {
  Launch();
  // Eleven hours later it is still the same date; the two hours after that cross midnight.
  Relaunch(11 * kHour);
  EXPECT_EQ(std::pair(PUtils::GetSignInDayNum(), Statistics::Instance().LoginTimes()), std::pair(1, 1));
  Relaunch(2 * kHour);
  EXPECT_EQ(std::pair(PUtils::GetSignInDayNum(), Statistics::Instance().LoginTimes()), std::pair(2, 2));
}

TEST(InterstitialRuleTest, AsksOnTheFourthReturnOrAfterThreeMinutesAndThenStartsOver) {
  InterstitialRule rule(0);
  // The fourth return, at 30, asks and starts both counts over. At 210 exactly 180 seconds have
  // passed since then, which is not yet enough; at 211 it is.
  const std::pair<double, bool> returns[] = {{0, false},  {10, false},  {20, false}, {30, true},
                                             {40, false}, {210, false}, {211, true}, {212, false}};
  for (const auto& [time, asks] : returns) {
    EXPECT_EQ(rule.OnReturn(time), asks) << time;
    rule.OnLeave(time);
  }
}

using StaticSplashTest = EngineTest;

TEST_F(StaticSplashTest, ChoosesTheClosestImageAndShowsOnce) {
  EXPECT_EQ(KV::StaticSplash::ChooseImage({720, 1280}), "Default-667h@2x");
  EXPECT_EQ(KV::StaticSplash::ChooseImage({720, 1560}), "Default-Portrait");
  KV::StaticSplash::Show("splash");
  KV::StaticSplash::Show("splash");
  KV::StaticSplash::Hide(1);
  Wait(1.2);
  // Two calls to show have made one splash, and it outlasts the one second given to Hide by a
  // little before it goes.
  EXPECT_EQ(Scene::FindAll("__StaticSplash__").size(), 1u);
  Wait(0.2);
  EXPECT_EQ(Scene::Find("__StaticSplash__"), nullptr);
}

}  // namespace
}  // namespace pellora
