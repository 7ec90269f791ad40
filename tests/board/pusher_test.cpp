#include "board/pusher.h"

#include "content/board/bodies.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

class PusherTest : public EngineTest {
 protected:
  PusherTest() {
    Templates::Register("Machine", content::AddMachineBody);
    Instantiate("Machine");
  }

  static float Z() { return Pusher::Singleton()->node().Position().z; }

  /// Runs until the block has got to that z, and answers the seconds it took.
  double SecondsTo(float z) {
    int frames = 0;
    for (; std::abs(Z() - z) > 2e-5f && frames < 1000; ++frames) Frames(1);
    return frames * kFrameSeconds;
  }
};

TEST_F(PusherTest, StrokesBetweenItsEndsAndTakesANewRateAtTheNextTurn) {
  EXPECT_FLOAT_EQ(Z(), -71);
  Wait(1);
  Pusher::Singleton()->SetSpeedRate(4);
  EXPECT_NEAR(SecondsTo(-73.3f), 1.356, 0.04);
  EXPECT_NEAR(SecondsTo(-71), 0.589, 0.04);
}

TEST_F(PusherTest, MakesOneLongPushAfterTheNextReturn) {
  std::vector<std::pair<double, float>> calls;
  const Action note = [&] { calls.emplace_back(Time::Now(), Z()); };
  const Action never = [] { ADD_FAILURE() << "a refused push called back"; };
  EXPECT_TRUE(Pusher::Singleton()->ChangeMaxLength(note, note, note, never));
  EXPECT_FALSE(Pusher::Singleton()->ChangeMaxLength(never, never, never, never));
  Wait(9);

  // Two half-strokes; a pause and the way out; the way back at twice the speed.
  const std::pair<double, float> expected[] = {{4.71, -71}, {7.63, -78.2f}, {8.84, -71}};
  ASSERT_EQ(calls.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(calls[i].first, expected[i].first, 0.07);
    EXPECT_NEAR(calls[i].second, expected[i].second, 1e-4);
  }
  EXPECT_LT(SecondsTo(-73.3f), 2.4);
  EXPECT_TRUE(Pusher::Singleton()->ChangeMaxLength({}, {}, {}));
  Wait(9);
}

// Whatever moment a board is saved in, the pusher's phase is one that it takes back: a long push's way back, the
// fastest of its strokes, was once refused, and the board set aside as damaged.
TEST_F(PusherTest, EveryPhaseOfItsStrokesFitsIt) {
  Pusher& pusher = *Pusher::Singleton();
  for (const float rate : {1.0f, 4.0f}) {
    SCOPED_TRACE(rate);
    pusher.SetSpeedRate(rate);
    ASSERT_TRUE(pusher.ChangeMaxLength({}, {}, {}));
    for (int frame = 0; frame < 12 * 60; ++frame) {
      Frames(1);
      ASSERT_TRUE(pusher.Fits(pusher.SavedPhase())) << "frame " << frame;
    }
  }
}

// A saved phase that cannot be this pusher's is left out with a word in the log, as the rest of a damaged block of
// motion is, and the strokes go on as they were.
TEST_F(PusherTest, LeavesOutAnAbsurdSavedPhaseAndSaysSo) {
  Wait(1);
  const Pusher::Phase sound = Pusher::Singleton()->SavedPhase();
  const std::pair<const char*, void (*)(Pusher::Phase&)> cases[] = {
      {"no such stroke", [](Pusher::Phase& phase) { phase.stroke = 9; }},
      {"a stroke of days", [](Pusher::Phase& phase) { phase.time = 1e6f; }},
      {"off the table", [](Pusher::Phase& phase) { phase.z += 500; }},
      {"no width", [](Pusher::Phase& phase) { phase.widthScale = 0; }}};
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    Pusher::Phase absurd = sound;
    spoil(absurd);
    Pusher::Singleton()->RestorePhase(absurd);
    EXPECT_EQ(Pusher::Singleton()->SavedPhase().z, sound.z);
    EXPECT_EQ(Pusher::Singleton()->SavedPhase().widthScale, sound.widthScale);
  }
  const std::string log = Log();
  int lines = 0;
  for (size_t at = 0; (at = log.find("The pusher's saved phase is left out", at)) != std::string::npos; ++at) ++lines;
  EXPECT_EQ(lines, 4);
  EXPECT_NEAR(SecondsTo(-73.3f), 1.356, 0.04) << "the stroke went on as it was";
}

}  // namespace
}  // namespace pellora
