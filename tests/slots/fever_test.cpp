/*
 * Plays the fever, a timed mode started by a full power gauge, and the celebrations of big wins
 * and jackpots, and checks both against the seconds that pass and the chips and dollars credited.
 * Both suites are the same fixture under two names. Money is credited at once, while its display,
 * the summary and the offers wait for whatever is in front of them, so balances and dialogs are
 * checked at different moments.
 */
#include "board/board_tally.h"
#include "board/game_manager.h"
#include "engine/core/random.h"
#include "foundation/arrival.h"
#include "foundation/statistics.h"
#include "slots/celebrations.h"
#include "slots/pending_prizes.h"
#include "slots/slots_test.h"

namespace pellora {
namespace {

using testing::Contains;
using testing::HasSubstr;

using FeverMode = SlotsTest;
using Celebrations = SlotsTest;

TEST_F(FeverMode, ItFillsAt300LastsAMinuteAndHoldsTheSpinsBackUntilItsSummary) {
  LaunchQuiet();
  // With false the gauge stops one short of full at 299, however much is added; the single point
  // added with true then starts the fever.
  Fever().AddPower(500, false);
  EXPECT_EQ(Fever().Power(), 299);
  EXPECT_FALSE(State().fever);
  Fever().AddPower(1, true);
  ASSERT_TRUE(State().fever);
  EXPECT_GE(BoardTally::Pieces(), 40);

  Machine().StartRLX();
  // Midnight does this, and must not let wins prolong the fever.
  Fever().Show();
  Fever().AddPower(1, true);
  // The waits bracket the minute at 58.9 and 60.1 seconds. The spin started during the fever stays
  // uncounted until the fever has ended.
  Wait(58.9);
  EXPECT_TRUE(State().fever);
  EXPECT_EQ(State().spins, 0);
  EXPECT_GT(Fever().GetDollarGot(), 0);

  Wait(1.2);
  EXPECT_FALSE(State().fever);
  EXPECT_EQ(State().spins, 1);
  EXPECT_TRUE(SlotCollision::Singleton()->node().ActiveSelf());
  EXPECT_TRUE(IsOpen("UpgradeAwardDialog2"));
  // The summary cannot be closed at once; its button takes presses within the next three seconds.
  EXPECT_FALSE(CanClick("Close"));
  Wait(3);
  EXPECT_TRUE(CanClick("Close"));
}

TEST_F(FeverMode, GroupAGetsNoneAndTheEleventhOfADayWaitsForMidnight) {
  Set("local.group", "A");
  LaunchQuiet();
  Fever().AddPower(300, true);
  EXPECT_FALSE(State().fever);
  EXPECT_FALSE(Scene::Find("HotBar"));

  const TempFolder other;
  Quit();
  settings.dataFolder = other.Path();
  Set("local.group", "B");
  // Ten fevers are put on the day's counter instead of being played, so the next would be the
  // eleventh.
  LaunchQuiet([] {
    for (int i = 0; i < 10; ++i) PUtils::IncHotModeNumDay();
  });
  Fever().AddPower(300, true);
  EXPECT_FALSE(State().fever);

  Skip(24 * 3600);
  GameManager::TimeCheck();
  EXPECT_TRUE(Scene::Find("HotBar"));
  Fever().AddPower(300, true);
  EXPECT_TRUE(State().fever);
  // The local folder is destroyed at the end of this body, before the fixture, so the game that
  // keeps its data there has to quit first.
  Quit();
}

TEST_F(FeverMode, ItsNotesGrowSmallerAndRarerAsThePlayerGrowsRicher) {
  struct Case {
    float dollars;
    const char* note;
    double share;
  };
  LaunchQuiet();
  for (const Case& c : {Case{9, "Dollar4", 1},
                        {10, "Dollar3", 1},
                        {29, "Dollar2", 1},
                        {39, "Dollar1", 1},
                        {40, "Dollar1", 0.5},
                        {59, "Dollar1", 0.25},
                        {120, "Dollar1", 1.0 / 64},
                        {200, "chip03", 1}}) {
    // Taking away whatever lies in the scene first makes the amount exactly that of the case.
    GameManager::DecDollarInScene(GameManager::DollarInScene());
    GameManager::IncDollarInScene(c.dollars);
    double share = 0;
    for (int i = 0; i < 8000; ++i) share += HotMode::GetRandomKey() == c.note ? 1.0 / 8000 : 0;
    // The tolerance follows the spread of a random share: a certain note may be off by 0.002, one
    // that comes half the time by 0.002 + 0.25 * 0.2 = 0.052.
    EXPECT_NEAR(share, c.share, 0.002 + c.share * (1 - c.share) * 0.2) << c.dollars;
  }
}

TEST_F(FeverMode, ItsVideoPaysTheWinningsAgain) {
  LaunchQuiet();
  Wait(4);
  const GameState before = State();
  // These calls fill the fever's own tally, and the callback then pays it out as it would after
  // the video.
  Fever().IncChipGot(1250);
  Fever().IncDollarGot(1.5f);
  Fever().OnUpgradeAwardCallBack();
  Wait(2);
  EXPECT_EQ(State().chips, before.chips + 1250);
  EXPECT_NEAR(State().dollars, before.dollars + 1.5, 1e-4);
  EXPECT_EQ(Statistics::Instance().FeverChips(), 1250);
}

// Like the celebrations and the once-more offer, the summary of a fever that ends behind a page waits for it to close.
TEST_F(FeverMode, ItsSummaryWaitsForThePageThatCoversTheTable) {
  LaunchQuiet();
  Fever().AddPower(300, true);
  Wait(2);
  Click("Arena");
  ASSERT_TRUE(WaitUntil([] { return !State().fever; }, 60));
  Wait(1);
  EXPECT_FALSE(IsOpen("UpgradeAwardDialog2"));
  EXPECT_TRUE(CanClick("Rules"));

  Click("Back");
  EXPECT_TRUE(WaitUntil([] { return IsOpen("UpgradeAwardDialog2"); }, 2));
}

TEST_F(FeverMode, NothingEscapesAFullTableInAFeverWithThreeHundredCoinsFalling) {
  Launch();
  GameMain::Singleton()->DropRandomChipIntoScene(300);
  Fever().AddPower(300, true);
  // Two seconds more than the fever's minute, so that its end is included.
  Wait(62);
  EXPECT_EQ(State().escaped, 0);
  EXPECT_GT(State().won, 200);
}

TEST_F(Celebrations, ThoseThatMeetARunningOneWaitTheirTurnAndAllPay) {
  LaunchQuiet();
  Wait(4);
  const int chips = State().chips;
  // The two wins make 1400 + 600 = 2000 chips. The jackpot takes its place in the queue but adds
  // none.
  BigwinEffect::Play(1400, 0, 5, 0.01f);
  BigwinEffect::Play(600, 0, 5, 0.01f);
  JackpotEffect::Play();
  // Credited when won; the counter counts them in as their flights land.
  EXPECT_EQ(State().chips, chips + 2000);
  EXPECT_EQ(Arrival::Total().chips, 2000);
  EXPECT_EQ(PendingPrizes::Entries().size(), 3U);

  Wait(6.4);
  EXPECT_THAT(State().texts, Contains("1400"));
  EXPECT_FALSE(CanClick("TapArea"));
  // The second win takes over without a gap in which the table would accept a tap.
  Wait(0.3);
  EXPECT_TRUE(BigwinEffect::Playing());
  EXPECT_FALSE(CanClick("TapArea"));
  Wait(6);
  EXPECT_THAT(State().texts, Contains("600"));
  // The 1400 of the first win have landed by now, so just the second win's chips are still on
  // their way.
  EXPECT_EQ(Arrival::Total().chips, 600);

  EXPECT_TRUE(WaitUntil([] { return JackpotEffect::Playing(); }, 2));
  EXPECT_TRUE(WaitUntil([] { return Arrival::Total().chips == 0; }, 3));
  EXPECT_TRUE(WaitUntil([this] { return CanClick("TapArea"); }, 15));
  EXPECT_TRUE(WaitUntil([] { return PendingPrizes::Entries().empty(); }, 15));
  EXPECT_THAT(Log(), HasSubstr("Load Tower: "));
  EXPECT_EQ(State().chips, chips + 2000);
}

TEST_F(Celebrations, AJackpotRaisesATowerCreditsNothingAndGivesTheInputBack) {
  LaunchQuiet();
  Wait(4);
  const int chips = State().chips;
  JackpotEffect::Play();
  // The input comes back between 12.5 and 13.2 seconds after the jackpot starts.
  Wait(12.5);
  EXPECT_FALSE(CanClick("TapArea"));
  Wait(0.7);
  EXPECT_TRUE(CanClick("TapArea"));
  EXPECT_THAT(Log(), HasSubstr("Load Tower: "));
  EXPECT_EQ(State().chips, chips);
}

TEST_F(Celebrations, APageOpenAtTheWinKeepsTakingPressesAndTheCelebrationAndOfferWaitTillItCloses) {
  LaunchQuiet();
  Wait(2);
  Click("Arena");
  Wait(1.5);
  const int chips = State().chips;
  BigwinEffect::Play(600, 0, 5, 0.01f);
  Spin("SlotsPair352");
  Wait(1);
  EXPECT_FALSE(BigwinEffect::Playing());
  // The open page holds back the celebration but not the credit.
  EXPECT_EQ(State().chips, chips + 600);
  ASSERT_TRUE(WaitUntil([] { return !RLXMachine::IsSlots(); }, 15));
  Wait(0.5);
  EXPECT_FALSE(IsOpen("OnceMoreSlotsDialog"));
  EXPECT_TRUE(CanClick("Rules"));

  Click("Back");
  // Closing the page releases the two in order: the celebration plays first, and the offer opens
  // once it is over.
  EXPECT_TRUE(WaitUntil([] { return BigwinEffect::Playing(); }, 2));
  EXPECT_FALSE(IsOpen("OnceMoreSlotsDialog"));
  EXPECT_TRUE(WaitUntil([] { return IsOpen("OnceMoreSlotsDialog"); }, 10));
  EXPECT_FALSE(BigwinEffect::Playing());
}

}  // namespace
}  // namespace pellora
