/*
 * Plays through what a player can earn besides the table's own wins: energy and skills from
 * videos, the offerwall, a bound account, the piggy bank and the arena. Enter starts the game and
 * waits for the login, the fixture's Press waits until a control is free, and the tests then
 * compare balances before and after. Several call Enter again to see what a new start keeps, or
 * that a prize is not paid twice.
 */
#include "backend/server2.h"
#include "engine/storage/prefs.h"
#include "features/pig_dialogs.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "platform/desktop/stand_in_screen.h"
#include "platform/services.h"
#include "support/game_test.h"

namespace pellora {
namespace {

using testing::HasSubstr;
using testing::Not;

class RewardsPlay : public GameTest {
 protected:
  /// Launches, and gives the login and the first video time to come.
  void Enter(const Action& prepare = {}) {
    Launch(prepare);
    // A failed ASSERT leaves Enter but not the test that called it, which goes on to its own
    // checks.
    ASSERT_TRUE(WaitUntil([] { return Server2::Singleton()->IsLoggedIn(); }));
    Wait(5);
  }

  /// Presses the control once it has come to rest and nothing covers it. A crowd of wins may celebrate one after
  /// another first.
  void Press(std::string_view path) {
    // The first wait's result is dropped on purpose. Something may cover the control again during
    // the half second of rest, so the second wait is the one that counts.
    WaitUntil([&] { return CanClick(path); }, 60);
    Wait(0.5);
    EXPECT_TRUE(WaitUntil([&] { return CanClick(path); }, 60)) << State().Json();
    Click(path);
  }

  void WatchVideo() {
    Press("Watch");
    // The result can be ignored, as Press waits for Collect again and reports the failure itself.
    WaitUntil([this] { return CanClick("Collect"); }, platform::desktop::VideoScreen::kLength + 2);
    Press("Collect");
    Wait(1);
  }

  void RunOutOfEnergy() {
    // An open dialog is taken as the sign that the energy is gone. Close other dialogs before
    // calling this, or it returns without a single tap.
    for (int tap = 0; tap < 200 && State().dialogs.empty(); ++tap) {
      Tap({0.5f, 0.5f});
      Wait(0.05);
    }
    Wait(0.5);
  }

  // Called before the energy runs out, so that a refill depends on the video and not on a free one
  // that is left.
  static void SpendFreeRefills() {
    while (PUtils::GetFreeRecoverPower() > 0) PUtils::SetFreeRecoverPowerUsed();
  }
};

TEST_F(RewardsPlay, AVideoRefillsTheEnergyOnlyWhenItIsWatchedToTheEnd) {
  Enter();
  SpendFreeRefills();
  RunOutOfEnergy();
  Press("Watch");
  Press("CloseStandIn");
  Press("LeaveVideo");
  Wait(1);
  EXPECT_LT(State().energy, 10);

  // The offer may still be open after the abandoned video, and would end RunOutOfEnergy at once.
  if (CanClick("Close")) Press("Close");
  Wait(5);
  RunOutOfEnergy();
  WatchVideo();
  EXPECT_GE(State().energy, PUtils::GetMaxCanDragNumber());
}

TEST_F(RewardsPlay, AVideoThatIsMissingOrFailsGrantsNothingAndBlocksNothing) {
  // With the other network empty too, no second video can step in and hide the failure under test.
  Set("local.korvel_fill", "false");
  for (const char* broken : {"local.rewarded_plays", "local.rewarded_fill"}) {
    SCOPED_TRACE(broken);
    Set(broken, "false");
    Enter();
    SpendFreeRefills();
    RunOutOfEnergy();
    Press("Watch");
    Wait(6);
    EXPECT_LT(State().energy, 10);
    // A celebration of the table's wins may still be playing.
    EXPECT_TRUE(WaitUntil([&] { return CanClick("Ok") || CanClick("Close") || CanClick("Settings"); }, 20))
        << State().Json();
  }
}

class SkillPlay : public RewardsPlay, public testing::WithParamInterface<const char*> {};

TEST_P(SkillPlay, ItIsUsedFreeThenByVideoThenForCash) {
  const std::string skill = GetParam();
  const auto expectCoolingDown = [&] {
    Wait(1);
    // Taps the button's place on the screen, since Press would wait for a control that may not be
    // clickable while it cools down.
    Tap(skill == "Wall" ? Vec2{0.08f, 0.905f} : Vec2{0.92f, 0.905f});
    Wait(0.5);
    EXPECT_FALSE(CanClick("Watch") || CanClick("Free"));
    Quit();
    // Ten minutes pass while the game is closed, so the skill can be used again at the next Press.
    Skip(600);
    Enter();
    // The shaken pile goes on falling after the relaunch, and may win a spin and its offer of one more.
    WaitUntil([] { return State().spins == 0; }, 30);
    Wait(4);
    while (!State().dialogs.empty() && CanClick("Close")) Press("Close");
  };
  const auto uses = [&] { return Prefs::GetInt(skill == "Wall" ? "SKILL_USE_COUNTWALL" : "SKILL_USE_COUNTSHAKE"); };
  Set("local.organic", "true");
  // A shaken pile wins spins, and the offer of one more would stand over the skill's button.
  Set("local.slots_again", "false");
  Enter([] { PUtils::SetUSDNumber(5); });
  int left = uses();

  Press(skill);
  Wait(0.5);
  ASSERT_TRUE(CanClick("Free"));
  // The loop ends with the skill's dialog still open from the last Press, now without Free, and
  // WatchVideo goes on from there.
  for (; CanClick("Free"); Wait(0.5)) {
    Click("Free");
    expectCoolingDown();
    // Read after the relaunch inside expectCoolingDown, so it is the stored count that must have
    // dropped by one. A failure here also ends the loop.
    ASSERT_EQ(uses(), --left);
    Press(skill);
  }

  WatchVideo();
  expectCoolingDown();
  EXPECT_EQ(uses(), --left);

  Press(skill);
  Wait(0.5);
  const double dollars = State().dollars;
  Click("Buy");
  EXPECT_NEAR(State().dollars, dollars - PUtils::GetBuyPrice(), 0.001);
  EXPECT_EQ(uses(), --left);
}

INSTANTIATE_TEST_SUITE_P(Both, SkillPlay, testing::Values("Wall", "Shake"));

TEST_F(RewardsPlay, AFinishedOfferIsPaidOnceAfterTheReturn) {
  // The first login of a new install brings the offerwall, and its button with it.
  Enter();
  const int chips = State().chips;
  Press("Offerwall");
  Wait(0.5);
  if (CanClick("Ok")) Click("Ok");
  Press("Finish");
  Press("CloseStandIn");
  ASSERT_TRUE(WaitUntil([&] { return State().chips >= chips + 5000; }, 20));
  Wait(5);
  const int paid = State().chips;
  Enter();
  Wait(15);
  // Table wins may add a little during the 15 seconds, but a second payment would add at least
  // 5000.
  EXPECT_LT(State().chips, paid + 5000);
}

TEST_F(RewardsPlay, AnAccountIsBoundOnlyWhenTheLoginIsAcceptedAndItsTokenIsNeverLogged) {
  Enter();
  // Decline goes first: had it bound the account, Login would be gone and the second round could
  // not press it.
  for (const char* answer : {"Decline", "Accept"}) {
    for (const char* button : {"Help", "Login", "Ok", answer}) Press(button);
    Wait(2);
    if (CanClick("Ok")) Click("Ok");
  }
  Press("Help");
  Wait(0.5);
  EXPECT_FALSE(CanClick("Login"));
  const auto token = platform::Services::Current().login->CurrentAccessToken();
  // Guards the dereference below, and makes sure that there is a token to look for in the log.
  ASSERT_TRUE(token);
  EXPECT_THAT(Log(), Not(HasSubstr(token->token)));
}

TEST_F(RewardsPlay, WinsFillThePiggyBankAndAVideoOpensIt) {
  Enter();
  // Stops 3 short of full, so that the bank still refuses to open and real wins have to complete
  // it.
  Statistics& statistics = Statistics::Instance();
  while (statistics.PigProgress() < Statistics::kMaxPigProgress - 3) statistics.CountPigProgress();
  Press("Pig");
  Wait(0.5);
  EXPECT_FALSE(CanClick("Watch"));
  Click("Ok");
  for (int tap = 0; tap < 60 && statistics.PigProgress() < Statistics::kMaxPigProgress; ++tap) {
    Wait(0.7);
    // The taps walk across the table, from 0.3 for tap 0 to 0.7 for tap 4, then start over.
    Tap({0.3f + 0.1f * static_cast<float>(tap % 5), 0.5f});
  }
  Wait(10);

  const double dollars = State().dollars;
  Press("Pig");
  WatchVideo();
  EXPECT_TRUE(Scene::Find("BankNotes")) << "the bank bursts with the prize that it pays";
  EXPECT_FALSE(Scene::Find("BankChips"));
  EXPECT_TRUE(WaitUntil([&] { return State().dollars > dollars + PigReceiveDialog::kDollarPrize - 0.01; }, 15));
  // Not compared with 0, as further wins may already be filling the emptied bank.
  EXPECT_LT(statistics.PigProgress(), Statistics::kMaxPigProgress / 2);
}

TEST_F(RewardsPlay, ArenaPointsFromAVideoWinAPrizeThatIsClaimedTheNextDay) {
  Set("local.rivals", "0");
  Enter();
  Press("Arena");
  WatchVideo();
  Press("Ok");
  Press("Back");
  Quit();
  Skip(24 * 60 * 60);

  Enter();
  const double dollars = State().dollars;
  Press("Claim");
  EXPECT_TRUE(WaitUntil([&] { return State().dollars > dollars + 9.99; }));
  // A third start shows that the claim was stored and the prize is not offered again.
  Enter();
  EXPECT_FALSE(CanClick("Claim"));
}

}  // namespace
}  // namespace pellora
