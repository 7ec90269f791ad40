/*
 * Plays the table through taps, weighted draws, timed runs of drops, walls, long pushes and tips,
 * and checks what GameMain makes of them. Random choices are pinned down by the config group and
 * the day's counters, or drawn so often that their shares can be measured. Timed effects are read
 * shortly before and shortly after the moment they should end. Several tests change the machine or
 * relaunch in the middle of an effect, since its state has to outlive the objects that show it.
 */
#include <set>

#include "board/board_test.h"
#include "board/pieces.h"
#include "engine/gfx/camera.h"
#include "engine/storage/prefs.h"
#include "features/collection_data.h"
#include "foundation/compatible.h"
#include "foundation/data_core.h"
#include "ui/ui_effect.h"

namespace pellora {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

// Adds a reading of the wall height to the board fixture. The heights go into a set, so that a
// size of one proves the walls level with one another.
class GameMainTest : public BoardTest {
 protected:
  /// Of the walls, which must agree.
  static float WallHeight() {
    std::set<float> heights;
    for (const Node* part : LevelOption::Machine()->Children()) {
      if (part->Name() == "Wall") heights.insert(part->LocalPosition().y);
    }
    EXPECT_EQ(heights.size(), 1u);
    return *heights.begin();
  }
};

TEST_F(GameMainTest, ATapDropsOneCoinOverWhereItWasForOneEnergy) {
  OpenEmptyTable();
  const Vec3 aim{-26.2f, table::kTop, -84};
  const Vec2 point = Camera::Main()->WorldToScreen(aim) / Vec2(Screen::Size());
  // The vertical coordinate is flipped because WorldToScreen and Tap measure it from opposite
  // edges of the screen. The other two taps, close to the screen's sides, are held to the ends of
  // the drop range, -26.7 and -23.7.
  const std::pair<Vec2, float> cases[] = {
      {{point.x, 1 - point.y}, aim.x}, {{0.02f, 0.75f}, -26.7f}, {{0.98f, 0.75f}, -23.7f}};
  for (const auto& [tap, x] : cases) {
    Tap(tap);
    EXPECT_NEAR(LevelOption::Pieces().back()->Position().x, x, 0.02);
  }
  EXPECT_THAT(Ids(), ElementsAre(StartsWith("chip0"), StartsWith("chip0"), StartsWith("chip0")));
  // Three taps at one energy each have brought 40 down to 37.
  EXPECT_THAT(State().texts, Contains("37"));

  // Without energy a tap neither drops a coin nor counts among the day's taps, so both numbers
  // below stay at three.
  DataCore::Singleton().SetInt("SPIN_POWER", 0);
  Tap({0.5f, 0.6f});
  EXPECT_EQ(BoardTally::Pieces(), 3);
  EXPECT_EQ(PUtils::GetOneDayClickSum(), 3);
}

TEST_F(GameMainTest, ATappedCoinIsInSightBelowTheFeverBarATenthOfASecondLater) {
  // The bar's lower edge, with its flame, in canvas units below its middle.
  constexpr float kBarHalfHeight = 22;
  for (const glm::ivec2 size : {glm::ivec2(720, 1280), glm::ivec2(720, 1560)}) {
    settings.size = size;
    OpenEmptyTable();
    const float pixelsPerUnit = static_cast<float>(size.x) / Screen::kCanvasWidth;
    // The bar's place is given in canvas units from the middle of the screen, hence the half
    // height in pixels, 780 on the taller screen, and the scale. Screen y grows upwards, so below
    // the bar means less than this.
    const float barFoot = size.y / 2.0f + (Main().gameHotBar->LocalPosition().y - kBarHalfHeight) * pixelsPerUnit;
    // The back of the drop zone is the nearest to the bar.
    for (const float x : {0.2f, 0.5f, 0.8f}) {
      for (int tap = 0; tap < 4; ++tap) {
        Tap({x, 0.5f});
        Wait(0.1);
        // The rim towards the front is the part of the coin lowest on the screen, so it is the
        // first to come out from under the bar.
        const Vec3 front = LevelOption::Pieces().back()->Position() - Vec3(0, 0, table::kCoin.Radius());
        EXPECT_LT(Camera::Main()->WorldToScreen(front).y, barFoot) << size.y << " at " << x;
      }
    }
  }
}

TEST_F(GameMainTest, TheTapRowFollowsTheDaysTapsOrInGroupBTheChipsWon) {
  OpenEmptyTable();
  PUtils::AddSignInDayNum();
  Compatible::SetConfigGroup("A");
  // The counter is only ever raised here, so the cases must stay in ascending order. They sit on
  // both sides of the limits: 300 taps still belong to band 1, and 301 already to band 2.
  for (const auto& [taps, band] :
       {std::pair(300, 1), {301, 2}, {399, 2}, {400, 1}, {699, 5}, {700, 1}, {701, 6}, {800, 6}}) {
    while (PUtils::GetOneDayClickSum() < taps) PUtils::AddOneDayClickSum();
    EXPECT_EQ(GameMain::GetARandomKeyFromDay(), "ARandom002:" + std::to_string(band)) << taps;
  }
  Compatible::SetConfigGroup("B");
  for (const auto& [chips, row] : {std::pair(79999, "ARandom010:2"),
                                   {80000, "ARandom011:3"},
                                   {120001, "ARandom011:3"},
                                   {120002, "ARandom009:1"},
                                   {500000, "ARandom012:4"}}) {
    // Chips are set by adding the difference, one chip between the first two cases. The draw that
    // follows is what stores the row read from the preferences.
    PUtils::AddChipGot(chips - PUtils::GetChipGot());
    Main().GetActiveRandomObjectKey();
    EXPECT_EQ(Prefs::GetString("CHIP_RATE_CONFIG"), row) << chips;
  }
  EXPECT_THAT(Prefs::GetString("CHIP_RATE_MAP"), StartsWith(R"({"chip1":1,"chip2":0,)"));
}

TEST_F(GameMainTest, DrawsFollowTheirWeights) {
  OpenEmptyTable();
  Compatible::SetConfigGroup("A");
  constexpr int kDraws = 20000;
  std::map<std::string, double> taps, prizes;
  for (int i = 0; i < kDraws; ++i) {
    // The shares are scaled to the sum of the weights, 256 + 64 + 16 + 4 + 1 = 341 for taps and 81
    // + 27 + 9 + 3 + 1 = 121 for prizes, so that each total can be compared with its weight
    // directly.
    taps[Main().GetActiveRandomObjectKey()] += 341.0 / kDraws;
    prizes[Main().GetPassiveChip()] += 121.0 / kDraws;
  }
  for (int n = 1; n <= 5; ++n) {
    const double tap = std::pow(4, 5 - n), prize = std::pow(3, 5 - n);
    // The spread of a scaled total grows with the root of its weight, by about 0.13 for taps and
    // 0.08 for prizes at this number of draws. The margins are over three times that: chip1 may be
    // 7.2 off its 256. Fewer draws would need wider margins.
    EXPECT_NEAR(taps["chip" + std::to_string(n)], tap, 0.45 * std::sqrt(tap));
    EXPECT_NEAR(prizes["chip" + std::to_string(n)], prize, 0.3 * std::sqrt(prize));
  }
  // With no weight above zero nothing can be drawn, and chip1 is the answer although the map does
  // not list it.
  EXPECT_EQ(GameMain::GetLatelyObjectKey(0, {{"Spade", 0}}), "chip1");
}

TEST_F(GameMainTest, TheLastFruitKindIsNeverDroppedAndItsDrawAlwaysEnds) {
  OpenEmptyTable();
  // All but one kind are known, those of the fourth column only from the board.
  for (const std::string& name : Compatible::FruitNames()) {
    if (name.ends_with('4')) {
      Put(name, kOnBed);
    } else if (name != "5_1") {
      CollectionData::Singleton().AddItem(name);
    }
  }
  // One draw could miss 5_1 by luck, so it is repeated sixty times.
  for (int i = 0; i < 60; ++i) EXPECT_NE(Main().GetObjectFromKey("Match1", false)->Name(), "5_1");
  EXPECT_NE(Main().GetObjectFromKey("Match4", false), nullptr);
  EXPECT_EQ(Main().GetObjectFromKey("Nothing", false), nullptr);
}

TEST_F(GameMainTest, ARunDropsItsFirstPieceAtOnceAndEndsOneWaitAfterTheLast) {
  OpenEmptyTable();
  int ended = 0;
  Main().DropRandomDollarIntoScene(5, 2, [&] { ++ended; });
  EXPECT_EQ(BoardTally::Pieces(), 1);
  EXPECT_EQ(Main().mDropDollarTip->Num(), 4);
  // Five pieces in two seconds come 0.4 apart, at 0, 0.4, 0.8, 1.2 and 1.6, and the end is called
  // at 2.0. So at 1.9 all five lie there and the run is still open.
  Wait(1.9);
  EXPECT_EQ(std::pair(BoardTally::Pieces(), ended), std::pair(5, 0));
  EXPECT_THAT(Ids(), Each("Dollar1"));
  Wait(0.25);
  EXPECT_EQ(ended, 1);

  Main().DropRandomChipIntoScene(3, [&] { ++ended; });
  // A run whose source yields nothing adds no piece but still has to call its end. The total
  // therefore grows by the three chips alone, from 5 to 8, while both ends are counted.
  Main().DropRandomIntoScene(
      4, [] { return std::nullopt; }, 0, [&] { ++ended; });
  Wait(0.7);
  EXPECT_EQ(std::pair(BoardTally::Pieces(), ended), std::pair(8, 3));
  EXPECT_EQ(PUtils::GetDropPassiveChipNum(), 3);
  EXPECT_EQ(Main().mDropCoinTip->Num() + Main().mDropDollarTip2->Num(), 0);
}

TEST_F(GameMainTest, WallsKeepTheirHeightsAndTheLatestEnd) {
  OpenEmptyTable();
  Main().AppearWall(false, 5);
  Wait(1);
  SelectMachine(2);
  Wait(2.1);
  EXPECT_FLOAT_EQ(WallHeight(), table::kWallRise);
  Main().AppearWall(false, 0);
  Wait(10.5);
  EXPECT_FLOAT_EQ(WallHeight(), table::kWallRise);
  // This wall stands for about 180 seconds, of which 10.5 have passed.
  EXPECT_THAT(State().texts, Contains("170s"));
  const float tipX = Main().mWallTimeTip->node().Position().x;

  // Of the 170 seconds or so that were left, 160 pass while the game is closed. The wall must
  // therefore be up again after the launch, and down once the next 13 seconds are over.
  Relaunch(160);
  Wait(2.1);
  EXPECT_FLOAT_EQ(WallHeight(), table::kWallRise);
  EXPECT_FLOAT_EQ(Main().mWallTimeTip->node().Position().x, tipX);
  Wait(11);
  EXPECT_FLOAT_EQ(WallHeight(), 0);
}

TEST_F(GameMainTest, AChangeOfMachineEndsTheCountdownOfAWallThatRanOutInTheBackground) {
  OpenEmptyTable();
  Main().AppearWall(false, 0);
  Wait(3);
  // Longer than the 180 seconds or so that such a wall stands, so its end passes while no frame
  // runs to notice it.
  Skip(200);
  SelectMachine(2);
  Wait(2.1);
  EXPECT_FLOAT_EQ(WallHeight(), 0);
  EXPECT_FALSE(Main().mWallTimeTip->played);
}

TEST_F(GameMainTest, ALongPushEndsWithATowerWaitsForOneUnderWayOrTellsThatItWasCutOff) {
  OpenEmptyTable();
  std::vector<std::string> calls;
  const auto push = [&] {
    return Main().ChangeBlockMaxLength([&] { calls.push_back("end"); }, {}, {}, [&] { calls.push_back("cut off"); });
  };
  EXPECT_TRUE(push());
  // The second push is accepted while the first is under way and waits for its turn.
  EXPECT_TRUE(push());
  Pusher::Singleton()->SetSpeedRate(4);
  SelectMachine(1);
  EXPECT_TRUE(calls.empty());
  SelectMachine(3);
  // Only the push under way is told that it was cut off. The waiting one is kept, and is not
  // reported until it ends.
  EXPECT_THAT(calls, ElementsAre("cut off"));

  // The second goes on with the new pusher. At the usual speed this would take nine seconds.
  Wait(2.8);
  EXPECT_THAT(calls, ElementsAre("cut off", "end"));
  // The table was empty, so these pieces are the tower that the finished push brought.
  EXPECT_GE(BoardTally::Pieces(), 50);
  EXPECT_TRUE(push());
  Wait(2.8);
  EXPECT_THAT(calls, ElementsAre("cut off", "end", "end"));
}

TEST_F(GameMainTest, TheBigChipPaysCashOnTheFirstTwoDaysUpToTheGroupsLimit) {
  OpenEmptyTable();
  const struct {
    int day;
    const char* group;
    float today;
    const char* id;
  } cases[] = {{1, "A", 3.5f, "Big1"}, {1, "A", 4, "Big"},    {1, "B", 4, "Big1"},    {1, "B", 20, "Big"},
               {2, "A", 7, "Big1"},    {2, "A", 7.5f, "Big"}, {2, "B", 37.5f, "Big"}, {3, "B", 0, "Big"}};
  // The cases must stay in order of day, because sign-in days can only be added. The day's dollars
  // are set by adding the difference to whatever the sum holds.
  for (const auto& [day, group, today, id] : cases) {
    if (PUtils::GetSignInDayNum() < day) PUtils::AddSignInDayNum();
    Compatible::SetConfigGroup(group);
    PUtils::AddOneDayDollarSum(today - PUtils::GetOneDayDollarSum());
    Main().DropBigChip();
    EXPECT_EQ(Ids().back(), id) << day << group << today;
  }
}

TEST_F(GameMainTest, ATipIsNotProlongedByAskingAgain) {
  OpenEmptyTable();
  Main().ShowAdsNotOk();
  Wait(1.7);
  // The first tip is still up after 1.7 seconds. Had this call started its time afresh, it would
  // also be up at 1.95, where it must be gone.
  Main().ShowAdsNotOk();
  EXPECT_TRUE(Main().mTipAdsNotOk->ActiveSelf());
  Wait(0.25);
  EXPECT_FALSE(Main().mTipAdsNotOk->ActiveSelf());
}

}  // namespace
}  // namespace pellora
