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
  /// Tells the game that it came to the front or went to the background, if that is a change. The window's focus:
  /// while another app's screen covers the game (Application::GoElsewhere) the game stays in the background.
  void SetFocus(bool focused);
  bool HasFocus() const { return mFocused; }

 private:
  void StepPhysics();
  /// What the game is told, when that is a change.
  void TellFocus(bool focused);

  /// The fraction of a step that the physics lags behind game time.
  double mUnstepped = 0;
  bool mFocused = false;
  /// What the game was last told.
  bool mToldFocused = false;
  bool mElsewhere = false;
};

/// What the game may know and ask of its run.
class Application {
 public:
  static const std::filesystem::path& DataFolder();
  static DeviceSettings& Device();
  /// Ends the run after this frame, by way of the background.
  static void Quit();
  static bool QuitRequested();
  /// Another app's screen comes over the game, as a full-screen advert's does. From the start of the next frame the
  /// game is in the background: it is told so, its game time stands still and its sounds are silent. The frames go on,
  /// on the unscaled clock, for the screen that covers it.
  static void GoElsewhere();
  /// That screen has closed: the game comes back at the start of the next frame. Without GoElsewhere before, it
  /// reports a loss and a gain of focus there, as when a screen that the game never saw has covered it and closed.
  static void ReturnFromElsewhere();
  static bool IsElsewhere();
  /// How many callbacks have thrown in this run.
  static int Faults();
};

}  // namespace pellora
