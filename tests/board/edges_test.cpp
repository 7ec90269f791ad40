/*
 * Drops chosen pieces at fixed spots of an emptied table and follows them to the end of their way:
 * won over the front edge, lost beside the gap, escaped, or returned to the pool. The tests read
 * the outcome from the balances, the tally, the notes' total and the ids still in play. Each opens
 * an empty table first, because pieces of the starting pile would blur the counts. The waits let
 * the physics carry the pieces off before the results are read.
 */
#include "board/board_test.h"
#include "board/obj_pool.h"
#include "board/pieces.h"
#include "board/score_collision.h"
#include "content/board/bodies.h"
#include "engine/core/resources.h"
#include "engine/gfx/mesh.h"
#include "features/collection_data.h"
#include "foundation/arrival.h"
#include "foundation/statistics.h"

namespace pellora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::UnorderedElementsAre;

using EdgesTest = BoardTest;

TEST_F(EdgesTest, MoneyWonAtTheFrontIsCreditedAtOnceAndCountedInAsItsFlightLands) {
  OpenEmptyTable();
  std::vector<std::string> won;
  ScoreCollision::OnGetItem().Add(Main(), [&](const std::string& id) { won.push_back(id); });
  // The loop steps before it places, so the five pieces land at -4, -2, 0, 2 and 4 from the centre
  // and do not touch off one another's fall.
  Vec3 at = kOverFront - Vec3(6, 0, 0);
  for (const char* id : {"chip02", "Big", "Dollar3", "Big1", "3_2"}) Put(id, at += Vec3(2, 0, 0));
  Wait(0.6);
  EXPECT_THAT(won, UnorderedElementsAre("chip02", "Big", "Dollar3", "Big1", "3_2"));
  EXPECT_EQ(PUtils::GetChipGot(), 1025);
  EXPECT_EQ(PUtils::GetStarNumber(), 1025);
  EXPECT_FLOAT_EQ(PUtils::GetUSDNumber(), 1.05f);
  // The balances already hold the full sums, while the same 1025 chips and 105 cents are still in
  // flight and the label on screen lacks them.
  EXPECT_EQ(Arrival::Total().chips, 1025);
  EXPECT_EQ(Arrival::Total().cents, 105);
  EXPECT_THAT(State().texts, Not(Contains("1,025")));
  EXPECT_EQ(CollectionData::Singleton().GetItem("3_2"), 1);
  EXPECT_EQ(Statistics::Instance().Chip2(), 1);
  EXPECT_EQ(Statistics::Instance().Dollar3(), 1);

  WaitUntil([] { return Arrival::Total().chips == 0 && Arrival::Total().cents == 0; }, 15);
  EXPECT_THAT(State().texts, testing::IsSupersetOf({"1,025", "1.05"}));
  EXPECT_THAT(Ids(), IsEmpty());
}

TEST_F(EdgesTest, AGiftDropsAFruitAndAnOddNoteCreditsNothing) {
  OpenEmptyTable();
  Put("Gift", kOverFront);
  // The value is overwritten on the note itself before it reaches the edge, and a note worth 0.03
  // then leaves the dollar balance at zero.
  Put("Dollar1", kOverFront + Vec3(2, 0, 0)).Get<GetDollars>()->mGetDollars = 0.03f;
  Wait(6);
  EXPECT_THAT(Ids(), ElementsAre(MatchesRegex("[1-9]_[1-4]")));
  EXPECT_EQ(PUtils::GetUSDNumber(), 0);
}

TEST_F(EdgesTest, APieceLeavesOnceByWhicheverWayItGoes) {
  OpenEmptyTable();
  Put("chip05", kOverSide);
  Put("Jackpot", kOverSide - Vec3(2, 0, 0));
  Put("chip05", kOnBed + Vec3(0, 0, 30));
  // A second winning edge in the place of the first.
  const Vec3 level{kOverFront.x, table::kWinningLevel, kOverFront.z};
  // The box spans one unit to either side of the drop point and has its top at the winning level,
  // so the falling coin meets both edges. Were it counted by both, the tally would show two wins
  // instead of one.
  content::AddSolid(*Scene::Find("Edges"), "Twin", {level - Vec3(1), level + Vec3(1, 0, 1)}).Add<ScoreCollision>();
  Put("chip01", kOverFront);
  Wait(6);
  EXPECT_EQ(std::tuple(Tally().won, Tally().lost, Tally().escaped), std::tuple(1, 2, 1));
  EXPECT_EQ(PUtils::GetStarNumber(), 10);
  EXPECT_THAT(Ids(), IsEmpty());
}

TEST_F(EdgesTest, DollarInSceneIsTheValueOfTheNotesOnTheBoard) {
  OpenEmptyTable();
  Wait(1);
  EXPECT_NEAR(GameManager::DollarInScene(), 0, 1e-6);
  LevelOption::Place(*Main().GetObjectFromKey("Dollar1", false), kOnBed);
  Put("Dollar5", kOverFront);
  Put("Dollar4", kOverSide);
  // Three notes are on the board and make 0.31. A second later the front and side ones have gone,
  // won or lost, and only the 0.01 of Dollar1 is left.
  EXPECT_NEAR(GameManager::DollarInScene(), 0.31, 1e-6);
  Wait(1);
  EXPECT_NEAR(GameManager::DollarInScene(), 0.01, 1e-6);
  Main().DeleteGameSceneOldData();
  EXPECT_NEAR(GameManager::DollarInScene(), 0, 1e-6);
}

TEST_F(EdgesTest, ThePoolHandsBackWhatItHasRoomFor) {
  OpenEmptyTable();
  Wait(1);
  ObjPool& pool = *ObjPool::Singleton();
  EXPECT_FALSE(pool.Put("chip03", Put("chip03", kOnBed)));
  EXPECT_FALSE(pool.Put("Big", Put("Big", kOnBed)));
  int stock = 0;
  while (pool.GetChip("chip3")) ++stock;
  // The pool is emptied until it gives null, which shows that it held exactly twenty when it
  // refused the chip above.
  EXPECT_EQ(stock, 20);

  EXPECT_EQ(pool.GetDollar("Dollar3"), nullptr);
  // The reference keeps the note at hand after it has left the board, so that the next draw can be
  // shown to return this same node, active again, and not a new one.
  const Ref<Node> note = Put("Dollar3", kOverSide);
  Wait(1);
  EXPECT_FALSE(note->ActiveSelf());
  EXPECT_EQ(Main().GetObjectFromKey("Dollar3", false), note.Get());
  EXPECT_TRUE(note->ActiveInHierarchy());
}

TEST_F(EdgesTest, ACoinTakesItsOwnMaterialOfTheSelectedSkinOrElseTheCommonOne) {
  OpenEmptyTable();
  const Material own{.color = Color::Hex(0x123456)};
  Resources<Material>::Register("Materials/Materials/P2/sample", [own] { return std::make_shared<Material>(own); });
  Node& coin = Scene::Create("Coin");
  coin.Add<MSBaseObject>().itemid = "sample";
  // A reference into the renderer, not a copy, so it shows the material that the coin puts on
  // later.
  const Material& worn = coin.Add<MeshRenderer>(nullptr, Material{}).material;
  coin.Add<GetScore>();

  const Color common = Resources<Material>::Load(GetScore::kPlainSkin)->color;
  for (const auto& [selected, color] : {std::pair(0, own.color), std::pair(-1, common)}) {
    PUtils::SetCoinShopItemSelected(selected);
    // The coin chooses its material as it becomes active, so a change of the selected skin shows
    // only after this switch off and on.
    coin.SetActive(false);
    coin.SetActive(true);
    EXPECT_EQ(worn.color, color);
  }
}

}  // namespace
}  // namespace pellora
