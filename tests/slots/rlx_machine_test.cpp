/*
 * Drives the slot machine from the draw of a result to the prize on the table. Spin finds a seed
 * that yields the wanted result and queues the spin, the frames run by WaitUntil roll the reels
 * and drop the prize, and the queue moves on when that is done. The tests then read the reels, the
 * pieces, the log and the statistics. Others call the draw directly, many times over, to compare
 * its odds with the tables.
 */
#include <fmt/format.h>

#include <map>

#include "board/board_tally.h"
#include "board/game_manager.h"
#include "board/ms_base_object.h"
#include "engine/animation/reel_machine.h"
#include "foundation/cache.h"
#include "foundation/compatible.h"
#include "foundation/statistics.h"
#include "slots/slots_test.h"
#include "tables/slot_tables.h"

namespace pellora {
namespace {

using testing::ElementsAre;

class SlotMachine : public SlotsTest {
 protected:
  // The scene must be loaded, as the node found is used unchecked.
  static ReelMachine& Reels() { return *Scene::Find("AllReels")->Get<ReelMachine>(); }

  // Returns false when the time runs out with spins still queued, which one test below expects.
  bool WaitForQueue(double seconds) {
    return WaitUntil([] { return !RLXMachine::IsSlots(); }, seconds);
  }

  /// Runs the queue out, taking each piece away as it drops. Counts them by the first letter of their id.
  std::map<char, int> CollectPrize() {
    std::map<char, int> pieces;
    // Serves as the condition of the wait but also counts and clears at each call. Without the
    // clearing, a piece would be counted again at the next call; with the count ahead of the queue
    // check, the last pieces are still included.
    const auto collected = [&] {
      for (const Node* piece : Scene::Find("LevelOption")->Children()) {
        const char letter = piece->Get<MSBaseObject>()->itemid.front();
        // Ids that begin with a digit are counted together under 'f'. The fixed object is no prize
        // and is passed over.
        if (piece->Name() != "FixedObject") ++pieces[std::isdigit(letter) ? 'f' : letter];
      }
      ClearTable();
      return !RLXMachine::IsSlots();
    };
    EXPECT_TRUE(WaitUntil(collected, 70));
    return pieces;
  }
};

TEST_F(SlotMachine, TheFirstSpinEverWinsTheLongPushAndANoteTower) {
  LaunchQuiet();
  // Started without Spin, which would raise the slot number from zero and so take away the first
  // spin's special result.
  Machine().StartRLX();
  ASSERT_TRUE(WaitForQueue(20));
  EXPECT_THAT(Reels().Values(Reel::Line::Middle), ElementsAre(1, 1, 1));
  EXPECT_THAT(Log(), testing::HasSubstr("Load Tower: dollarTower"));
  EXPECT_FALSE(IsOpen("OnceMoreSlotsDialog"));
}

TEST_F(SlotMachine, TheReelsStopOnTheDrawnResultAndEachValuePaysItsPrizeOnce) {
  struct Case {
    std::array<int, 3> reels;
    std::map<char, int> pieces;
    bool offersOnceMore;
  };
  // Mixed reels pay nothing. Three twos pay a single piece and still bring the offer of another
  // spin, while the other triples do not.
  const Case cases[] = {
      {{3, 5, 2}, {}, true},           {{2, 2, 2}, {{'f', 1}}, true},    {{3, 3, 3}, {{'c', 25}}, false},
      {{5, 5, 5}, {{'D', 10}}, false}, {{4, 4, 4}, {{'c', 300}}, false}, {{7, 7, 7}, {{'c', 75}}, false},
      {{8, 8, 8}, {{'D', 20}}, false},
  };
  LaunchQuiet();
  // As a second load of the board does.
  Machine().InitRLXMachine();
  for (const Case& c : cases) {
    const std::string result = fmt::format("SlotsPair{}{}{}", c.reels[0], c.reels[1], c.reels[2]);
    SCOPED_TRACE(result);
    Spin(result);
    EXPECT_EQ(CollectPrize(), c.pieces);
    EXPECT_THAT(Reels().Values(Reel::Line::Middle), testing::ElementsAreArray(c.reels));
    ASSERT_EQ(IsOpen("OnceMoreSlotsDialog"), c.offersOnceMore);
    Wait(0.5);
    // The dialog is closed before the next round, whose own check of it would otherwise see this
    // one.
    if (c.offersOnceMore) Click("Close");
    Wait(0.5);
  }
  EXPECT_EQ(Statistics::Instance().SlotRun(), 7);
  // Only 3, 5, 2 is a miss: three twos bring the offer too but have paid a piece.
  EXPECT_EQ(Statistics::Instance().SlotMiss(), 1);
  EXPECT_EQ(Statistics::Instance().Slot4(), 1);
}

TEST_F(SlotMachine, DrawsFollowTheRowThatSuitsThePlayer) {
  struct Case {
    const char* row;
    const char* group;
    float dollarsOnBoard;
    int pending;
  };
  // In group A, 9.88 and 9.9 dollars on the board fall on either side of a limit. Ten pending
  // spins lead to the last row even with no dollars there.
  const Case cases[] = {{"ARandom001:1", "A", 9.88f, 0},
                        {"ARandom002:2", "A", 9.9f, 0},
                        {"ARandom003:3", "B", 9.9f, 9},
                        {"ARandom004:4", "B", 200, 0},
                        {"ARandom005:5", "A", 0, 10}};
  constexpr int kDraws = 6000;
  LaunchQuiet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Compatible::SetConfigGroup(c.group);
    // Takes off whatever the board holds, so that the next line sets the exact sum.
    GameManager::DecDollarInScene(GameManager::DollarInScene());
    GameManager::IncDollarInScene(c.dollarsOnBoard);
    // Written straight to the cache, so the number is seen by the choice of row without any spin
    // being queued.
    Cache::SetInt("RLX", c.pending);
    EXPECT_EQ(RLXMachine::GetARandomKeyFromDay(), c.row);

    const auto weights = ActiveRandomSlotsTemplate::Tem(c.row)->Weights();
    std::map<std::string, double> shares;
    for (int i = 0; i < kDraws; ++i) {
      const std::string result = Machine().GetRandomKey();
      const bool wins = weights.contains(result);
      ASSERT_TRUE(wins || result.find('8') == std::string::npos) << result;
      // A losing draw is one of many mixed results, so all that the row does not list are pooled
      // under one key.
      shares[wins ? result : "SlotsPair999"] += 1.0 / kDraws;
    }
    // Weights are relative: in a row of three 168s and a 504 the total is 1008, so the shares are
    // about 0.167 and 0.5. A result of weight 0 gets no tolerance and must not turn up at all.
    double total = 0;
    for (const auto& [result, weight] : weights) total += weight;
    for (const auto& [result, weight] : weights)
      EXPECT_NEAR(shares[result], weight / total, weight ? 0.02 : 0) << result;
  }
}

TEST_F(SlotMachine, TheSpinOfAVideoAlwaysPays) {
  LaunchQuiet();
  for (int i = 0; i < 200; ++i) {
    // Set anew in each round, because a draw uses the flag up.
    Machine().IsOnceMoreSlots = true;
    ASSERT_THAT(Machine().GetRandomKey(), testing::MatchesRegex("SlotsPair(111|333|444|555|777|888)"));
    ASSERT_FALSE(Machine().IsOnceMoreSlots);
  }
}

TEST_F(SlotMachine, ATowerSpinWaitsForAPushUnderWayAndThenRaisesItsOwnTower) {
  LaunchQuiet();
  // Starts a push ahead of the spin's own. The queue is still busy after 12 seconds and done
  // within 24, with one tower for each push.
  ASSERT_TRUE(GameMain::Singleton()->ChangeBlockMaxLength());
  Spin("SlotsPair111");
  EXPECT_FALSE(WaitForQueue(12));
  EXPECT_TRUE(WaitForQueue(12));
  EXPECT_EQ(Occurrences(Log(), "Load Tower: "), 2);
}

// As the jackpot's push is: the machine that takes over makes the push, and its tower rises, before the queue moves on.
TEST_F(SlotMachine, ATowerSpinsPushCutOffByASwapOfMachineIsMadeAgainAndRaisesItsTower) {
  LaunchQuiet();
  Spin("SlotsPair111");
  Machine().StartRLX();
  ASSERT_TRUE(WaitUntil([] { return Scene::Find("Block")->Position().z < -75; }, 15));

  // Changing the scene and refreshing its fixed object swaps the machine while the block is still
  // pushing.
  PUtils::SetSelectSceneIndex(2);
  GameMain::Singleton()->RefreshGameSceneFixedObject();
  Wait(1.1);
  // The queued spin would make it 3.
  EXPECT_EQ(State().spins, 2) << "the tower's spin waits for its push";
  ASSERT_TRUE(WaitUntil([] { return Scene::Find("Block")->Position().z < -75; }, 15));
  EXPECT_TRUE(WaitUntil([this] { return Log().find("Load Tower: ") != std::string::npos; }, 15));
  EXPECT_TRUE(WaitUntil([] { return State().spins == 3; }, 5)) << "then the queued one";
  // The push that was cut off raised no tower, so the repeated one accounts for the only line.
  EXPECT_EQ(Occurrences(Log(), "Load Tower: "), 1);
}

TEST_F(SlotMachine, APieceInThePocketIsWonAndQueuesOneSpin) {
  LaunchQuiet();
  SlotCollision& pocket = *SlotCollision::Singleton();
  pocket.Show(true);
  // LaunchQuiet hid the pocket. It is shown again and held still, so that a chip released just
  // above it falls in.
  pocket.speed = 0;
  const int won = BoardTally::Get().won;
  const Vec3 above = pocket.node().Position() + Vec3(0, 0.6f, 0);
  PUtils::InstantiatePrefab("Prefabs/Chip/chip01", above, FromEuler({0, 0, 90}), Scene::Find("LevelOption"));
  Wait(1);
  EXPECT_EQ(BoardTally::Get().won, won + 1);
  EXPECT_EQ(Cache::GetInt("RLX"), 1);
}

}  // namespace
}  // namespace pellora
