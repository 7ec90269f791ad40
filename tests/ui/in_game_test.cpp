/*
 * Runs reward flights, the busy overlay and a tip inside a launched game. A batch of flights
 * changes the balance at the start, while Arrival::Total() holds the part still in the air, so
 * that the label can lag behind the balance until the pieces land. The tests look just before and
 * just after each moment of change.
 */
#include "engine/scene/scene.h"
#include "foundation/arrival.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "support/game_test.h"
#include "ui/coin_effect.h"
#include "ui/loading_dialog.h"
#include "ui/ui_effect.h"

namespace pellora {
namespace {

using testing::Contains;
using testing::Not;

using WidgetsInGame = GameTest;

TEST_F(WidgetsInGame, ABatchOfFlightsCreditsAtOnceAndTheCounterCountsItInAsThePiecesLand) {
  Launch();
  std::string calls;
  const auto credit = [&](int chips) {
    calls += std::to_string(chips);
    PUtils::AddStarNumber(chips);
  };
  const auto done = [&] { calls += " done"; };
  // A batch worth nothing does nothing: no credit, no pieces and no "done". The ten pieces counted
  // below all belong to the 700.
  PUtils::AddPigChipWithAnimation(credit, 0, 10, done);
  PUtils::AddPigChipWithAnimation(credit, 700, 10, done);
  EXPECT_EQ(Scene::Find("DialogNode")->GetInChildren<CoinEffectNo>().size(), 10u);
  EXPECT_EQ(calls, "700");
  const float dollars = PUtils::GetUSDNumber();
  PUtils::AddDollarWithAnimation(1, 3);
  EXPECT_FLOAT_EQ(PUtils::GetUSDNumber(), dollars + 1);
  EXPECT_EQ(Arrival::Total().chips, 700);
  // One dollar in the air counts as 100 cents.
  EXPECT_EQ(Arrival::Total().cents, 100);
  // The flights take about 1.6 seconds, so at 1.5 the label is still old, and at 1.8 all have
  // landed and "done" has come once.
  Wait(1.5);
  EXPECT_EQ(calls, "700");
  EXPECT_THAT(State().texts, Not(Contains(DollarLabelText(dollars + 1))));

  Wait(0.3);
  EXPECT_EQ(calls, "700 done");
  EXPECT_EQ(Arrival::Total().chips, 0);
  EXPECT_EQ(Arrival::Total().cents, 0);
  EXPECT_THAT(State().texts, Contains(DollarLabelText(dollars + 1)));
}

TEST_F(WidgetsInGame, AFlightThatNeverLandsLeavesTheCounterWhole) {
  Launch();
  const int chips = PUtils::GetStarNumber();
  PUtils::AddChipWithAnimation(PUtils::AddStarNumber, 250, 4);
  EXPECT_EQ(Arrival::Total().chips, 250);
  Wait(0.5);
  // Destroys the pieces in mid-flight. Their share must leave the total in the air, or the counter
  // would stay short; the balance had its 250 from the start.
  for (CoinEffectNo* piece : Scene::Find("FontsEffect")->GetInChildren<CoinEffectNo>()) piece->node().DestroyNow();
  Wait(0.1);
  EXPECT_EQ(Arrival::Total().chips, 0);
  EXPECT_EQ(PUtils::GetStarNumber(), chips + 250);
}

TEST_F(WidgetsInGame, TheBusyOverlayCoversOnlyASlowWaitAndNeverForLong) {
  Launch();
  LoadingDialog& overlay = *LoadingDialog::Instance();
  // Covers after one second and for at most five. Hidden at 0.9, it must not come up later either.
  overlay.Show(1, 5);
  Wait(0.9);
  overlay.Hide();
  Wait(1);
  EXPECT_FALSE(overlay.IsRunning());

  overlay.Show(1, 5);
  Wait(1.1);
  EXPECT_THAT(State().buttons, testing::IsEmpty());
  // A second Show while it is up must not lengthen the stay. It still runs at 1.1 + 4.8 = 5.9
  // seconds and has gone at 6.1, as 1 + 5 from the first Show demands.
  overlay.Show(1, 50);
  Wait(4.8);
  EXPECT_TRUE(overlay.IsRunning());
  Wait(0.2);
  EXPECT_FALSE(overlay.IsRunning());
}

TEST_F(WidgetsInGame, ATipLeavesByItself) {
  Launch();
  auto& tip = Scene::Create("Tip").Add<UIEffect_DoMoveX>();
  tip.offsetX = 100;
  tip.Play();
  Wait(2.7);
  // It rests at +offsetX at 2.7 seconds, and by 3.7 has left for the opposite side, -offsetX.
  EXPECT_EQ(tip.node().LocalPosition().x, 100);
  Wait(1);
  EXPECT_EQ(tip.node().LocalPosition().x, -100);
}

}  // namespace
}  // namespace pellora
