#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <iostream>
#include <list>

#include "drive/driver.h"
#include "drive/game_state.h"
#include "drive/temp_folder.h"
#include "support/captured_log.h"

namespace pellora {

/// The whole game, against its local host, on a fresh data folder. The Driver's operations are the test's own: Wait,
/// WaitUntil, Tap, Click and so on. A callback of the game that throws fails the test, and a failure shows the log.
class GameTest : public testing::Test, protected Driver {
 protected:
  GameTest() {
    settings.dataFolder = folder.Path();
    timeZone = "UTC";
    // They would cover the screen at moments that a test has no say in.
    Set("local.interstitial_fill", "false");
  }

  ~GameTest() override {
    Quit();
    if (HasFailure()) std::cerr << "The game's log:\n" << Log();
  }

  /// Changes a setting for the launches to come.
  void Set(std::string_view key, std::string_view value) { settings.Set(key, value); }

  /// Runs only the first frame. `prepare` may store what the game is to find.
  void Start(const Action& prepare = {}) {
    Quit();
    Driver::Launch([&] {
      if (!showTutorial) SkipTutorial();
      if (prepare) prepare();
    });
    mLaunched = true;
  }

  /// Runs until the loading page has given way to the table.
  void Launch(const Action& prepare = {}) {
    Start(prepare);
    if (!WaitForTable()) throw std::runtime_error("the table did not come up");
  }

  /// Quits, stays away that long, and launches on the same data.
  void Relaunch(double secondsAway = 0) {
    Quit();
    Skip(secondsAway);
    Launch();
  }

  void Quit() {
    if (std::exchange(mLaunched, false)) {
      Focus(false);
      EXPECT_EQ(Application::Faults(), std::exchange(expectedFaults, 0));
    }
    Driver::Quit();
  }

  /// Ends the run as a kill would: the next launch finds the data folder as it is now. The game goes on from a copy of
  /// it, and what the quit saves goes to the original. Answers the copy.
  std::filesystem::path Kill() {
    const std::filesystem::path copy = mKilled.emplace_back().Path() / "data";
    std::filesystem::copy(settings.dataFolder, copy, std::filesystem::copy_options::recursive);
    Quit();
    settings.dataFolder = copy;
    return copy;
  }

  static GameState State() { return GameState::Read(); }
  std::string Log() const { return captured.Text(); }

  CapturedLog captured;
  TempFolder folder;
  bool showTutorial = false;
  int expectedFaults = 0;

 private:
  bool mLaunched = false;
  /// The data folders that kills left.
  std::list<TempFolder> mKilled;
};

}  // namespace pellora
