/*
 * Checks that money, fevers and piggy pieces reach the running game. Switches are set before a
 * launch, counters are then fed through PUtils or Statistics, and waiting lets the game react
 * before the open dialogs or the stored text are read.
 */
#include "engine/storage/prefs.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "support/game_test.h"

namespace pellora {
namespace {

using testing::HasSubstr;

/// The parts of the game's state that reach into the game scene, its dialogs or the login's switches.
class StateInGameTest : public GameTest {
 protected:
  bool AsksForRatingAfter(double seconds) {
    Wait(seconds);
    return testing::Value(State().dialogs, testing::Contains(HasSubstr("RateFiveStarDialog")));
  }
};

TEST_F(StateInGameTest, GroupAIsAskedForARatingFromThreeDollars) {
  Set("local.group", "A");
  Launch();
  PUtils::SetUSDNumber(2.5f);
  EXPECT_FALSE(AsksForRatingAfter(0.1));
  // 2.5 and 0.5 add up to exactly 3 in floats, so this also shows that the limit itself counts.
  PUtils::AddUSDNumber(0.5f);
  EXPECT_TRUE(AsksForRatingAfter(0.1));
}

TEST_F(StateInGameTest, GroupBIsAskedOnlyTenSecondsAfterCertainFevers) {
  Launch();
  PUtils::AddUSDNumber(3);
  PUtils::IncHotModeNum();
  PUtils::IncHotModeNum();
  PUtils::ShowRateFiveDialog();
  EXPECT_FALSE(AsksForRatingAfter(10.5));
  PUtils::IncHotModeNum();
  PUtils::ShowRateFiveDialog();
  EXPECT_FALSE(AsksForRatingAfter(9.5));
  // The waits add up to 10.5 seconds since the dialog was asked for.
  EXPECT_TRUE(AsksForRatingAfter(1));
}

TEST_F(StateInGameTest, PiggyProgressNeedsAnOpenBankStopsAtFullAndIsSavedInTime) {
  const auto score = [this](int pieces) {
    Wait(1);
    for (int i = 0; i < pieces; ++i) Statistics::Instance().CountPigProgress();
    return Statistics::Instance().PigProgress();
  };
  Set("local.piggy_bank", "off");
  Launch();
  EXPECT_EQ(score(5), 0);
  Set("local.piggy_bank", "on");
  Relaunch();
  // 105 pieces stop at 100; the stored text still says 0 until a later save.
  EXPECT_EQ(score(105), 100);
  EXPECT_THAT(Prefs::GetString("STATISTICS"), HasSubstr(R"("pig_progress":0)"));
  Wait(20);
  EXPECT_THAT(Prefs::GetString("STATISTICS"), HasSubstr(R"("pig_progress":100)"));
}

}  // namespace
}  // namespace pellora
