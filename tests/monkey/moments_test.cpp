#include "monkey/moments.h"

#include <algorithm>
#include <list>

#include "backend/cashout_hold.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "monkey/host_ledger.h"
#include "slots/hot_mode.h"
#include "slots/rlx_machine.h"
#include "support/game_test.h"

namespace pellora {
namespace {

using monkey::HostTables;

/// The tools' ways to the worst moments, and what they see of the host.
class MomentsTest : public GameTest {
 protected:
  MomentsTest() {
    monkey::WatchHost();
    afterFrame = [] { monkey::NoteFrameEnd(); };
  }

  /// Makes for the moment on a fresh install and runs until it holds; false when it never does.
  bool Reach(std::string_view moment, double seconds, const Action& before = {}) {
    Quit();
    settings.dataFolder = installs.emplace_back().Path();
    Launch();
    if (before) before();
    RandomSource random(1);
    monkey::Approach(*this, moment, random);
    return WaitUntil([&] { return std::ranges::count(monkey::MomentsNow(), moment) > 0; }, seconds);
  }

  HostTables Host() const { return HostTables::Read(settings.dataFolder); }

  std::list<TempFolder> installs;
};

TEST_F(MomentsTest, EachWayLeadsToItsMoment) {
  // A spin's long push is not among the pending prizes; the fever's summary comes a minute into the fever.
  for (const auto& [moment, seconds] : {std::pair("spin", 5.0),
                                        {"long push", 40},
                                        {"tower", 40},
                                        {"celebration", 5},
                                        {"fever", 5},
                                        {"fever summary", 70}}) {
    SCOPED_TRACE(moment);
    EXPECT_TRUE(Reach(moment, seconds));
  }
}

// A spin's draw is made as it starts: spins queued before the tower's, or held back by a fever, took its seeded draw,
// and a long queue draws no tower at all.
TEST_F(MomentsTest, TheWayToATowerWaitsForTheSpinsAndTheFeverBeforeIt) {
  // Not the install's first spin, which always raises a tower.
  const auto spins = [](int count) {
    if (PUtils::GetSlotNum() == 0) PUtils::IncSlotNum();
    for (int spin = 0; spin < count; ++spin) RLXMachine::Singleton()->StartRLX();
  };
  const std::pair<const char*, Action> cases[] = {
      {"a long queue", [&] { spins(11); }},
      {"a spin under way", [&] { spins(1); }},
      {"a fever", [&] { HotMode::Singleton()->AddPower(HotMode::POWERS[1], true), spins(1); }},
  };
  for (const auto& [what, before] : cases) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(Reach("tower", 150, before));
  }
}

// The frame in which the host has committed is not yet that of the answer, which comes in a later frame.
TEST_F(MomentsTest, MoneyThatCrossesToTheHostIsSeenAsItLeavesAndAsItsAnswerLands) {
  ASSERT_TRUE(Reach("cash-out leaves", 20));
  EXPECT_EQ(Host().applications[1], 1);
  EXPECT_TRUE(CashoutHold::Awaited());
  ASSERT_TRUE(WaitUntil([] { return std::ranges::count(monkey::MomentsNow(), "cash-out answer") > 0; }, 1));
  EXPECT_FALSE(CashoutHold::Awaited());

  ASSERT_TRUE(Reach("offer leaves", 20));
  EXPECT_EQ(Host().paidOffers.size(), 1u);
  EXPECT_EQ(Statistics::Instance().TapjoyRevenue(), 0);
  ASSERT_TRUE(WaitUntil([] { return std::ranges::count(monkey::MomentsNow(), "offer answer") > 0; }, 1));
  EXPECT_GT(Statistics::Instance().TapjoyRevenue(), 0);

  ASSERT_TRUE(Reach("arena leaves", 10));
  EXPECT_EQ(Host().arenaClaims, 1);
}

TEST_F(MomentsTest, TheHostsTablesAreCheckedAgainstTheStore) {
  struct Case {
    const char* what;
    HostTables host;
    std::vector<monkey::SeenHold> holds;
    monkey::StoreLedger store;
    bool passes;
    /// A pass that rests on a claim, which holds only once the game credits it: the kill tool waits for that.
    bool owed = false;
  };
  HostTables application, paid, arena;
  application.applications[1] = 1;
  paid.paidOffers = {{"7", 50, 5000}};
  paid.offers = 1;
  paid.offeredCents = 50;
  arena.arenaClaims = 1;
  const monkey::StoreLedger none;
  monkey::StoreLedger booked, bookedTwice, claimed, claimedOther, arenaBooked, arenaClaimed;
  booked.bookedOfferCents = 50;
  bookedTwice.bookedOfferCents = 100;
  claimed.claimedOffers = {"7"};
  claimedOther.claimedOffers = {"8"};
  arenaBooked.bookedArenaCents = 1000;
  arenaClaimed.arenaClaimed = true;
  const Case cases[] = {
      {"an application whose hold never reached the store", application, {}, none, false},
      {"an application with its hold", application, {{100, 1}}, none, true},
      {"a hold of another cash type", application, {{100, 2}}, none, false},
      {"a reward paid at the host and not booked", paid, {}, none, false},
      {"a reward paid and booked", paid, {}, booked, true},
      {"a reward paid and still claimed, to be handed over again", paid, {}, claimed, true, true},
      {"a reward paid while another is claimed", paid, {}, claimedOther, false},
      {"a reward booked twice", paid, {}, bookedTwice, false},
      {"an arena prize claimed and not booked", arena, {}, none, false},
      {"an arena prize claimed and booked", arena, {}, arenaBooked, true},
      {"an arena prize whose claim the store notes, to be claimed again", arena, {}, arenaClaimed, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool held = true;
    try {
      monkey::CheckHostAgainstStore(c.host, c.holds, c.store);
    } catch (const std::runtime_error&) {
      held = false;
    }
    EXPECT_EQ(held, c.passes);
    EXPECT_EQ(monkey::StillClaimed(c.host, c.store), c.owed);
  }
}

}  // namespace
}  // namespace pellora
