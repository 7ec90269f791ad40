#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <string>

#include "drive/temp_folder.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/captured_log.h"

namespace pellora {

/// A run of the bare engine, with an empty scene, on a simulated clock. A callback that throws fails the test.
class EngineTest : public testing::Test {
 protected:
  /// 2026-03-10 12:00:00 UTC.
  static constexpr double kStartTime = 1773144000;
  static constexpr double kFrameSeconds = 1.0 / 60;

  EngineTest() {
    settings.dataFolder = folder.Path();
    settings.timeZone = "UTC";
    settings.workers = Workers::Mode::Lockstep;
    engine.emplace(settings, clock);
  }

  ~EngineTest() override {
    EXPECT_EQ(Application::Faults(), expectedFaults) << Log();
    engine.reset();
  }

  /// Ends the run and begins another on the same data, with `settings` as they are now.
  void Relaunch() {
    EXPECT_EQ(Application::Faults(), std::exchange(expectedFaults, 0)) << Log();
    engine.reset();
    engine.emplace(settings, clock);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.Skip(kFrameSeconds);
      engine->Frame(kFrameSeconds);
    }
  }
  void Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

  std::string Log() const { return captured.Text(); }

  CapturedLog captured;
  TempFolder folder;
  CalendarClock clock{kStartTime};
  RunSettings settings;
  std::optional<Engine> engine;
  int expectedFaults = 0;
};

}  // namespace pellora
