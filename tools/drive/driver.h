#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/core/object.h"
#include "engine/gfx/display.h"

namespace pellora {

/// Plays the whole game with no display, on a simulated clock, as fast as it can. HTTP answers are waited for between
/// frames, so runs repeat. Whatever cannot be done throws one clear line.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  /// 2026-03-10 12:00:00 UTC.
  static constexpr double kDefaultNow = 1773144000;

  explicit Driver(double unixNow = kDefaultNow) : mClock(unixNow) {}

  /// Starts a run, after ending the one before. `prepare` is called once the stored settings are open, before any code
  /// of the game has run.
  void Launch(const Action& prepare = {});
  /// Ends the run as closing the window does.
  void Quit();
  /// From now on SIGINT and SIGTERM make the game quit, and break off a read from standard input.
  static void QuitOnSignals();
  /// False before a launch and once the game has quit, by itself or not.
  bool Running() const;

  /// In the background, time passes but no frame runs.
  void Frame();
  void Wait(double seconds);
  /// Runs frames until `done` holds. False when it still does not after `limitSeconds`.
  bool WaitUntil(const std::function<bool()>& done, double limitSeconds = 10);
  /// Runs frames until the loading page has given way to the table.
  bool WaitForTable();

  /// Points are fractions of the screen from its top left.
  void Tap(Vec2 at);
  void Drag(Vec2 from, Vec2 to, double seconds);
  /// Presses the topmost reachable control whose path ends in these whole names, as in "NoCoinDialog/Panel/Ok".
  void Click(std::string_view path);
  bool CanClick(std::string_view path) const;
  void Type(std::string text);

  void Focus(bool focused);
  /// Moves the calendar clock, forwards or back, also between two runs.
  void Skip(double seconds) { mClock.Skip(seconds); }
  double UnixNow() const { return mClock.UnixNow(); }

  /// OpenGL is started by the first use of either.
  void Shot(const std::filesystem::path& png);
  Offscreen& Display();

  Game& game();

  /// For a tool that watches every frame.
  Action afterFrame;

  // Each launch reads these.
  Settings settings;
  uint64_t seed = 1;
  /// As for RunSettings.
  std::string timeZone;
  bool sound = false;
  /// `Free` gives up runs that repeat for frames that never wait on a host, as in the real game.
  Workers::Mode workers = Workers::Mode::Lockstep;

 private:
  void RequireFront();

  CalendarClock mClock;
  std::unique_ptr<Game> mGame;
  std::unique_ptr<Offscreen> mDisplay;
  /// Seconds since the last frame that ran.
  double mSinceFrame = 0;
};

/// Whether the loading page has given way to the table.
bool TableIsUp();

/// Marks the tutorial as seen, so that a run opens on the table. For Driver::Launch.
void SkipTutorial();

}  // namespace pellora
