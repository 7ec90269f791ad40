#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"

namespace pellora {

/// All that a run is given from outside. The same settings and the same input give the same game.
struct RunSettings {
  /// An existing, writable folder.
  std::filesystem::path dataFolder;
  glm::ivec2 screenSize{720, 1280};
  uint64_t seed = 1;
  /// A value for TZ, such as "Europe/Berlin"; empty for the system's zone.
  std::string timeZone;
  Workers::Mode workers = Workers::Mode::Free;
  bool sound = false;
};

/// One run of the game: it owns the scene, and every RunLocal ends with it. One exists at a time.
class Engine {
 public:
  /// The clock must outlive the run.
  Engine(const RunSettings& settings, const CalendarClock& clock);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Runs one frame, except its drawing, `seconds` of real time after the last.
  void Frame(double seconds);
  /// Tells the game that it came to the front or went to the background, if that is a change.
  void SetFocus(bool focused);
  bool HasFocus() const { return mFocused; }

 private:
  void StepPhysics();

  /// The fraction of a step that the physics lags behind game time.
  double mUnstepped = 0;
  bool mFocused = false;
};

/// What the game may know and ask of its run.
class Application {
 public:
  static const std::filesystem::path& DataFolder();
  static DeviceSettings& Device();
  /// Ends the run after this frame, by way of the background.
  static void Quit();
  static bool QuitRequested();
  /// Reports a loss and a gain of focus at the start of the next frame, as when another app's screen has covered the
  /// game and closed.
  static void ReturnFromElsewhere();
  /// How many callbacks have thrown in this run.
  static int Faults();
};

}  // namespace pellora
