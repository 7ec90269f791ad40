#include "board/board_test.h"
#include "foundation/arrival.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"

namespace pellora {
namespace {

using PrizesPlay = BoardTest;

TEST_F(PrizesPlay, WhatIsWonIsKeptByAQuitWhileItsFlightsAreInTheAir) {
  OpenTable();
  // A new player spends nothing here, so every chip won is in the balance.
  const auto inFlight = [] { return Arrival::Total().chips; };
  for (int tap = 0; tap < 120 && (PUtils::GetChipGot() < 30 || inFlight() == 0); ++tap) {
    // Out of energy, a tap would land on the offer of a video.
    if (PUtils::GetCanDragNumber() < 2) PUtils::RecoveryFullCanDragNumber();
    Tap({0.5f, 0.6f});
    Wait(0.2);
  }
  ASSERT_GT(inFlight(), 0);
  const int chips = PUtils::GetStarNumber();
  EXPECT_EQ(chips, PUtils::GetChipGot());
  EXPECT_THAT(State().texts, testing::Not(testing::Contains(LabelText(chips, "N0"))));

  // The relaunched table may win more of its own.
  Relaunch();
  EXPECT_GE(PUtils::GetStarNumber(), chips);
  EXPECT_EQ(PUtils::GetStarNumber(), PUtils::GetChipGot());
  EXPECT_THAT(State().texts, testing::Contains(LabelText(PUtils::GetStarNumber() - inFlight(), "N0")));
}

}  // namespace
}  // namespace pellora
