/*
 * Starts a spin, tower, fever or celebration, ends the run partway by a quit or a kill, launches
 * again on the same data, and compares the pending entries with the board, the chips and the
 * statistics. WaitUntil and Wait choose the moment of the cut. RelaunchQuiet empties the table
 * afterwards, so later counts of pieces hold only new drops, while plain Relaunch leaves the
 * restored board to be looked at. The captured log runs on across launches of one test, so a count
 * of its lines includes those from before the cut.
 */
#include "slots/pending_prizes.h"
#include "board/level_option.h"
#include "board/ms_base_object.h"
#include "engine/storage/prefs.h"
#include "foundation/arrival.h"
#include "foundation/cache.h"
#include "foundation/statistics.h"
#include "slots/celebrations.h"
#include "slots/slots_test.h"
#include "support/files.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = PendingPrizes::Kind;

/// Quits at the worst moments and relaunches: what was won and not yet paid comes back, and is paid once.
class PendingPrizesTest : public SlotsTest {
 protected:
  /// The pieces of a kind on the table, by the first letter of their ids.
  static int PiecesOf(char letter) {
    int count = 0;
    for (const Node* piece : LevelOption::Pieces())
      count += MSBaseObject::Of(const_cast<Node&>(*piece)).itemid[0] == letter;
    // The cast is there because Of takes a mutable node while Pieces hands out const ones; the
    // piece is only read.
    return count;
  }

  static std::vector<Kind> Kinds() {
    std::vector<Kind> kinds;
    for (const PendingPrizes::Entry& entry : PendingPrizes::Entries()) kinds.push_back(entry.kind);
    return kinds;
  }

  /// The pieces on the board that the board file keeps: none of a rising tower's.
  static int KeptPieces() {
    int count = 0;
    for (const MSBaseObject* piece : LevelOption::Root()->GetInChildren<MSBaseObject>()) {
      // Each piece adds 0 or 1. A piece counts only if its type is restorable and its id is not a
      // machine's.
      count += piece->itemtype != ObjectRecord::kNotRestored && !MSBaseObject::IsMachine(piece->itemid);
    }
    return count;
  }

  /// Relaunches, and clears what the board file brought back before any prize drops again.
  void RelaunchQuiet() {
    Relaunch();
    ClearTable();
  }
};

TEST_F(PendingPrizesTest, QueuedSpinsAndAPrizeHalfDroppedComeBackAndArePaidOnce) {
  LaunchQuiet();
  // Spin queues a spin by itself, so the StartRLX below adds a second one, whose result is not
  // chosen.
  Spin("SlotsPair333");
  Machine().StartRLX();
  ASSERT_TRUE(WaitUntil([] { return PiecesOf('c') >= 10; }, 20));
  const PendingPrizes::Entry paying = PendingPrizes::Entries().front();
  EXPECT_EQ(paying.result, "SlotsPair333");
  EXPECT_THAT(Kinds(), ElementsAre(Kind::Spin, Kind::Spin));
  const int dropped = PiecesOf('c');
  // The entry's count is what has still to drop: with 10 chips on the table it is 15.
  EXPECT_EQ(paying.count, 25 - dropped);

  RelaunchQuiet();
  // The half-paid spin stays in the queue until its prize is out, so it counts along with the one
  // behind it.
  EXPECT_EQ(Cache::GetInt("RLX"), 2);
  ASSERT_TRUE(WaitUntil([] { return PendingPrizes::Entries().size() == 1; }, 20));
  // The table was cleared after the relaunch, so these are this run's drops alone: 15 if 10 fell
  // before the quit.
  EXPECT_EQ(PiecesOf('c'), 25 - dropped) << "the rest of the prize, on the same result";
  EXPECT_EQ(Statistics::Instance().SlotRun(), 2) << "the resumed spin is not counted again";
  EXPECT_TRUE(WaitUntil([] { return !RLXMachine::IsSlots(); }, 70));
  EXPECT_TRUE(PendingPrizes::Entries().empty());
}

TEST_F(PendingPrizesTest, ASpinThatWonNothingIsNotSpunOrCountedAgainAfterAQuitInItsPause) {
  LaunchQuiet();
  uint64_t drawSeed = 0;
  // The prefix "SlotsPair" fills positions 0 to 8, so 9 to 11 are the three reels. The search
  // stops at the first seed whose reels are not all equal.
  for (std::string result = ResultOfSeed(0); result[9] == result[10] && result[10] == result[11];) {
    result = ResultOfSeed(++drawSeed);
  }
  // On a fresh game the first spin stops on 1, 1, 1 whatever was drawn, so the number has to leave
  // zero first, as in Spin.
  if (PUtils::GetSlotNum() == 0) PUtils::IncSlotNum();
  // The search has used up random numbers, so the seed found is set again right before the spin.
  Random::Seed(drawSeed);
  Machine().StartRLX();
  ASSERT_TRUE(WaitUntil([this] { return Log().find("(FINISHED ROLLING") != std::string::npos; }, 10));
  EXPECT_EQ(Statistics::Instance().SlotMiss(), 1);
  const int rolled = Occurrences(Log(), "(FINISHED ROLLING");

  RelaunchQuiet();
  Wait(5);
  // The log still holds the first run's line, so an unchanged count means that the second run
  // rolled nothing.
  EXPECT_EQ(Occurrences(Log(), "(FINISHED ROLLING"), rolled) << "no spin again";
  EXPECT_EQ(Statistics::Instance().SlotMiss(), 1);
  EXPECT_EQ(Statistics::Instance().SlotRun(), 1);
  EXPECT_TRUE(PendingPrizes::Entries().empty());
  EXPECT_FALSE(RLXMachine::IsSlots());
}

TEST_F(PendingPrizesTest, AKillInMidPrizeKeepsWhatDroppedAndWhatIsLeftInStep) {
  LaunchQuiet();
  const int before = PUtils::GetDropPassiveChipNum();
  // Measured by the running total of chips dropped, which outlives the run, and not by the pieces
  // on the table. The sum below therefore holds across the kill.
  const auto dropped = [before] { return PUtils::GetDropPassiveChipNum() - before; };
  Spin("SlotsPair333");
  ASSERT_TRUE(WaitUntil([&] { return dropped() >= 10; }, 20));
  Wait(0.1);

  // Whatever the quit saves goes to the folder left behind, so the total and the entry must both
  // have been stored while the prize was still dropping.
  Kill();
  Launch();
  ASSERT_THAT(Kinds(), ElementsAre(Kind::Spin));
  // If 12 chips are on record as dropped, the entry must owe 13; a record lagging behind on either
  // side would break the sum.
  EXPECT_EQ(dropped() + PendingPrizes::Entries()[0].count, 25);
  ASSERT_TRUE(WaitUntil([] { return PendingPrizes::Entries().empty(); }, 30));
  EXPECT_EQ(dropped(), 25);
}

TEST_F(PendingPrizesTest, ATowerCutOffByAQuitRisesAgainAndNoneOfItsPiecesAreKept) {
  LaunchQuiet();
  Spin("SlotsPair111");
  ASSERT_TRUE(WaitUntil([this] { return Log().find("Load Tower: ") != std::string::npos; }, 20));
  Wait(1);
  // The spin's own entry has already given way to the tower's, so a relaunch owes the tower and no
  // spin.
  ASSERT_THAT(Kinds(), ElementsAre(Kind::Tower));
  const std::string tower = PendingPrizes::Entries().back().result;
  const int pieces = KeptPieces();
  EXPECT_LT(pieces, 10);

  // The table is not cleared here, since the test is about what the board file itself brings back.
  Relaunch();
  EXPECT_EQ(KeptPieces(), pieces) << "no half-risen tower in the table";
  // One line from each run with the same name: the tower that was cut off rises again, not a newly
  // drawn one.
  EXPECT_EQ(Occurrences(Log(), "Load Tower: " + tower), 2);
  ASSERT_TRUE(WaitUntil([] { return PendingPrizes::Entries().empty(); }, 5));
  // Once the tower stands, its pieces count as kept ones like the rest of the board.
  EXPECT_GT(KeptPieces(), pieces + 30);
  EXPECT_FALSE(RLXMachine::IsSlots()) << "the spin had paid all it had";
}

TEST_F(PendingPrizesTest, CelebrationsCutOffByAQuitPlayAgainWithoutPayingTwice) {
  LaunchQuiet();
  Wait(4);
  const int chips = State().chips;
  BigwinEffect::Play(1400, 0, 5, 0.01f);
  JackpotEffect::Play();
  Wait(3);
  EXPECT_EQ(State().chips, chips + 1400);
  // The chips are already in the balance while both entries are still pending, so what a relaunch
  // owes is the show and not the money.
  EXPECT_THAT(Kinds(), ElementsAre(Kind::BigWin, Kind::Jackpot));

  RelaunchQuiet();
  EXPECT_EQ(State().chips, chips + 1400);
  EXPECT_EQ(Arrival::Total().chips, 1400) << "the counter counts them in again";
  EXPECT_TRUE(BigwinEffect::Playing());
  ASSERT_TRUE(WaitUntil([] { return JackpotEffect::Playing(); }, 10));
  EXPECT_TRUE(WaitUntil([] { return Arrival::Total().chips == 0; }, 3));
  ASSERT_TRUE(WaitUntil([] { return PendingPrizes::Entries().empty() && !JackpotEffect::Playing(); }, 25));

  // A jackpot whose push waits for another owes only that push once its celebration is over.
  ASSERT_TRUE(GameMain::Singleton()->ChangeBlockMaxLength());
  JackpotEffect::Play();
  ASSERT_TRUE(WaitUntil([] { return !JackpotEffect::Playing(); }, 15));
  ASSERT_THAT(Kinds(), ElementsAre(Kind::LongPush));
  const int towers = Occurrences(Log(), "Load Tower: ");
  RelaunchQuiet();
  EXPECT_FALSE(JackpotEffect::Playing());
  EXPECT_TRUE(WaitUntil([] { return PendingPrizes::Entries().empty(); }, 20));
  // The count was taken just before the quit, so the one further tower belongs to the push that
  // was owed.
  EXPECT_EQ(Occurrences(Log(), "Load Tower: "), towers + 1);
  EXPECT_EQ(State().chips, chips + 1400);
}

// A fever is won whole: a quit in its middle brings back the rest of it, its rain and its tallies, without counting it
// again; its summary and offer come back until the player answers them, a kill included.
TEST_F(PendingPrizesTest, AFeverCutOffByAQuitGoesOnAndItsSummaryComesBackUntilAnswered) {
  LaunchQuiet();
  Fever().AddPower(300, true);
  // Tallies set by hand make sure that there is something to restore; the rain may add to them,
  // hence the lower bounds further down.
  Fever().IncChipGot(1250);
  Fever().IncDollarGot(1.5f);
  Wait(5);
  ASSERT_THAT(Kinds(), ElementsAre(Kind::Fever));
  // A copy, because it is compared with the fever of the next run.
  const PendingPrizes::Entry left = PendingPrizes::Entries()[0];
  EXPECT_EQ(left.count, Fever().Power());
  // Below 60 shows that the rain has begun to run down in these five seconds, above 50 that most
  // of it is left to resume.
  EXPECT_LT(left.rain, 60);
  EXPECT_GT(left.rain, 50);
  EXPECT_EQ(PUtils::GetHotModeNumDay(), 1);

  Relaunch();
  EXPECT_TRUE(State().fever);
  EXPECT_EQ(Fever().Power(), left.count);
  EXPECT_EQ(Fever().GetChipGot(), left.chips);
  EXPECT_GE(left.chips, 1250);
  EXPECT_FLOAT_EQ(Fever().GetDollarGot(), left.dollars);
  EXPECT_GE(left.dollars, 1.5f);
  EXPECT_EQ(PUtils::GetHotModeNumDay(), 1) << "counted once";
  EXPECT_EQ(Statistics::Instance().FeverSum(), 1);
  ASSERT_TRUE(WaitUntil([] { return !State().fever; }, 60));
  // The entry outlives the fever with no rain left, because its summary has not been answered yet.
  EXPECT_EQ(PendingPrizes::Entries()[0].rain, 0) << "the rest of the rain fell";
  EXPECT_TRUE(IsOpen("UpgradeAwardDialog2"));

  Kill();
  Launch();
  ASSERT_TRUE(WaitUntil([] { return IsOpen("UpgradeAwardDialog2"); }, 2));
  EXPECT_FALSE(State().fever);
  // Read anew, as the fever went on after the first relaunch and may have won more than the copy
  // says.
  const int won = Fever().GetChipGot();
  EXPECT_GE(won, left.chips);
  const int chips = State().chips;
  Fever().OnUpgradeAwardCallBack();
  EXPECT_EQ(State().chips, chips + won) << "the offer pays what the fever had won";
  EXPECT_TRUE(PendingPrizes::Entries().empty());

  Relaunch();
  Wait(2);
  EXPECT_FALSE(IsOpen("UpgradeAwardDialog2"));
  EXPECT_EQ(State().chips, chips + won);
}

// Spins queued before a fever wait for its end, and go on waiting after a quit in it; the one under way goes on.
TEST_F(PendingPrizesTest, SpinsHeldBackByAFeverStillWaitForItsEndAfterAQuit) {
  // The first round quits when the first spin is over and only the second is held back; the other
  // quits while the first is still turning.
  for (const bool spinning : {false, true}) {
    SCOPED_TRACE(spinning);
    const TempFolder data;
    // Each round plays in a folder of its own, so the second does not start with the queue of the
    // first.
    settings.dataFolder = data.Path();
    LaunchQuiet();
    Spin("SlotsPair333");
    Machine().StartRLX();
    Wait(0.5);
    Fever().AddPower(300, true);
    if (!spinning) {
      ASSERT_TRUE(WaitUntil([] { return !Machine().IsSpinning(); }, 30));
    }
    ASSERT_EQ(Machine().IsSpinning(), spinning);
    // Two spins and the fever make three entries; once the first spin is paid, the held one and
    // the fever remain.
    ASSERT_EQ(Kinds().size(), spinning ? 3u : 2u);
    ASSERT_EQ(Kinds().back(), Kind::Fever);

    Relaunch();
    Wait(3);
    EXPECT_TRUE(State().fever);
    EXPECT_EQ(Machine().IsSpinning(), spinning);
    ASSERT_TRUE(WaitUntil([] { return !State().fever; }, 60));
    EXPECT_TRUE(WaitUntil([] { return Machine().IsSpinning(); }, 5)) << "the held spin comes after the fever";
  }
}

TEST_F(PendingPrizesTest, ADamagedRecordLoadsWithoutTheBadEntriesIsSetAsideAndLogsOnce) {
  // Only the last entry is sound. The others have an unknown kind, a count that is negative or too
  // large, a tower name that is a path, a fever without its dollars, or dollars beyond reason. The
  // last one shows that a spin may leave out its count.
  const std::string text =
      R"({"once_more":false,"prizes":[{"kind":"gold"},{"kind":"big_win","count":-5},{"kind":"big_win","count":99999},)"
      R"({"kind":"spin","result":"SlotsPair333","count":100000},{"kind":"tower","result":"../x"},)"
      R"({"kind":"fever","count":301,"chips":0,"dollars":0,"rain":0},{"kind":"fever","count":5,"chips":0,"rain":0},)"
      R"({"kind":"fever","count":5,"chips":0,"dollars":1e30,"rain":0},)"
      R"({"kind":"spin","result":"SlotsPair555"}]})";
  // The text is stored before the game loads, so the launch reads it as its own record.
  Launch([&] { Prefs::SetString(PendingPrizes::kKey, text); });
  EXPECT_EQ(Prefs::GetString("PENDING_PRIZES_DAMAGED"), text);
  EXPECT_EQ(Occurrences(Log(), "PENDING_PRIZES is damaged"), 1);
  ASSERT_THAT(Kinds(), ElementsAre(Kind::Spin));
  EXPECT_EQ(PendingPrizes::Entries()[0].result, "SlotsPair555");
  EXPECT_TRUE(WaitUntil([] { return PendingPrizes::Entries().empty(); }, 30));
  EXPECT_THAT(Log(), HasSubstr("Current Match Value: 5"));

  Quit();
  Launch([] { Prefs::SetString(PendingPrizes::kKey, "[not a record"); });
  // A second damaged record gets a numbered key, so the one set aside before is not overwritten.
  EXPECT_EQ(Prefs::GetString("PENDING_PRIZES_DAMAGED2"), "[not a record");
  // One line for each of the two launches.
  EXPECT_EQ(Occurrences(Log(), "PENDING_PRIZES is damaged"), 2);
  EXPECT_TRUE(Kinds().empty());
}

}  // namespace
}  // namespace pellora
