/*
 * Plays long stretches of the coin table in simulated time and checks tallies, heights and
 * positions instead of single steps. A test opens the starting table or an empty one, acts through
 * taps or calls on Main(), lets frames pass, and then reads Tally, State or the pieces themselves.
 * Two of the tests clear the tally after their setup, so that pieces lost while it was being
 * prepared do not count.
 */
#include "board/board_test.h"
#include "board/pieces.h"
#include "engine/physics/physics.h"

namespace pellora {
namespace {

class BoardPlayTest : public BoardTest {
 protected:
  /// The starting table without its special pieces, whose prizes would take over the game.
  void OpenPlainTable() {
    OpenTable();
    for (Node* piece : LevelOption::Pieces()) {
      if (piece->Get<SpecialChip>()) piece->DestroyNow();
    }
  }

  /// Of the highest piece beyond the pusher's stroke, above the bed.
  static float PileHeight() {
    // Starts at zero, so an empty table, or one whose pieces there lie below the bed's top, gives
    // 0 and not a negative height.
    float height = 0;
    for (const Node* piece : LevelOption::Pieces()) {
      if (piece->Position().z < -81.5f) height = std::max(height, piece->Position().y - table::kTop);
    }
    return height;
  }

  static std::vector<Vec3> Positions() {
    std::vector<Vec3> positions;
    for (const Node* piece : LevelOption::Pieces()) positions.push_back(piece->Position());
    return positions;
  }
};

TEST_F(BoardPlayTest, TapsWinAndARelaunchFindsTheBalancesAndTheBoard) {
  OpenPlainTable();
  Wait(5);
  EXPECT_EQ(State().won + State().lost, 0) << "the starting table must wait for the player";
  for (int tap = 0; tap < 28; ++tap) {
    // The taps cycle through five places from 0.3 to 0.7 across the screen: tap 7 gives 7 % 5 = 2,
    // so x = 0.5.
    Tap({0.3f + 0.1f * (tap % 5), 0.5f});
    Wait(0.5);
  }
  EXPECT_GT(State().won, 0);

  // With the pusher stopped, the flights land and the table comes to rest.
  Pusher::Singleton()->SetEnabled(false);
  Wait(8);
  const auto positions = Positions();
  Wait(1);
  // Compared exactly, so even a tiny drift within the second fails. The positions saved here are
  // the reference for the relaunch.
  EXPECT_EQ(Positions(), positions);
  const GameState before = State();
  const auto ids = Ids();
  EXPECT_GT(before.chips, 0);
  EXPECT_EQ(before.chips, PUtils::GetChipGot());
  EXPECT_EQ(before.escaped, 0);

  Quit();
  Start();
  ASSERT_TRUE(WaitUntil([] { return BoardTally::Pieces() > 0; }));
  // Must stop the test on a mismatch: the loop below uses one index for the ids and for both lists
  // of positions.
  ASSERT_EQ(Ids(), ids);
  const auto restored = Positions();
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_LT(glm::distance(restored[i], positions[i]), 0.02f) << ids[i];
  const GameState after = State();
  EXPECT_EQ(std::tie(after.chips, after.dollars, after.energy), std::tie(before.chips, before.dollars, before.energy));
}

TEST_F(BoardPlayTest, MostOfWhatLeavesTheTableIsWon) {
  OpenPlainTable();
  Feed(120);
  // The cast keeps this from being an integer division, which would give 0 as soon as one piece is
  // lost. With 190 won and 40 lost the share is about 0.83.
  const double share = Tally().won / static_cast<double>(Tally().won + Tally().lost);
  // Wider than the share in the long run, for a sample of some 230 pieces.
  EXPECT_THAT(share, testing::AllOf(testing::Gt(0.73), testing::Lt(0.93)));
  EXPECT_EQ(Tally().escaped, 0);
}

TEST_F(BoardPlayTest, BetweenTheWallsNothingIsLostToAShakeOrToFeverSpeed) {
  OpenPlainTable();
  Main().AppearWall(false, 0);
  Wait(2.1);
  // Cleared only once the walls have had time to rise, since pieces may still go over the sides
  // before that.
  Tally() = {};

  const float resting = PileHeight();
  Main().SkillShake();
  float highest = 0;
  for (int frame = 0; frame < 150; ++frame) {
    Frame();
    highest = std::max(highest, PileHeight());
  }
  EXPECT_THAT(highest - resting, testing::AllOf(testing::Gt(0.1f), testing::Lt(1.0f))) << "a shake is a hop";

  Pusher::Singleton()->SetSpeedRate(4);
  Main().DropRandomChipIntoScene(50);
  Wait(10);
  Main().ChangeBlockMaxLength();
  Wait(6);
  // Shows that plenty of pieces really moved; without it, a jammed table would also pass the check
  // for no losses.
  EXPECT_GT(Tally().won, 100);
  EXPECT_EQ(std::pair(Tally().lost, Tally().escaped), std::pair(0, 0));
}

TEST_F(BoardPlayTest, APieceCarriedUpOnARisingWallIsNeitherCrushedNorFlung) {
  OpenEmptyTable();
  // A standing pusher leaves the rising wall as what sets the pieces moving.
  Pusher::Singleton()->SetSpeedRate(0);
  for (const double rising : {0.3, 0.5, 0.8, 1.0, 1.1, 1.2, 1.3, 1.4}) {
    Main().DeleteGameSceneOldData();
    Main().AppearWall(false, 4);
    Wait(rising);
    // Flat on the wall's top, as a piece pushed over the side lands there while the wall is coming up.
    float top = 0;
    for (const Node* wall : LevelOption::Machine()->Children()) {
      // Adds the wall's current offset to the top of its box, so the pieces below are placed at
      // the height reached after this round's wait.
      if (wall->Name() == "Wall") top = table::Wall(-1).max.y + wall->LocalPosition().y;
    }
    for (const float z : {-87.0f, -86.1f, -85.3f}) {
      Put("chip04", {table::kLeft - 0.1f, top + 0.1f, z});
      Put("chip04", {table::kRight + 0.1f, top + 0.1f, z});
    }
    Tally() = {};
    float fastest = 0;
    for (int frame = 0; frame < 150; ++frame) {
      Frame();
      for (const Node* piece : LevelOption::Pieces())
        fastest = std::max(fastest, glm::length(piece->Get<Rigidbody>()->Velocity()));
    }
    EXPECT_LT(fastest, 8) << "after " << rising << " s";
    EXPECT_EQ(std::tuple(Tally().won, Tally().lost, Tally().escaped), std::tuple(0, 0, 0))
        << "after " << rising << " s";
    // Lowered again.
    Wait(4);
  }
}

TEST_F(BoardPlayTest, ATowerRisesAsAGhostTurnsSolidAtATouchAndTopplesAtTheEdge) {
  OpenEmptyTable();
  Main().ShowTower();
  EXPECT_EQ(PileHeight(), 0);
  Wait(4);
  const Ref<Node> lowest = LevelOption::Pieces().front();
  EXPECT_NEAR(lowest->Position().y, table::kTop, 0.1f);
  EXPECT_TRUE(lowest->Get<Collider>()->IsTrigger());

  Put("chip01", lowest->Position() + Vec3(0, 4, 0));
  Wait(2);
  EXPECT_FALSE(lowest->Get<Collider>()->IsTrigger());
  EXPECT_GT(PileHeight(), 1);

  Main().DropRandomChipIntoScene(300);
  EXPECT_TRUE(WaitUntil([] { return PileHeight() < 1; }, 60));
  EXPECT_EQ(Tally().escaped, 0);
}

TEST_F(BoardPlayTest, EveryTowerStandsOnItsOwn) {
  OpenEmptyTable();
  for (const char* kind : {"coinTower", "dollarTower"}) {
    for (const char* shape : {"1", "2", "3", "4", "5"}) {
      SCOPED_TRACE(std::string(kind) + shape);
      Main().DeleteGameSceneOldData();
      MSBaseObject::Build(std::string(kind) + shape, LevelOption::Root())->SetPosition({0, 0.1f, 1.5f});
      // Measured before a frame has passed, as the reference for the height after four seconds of
      // standing solid.
      const float height = PileHeight();
      EXPECT_THAT(BoardTally::Pieces(), testing::AllOf(testing::Ge(50), testing::Le(80)));
      // Set by hand in place of the touch that would turn the tower solid.
      TowerChip::triggered() = true;
      Wait(4);
      EXPECT_NEAR(PileHeight(), height, 0.1f);
    }
  }
}

}  // namespace
}  // namespace pellora
