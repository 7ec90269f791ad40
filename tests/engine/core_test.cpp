/*
 * Checks the engine's basics: angles, UTF-8, random draws, values that last for one run, and the
 * calendar. Tests that need a run use the engine fixture and relaunch it to begin another; the
 * rest call plain functions.
 */
#include <set>

#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/core/utf8.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

using CoreTest = EngineTest;

TEST(Euler, AnglesComeBackAsTheSameRotationEvenWhenLookingStraightDown) {
  for (const Vec3 degrees : {Vec3(10, 20, 30), Vec3(-52, 200, 359), Vec3(90, 40, 15), Vec3(270, 10, 80)}) {
    const Vec3 back = ToEuler(FromEuler(degrees));
    // Rotations are compared, not angles, because different angles can mean the same turn, above
    // all at a pitch of 90 or 270. The absolute value is taken because a quaternion and its
    // negative are one rotation.
    EXPECT_NEAR(std::abs(glm::dot(FromEuler(back), FromEuler(degrees))), 1, 1e-5) << degrees.x;
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(back, Vec3(0))) && glm::all(glm::lessThan(back, Vec3(360))));
  }
  EXPECT_LT((FromEuler({52, 0, 0}) * Vec3(0, 0, 1)).y, 0) << "a positive pitch looks down";
}

TEST(Utf8, GoodTextComesBackAndBadBytesAreReplaced) {
  const std::string text = "aß金🍒";
  EXPECT_EQ(utf8::Decode(text), U"aß金🍒");
  EXPECT_EQ(utf8::Encode(utf8::Decode(text)), text);
  // In turn: a lone continuation byte, an overlong form, a cut-off sequence, a surrogate and a
  // value beyond U+10FFFF. Each gives one replacement character, however many bytes it has, and
  // the "z" after it survives.
  for (const char* bad : {"\x80", "\xc0\xaf", "\xe4\xb8", "\xed\xa0\x80", "\xf7\xbf\xbf\xbf"}) {
    EXPECT_EQ(utf8::Decode(std::string(bad) + "z"), U"\ufffdz");
  }
}

TEST_F(CoreTest, StaticsAndRandomDrawsStartAfreshWithEachRun) {
  // Being static, the counter outlives the relaunch; its value must still go from 8 back to 7.
  static RunLocal<int> counter{7};
  const auto draws = [] { return std::vector{Random::Range(0, 1 << 30), Random::Range(0, 1 << 30)}; };
  const auto first = draws();
  ++*counter;

  Relaunch();
  EXPECT_EQ(*counter, 7);
  EXPECT_EQ(draws(), first);
}

TEST_F(CoreTest, WholeNumberDrawsLeaveOutTheUpperBound) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(1, 1), 1);
}

TEST_F(CoreTest, TheCalendarFollowsTheRunsZoneOverADaylightSavingChange) {
  settings.timeZone = "Europe/Berlin";
  Relaunch();
  EXPECT_EQ(Calendar::LocalNow(), (DateTime{2026, 3, 10, 13, 0, 0}));
  // Clocks go forward on 29 March 2026, so that day lasts 23 hours.
  EXPECT_EQ(Calendar::FromLocal({2026, 3, 30}) - Calendar::FromLocal({2026, 3, 29}), 23 * 3600);
  EXPECT_EQ(Calendar::ToLocal(Calendar::FromLocal({2026, 12, 32})), (DateTime{2027, 1, 1}));
}

}  // namespace
}  // namespace pellora
