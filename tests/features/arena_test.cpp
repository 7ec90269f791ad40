/*
 * Runs the arena dialog, the piggy bank prize and the winners' marquee inside a launched game and
 * compares what appears on screen and what is paid. Settings made with Set() go in before
 * Launch(), because they describe the state the game starts from. After a wait the tests feed data
 * to singletons, open a dialog and read texts, dialogs and balances back through State(). Arena,
 * Marquee and PiggyBank are aliases of one fixture, so they only group the tests by name. The
 * masking test needs no game.
 */
#include <nlohmann/json.hpp>

#include "backend/server2.h"
#include "features/arena_dialogs.h"
#include "features/notice_controller.h"
#include "features/pig_dialogs.h"
#include "foundation/arrival.h"
#include "foundation/compatible.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "support/game_test.h"

namespace pellora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using Arena = GameTest;
using Marquee = GameTest;
using PiggyBank = GameTest;

Json Row(int rank, int points, const std::string& name = "Rival") {
  return {{"user_id", rank},     {"rank", rank},      {"address", name},
          {"pic", "not base64"}, {"cup_num", points}, {"end_time", 3725}};
}

TEST_F(Arena, AnyRankingGivesAUsablePage) {
  Launch();
  Wait(0.5);
  ArenaData& arena = ArenaData::Instance();
  // The name holds a tag and accented letters. The dialog must show the tag as plain text and cut
  // after eight characters, not bytes, which gives "<b>Ünïcö…".
  Json crowd = Json::array({Row(1, 600001, "<b>Ünïcödé-name")});
  for (int rank = 2; rank <= 5000; ++rank) crowd.push_back(Row(rank, 5));
  arena.LoadRank(crowd);
  arena.LoadMyRank(Row(5, 100000));
  ArenaDialog::ShowDialog();
  Wait(0.5);
  // The end time of 3725 seconds is 01:02:05, and the half second of waiting has already taken one
  // off the clock.
  EXPECT_THAT(State().texts, testing::IsSupersetOf({"<b>Ünïcö…", "+$10", "600,001 pt", "+50,001 pt", "01:02:04"}));
  // The list's height stays bounded although 5000 rows were loaded.
  EXPECT_EQ(Scene::Find("RANK100")->Parent()->Size().y, 9000);

  // The ranking empties while the dialog is open. Firing the update makes the dialog redraw, and
  // the old rows must go while Back still works.
  arena.LoadRank(Json::array());
  arena.Fire(ArenaData::kDataUpdate);
  EXPECT_FALSE(Scene::Find("RANK1"));
  EXPECT_THAT(State().texts, Contains("+20,000 pt"));
  EXPECT_TRUE(CanClick("Back"));
}

TEST_F(Arena, ThePlayersOwnRowWithoutANameIsCalledInTheirLanguage) {
  Set("language", "de");
  Launch();
  ASSERT_TRUE(WaitUntil([] { return Server2::Singleton()->IsLoggedIn(); }));
  Json own = Row(2, 100, "");
  // The row counts as the player's own by its user id, so the login above must have finished
  // before the id is read.
  own["user_id"] = std::stoi(Server2::GetUserId());
  ArenaData::Instance().LoadRank(Json::array({Row(1, 600), own}));
  ArenaData::Instance().LoadMyRank(own);
  ArenaDialog::ShowDialog();
  Wait(0.5);
  const auto texts = State().texts;
  EXPECT_EQ(std::ranges::count(texts, "Du"), 2) << "in the list and in the own row";
  EXPECT_THAT(texts, Not(Contains("")));
}

TEST_F(Arena, ADayThatIsOverAlreadyOpensNothing) {
  Launch();
  Wait(0.5);
  Json own = Row(1, 5);
  own["end_time"] = 0;
  ArenaData::Instance().LoadMyRank(own);
  ArenaData::Instance().Fire(ArenaData::kDataUpdate);
  // Three seconds give a dialog time to open, so an empty list means that none was due.
  Wait(3);
  EXPECT_THAT(State().dialogs, testing::IsEmpty());
}

TEST_F(Arena, ItIsClosedToGroupAAndThePiggyBankToThoseWithoutItsTag) {
  Set("local.group", "A");
  Set("local.piggy_bank", "false");
  Launch();
  Wait(0.5);
  EXPECT_FALSE(CanClick("Arena"));
  EXPECT_FALSE(CanClick("Pig"));
}

TEST_F(PiggyBank, TheDollarGrowsRarerWithTheBalanceAndStopsNearTheCap) {
  struct Case {
    const char* group;
    float balance;
    double chance;
  };
  Set("local.organic", "true");
  Launch();
  Wait(0.5);
  // The steps are sharp: a balance of exactly 10 in group B still gives a sure dollar, while 10.01
  // gives only 0.8.
  for (const Case& c :
       {Case{"B", 10, 1}, {"B", 10.01f, 0.8}, {"B", 65, 0.17}, {"B", 95.5f, 0}, {"A", 13, 0.8}, {"A", 14, 0}}) {
    // The group comes first because the cap on the balance depends on it.
    Compatible::SetConfigGroup(c.group);
    PUtils::SetUSDNumber(c.balance);
    double share = 0;
    for (int i = 0; i < 4000; ++i) share += PigReceiveDialog::IsDollars() ? 1.0 / 4000 : 0;
    // The tolerance shrinks with the variance. For 0.8 it is 0.8 * 0.2 * 0.2 = 0.032, about five
    // standard deviations over 4000 draws. For 0 and 1 only the rounding margin is left.
    EXPECT_NEAR(share, c.chance, c.chance * (1 - c.chance) * 0.2 + 1e-6) << c.balance;
  }
}

TEST_F(PiggyBank, ItsPrizeIsThePlayersFromTheVideoOnAndIsPaidOnceWhetherTheGameQuitsOrNot) {
  // A dollar for a low balance, chips near the cap.
  for (const float balance : {5.0f, 95.5f}) {
    for (const bool quit : {true, false}) {
      Launch();
      Wait(0.5);
      Compatible::SetConfigGroup("B");
      PUtils::SetUSDNumber(balance);
      // Both balances are noted before the video counts, so the checks below see exactly one
      // prize, whichever way the round ends.
      const double dollars = State().dollars;
      const int chips = State().chips;
      Statistics::Instance().CountAdPig();
      PigReceiveDialog::ShowDialog();
      Wait(0.3);
      if (quit) {
        // Leaving while the prize is still on its way must neither lose it nor pay it again at the
        // next start.
        Relaunch();
        Wait(0.5);
      } else {
        const auto landed = [] { return Arrival::Total().chips == 0 && Arrival::Total().cents == 0; };
        EXPECT_FALSE(landed()) << "the counter counts it in as it lands";
        EXPECT_TRUE(WaitUntil(landed, 10));
      }
      const bool dollar = balance < 10;
      EXPECT_NEAR(State().dollars, dollars + (dollar ? PigReceiveDialog::kDollarPrize : 0), 0.001) << quit;
      EXPECT_EQ(State().chips, chips + (dollar ? 0 : PigReceiveDialog::kChipPrize)) << quit;
      Quit();
    }
  }
}

// Up to three characters at the end become stars and at most twelve stay in front. Counting goes
// by characters: "Zoë" is four bytes long but keeps two letters and gets one star.
TEST(WinnersName, IsMaskedByCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"é", "Guest_***"}, {"Zoë", "Zo*"}, {"金币金币金", "金币***"}, {"abcdefghijklmnopqrst", "abcdefghijkl***"}};
  for (const auto& [name, masked] : cases) EXPECT_EQ(NoticeController::GetUserName(name), masked);
}

TEST_F(Marquee, ItScrollsNamesAsPlainTextAndAsksAgainWhenItIsThrough) {
  Launch();
  // The name is 14 characters long, so 11 stay. Its opening bracket is swapped for a look-alike,
  // which keeps the text from closing a colour tag.
  HorseData::Instance().LoadData(Json::array({{{"user_name", "</color>abcdef"}, {"cash_money", 20}}}));
  Wait(2);
  EXPECT_THAT(State().texts, Contains("Congratulations ‹/color>abc*** Redeemed +$20"));
  // The host's winners follow.
  EXPECT_TRUE(WaitUntil(
      [] {
        return testing::Value(State().texts, Contains(AllOf(HasSubstr("Congratulations"), Not(HasSubstr("abc")))));
      },
      25));
}

}  // namespace
}  // namespace pellora
