/*
 * Plays one game for two hours of game time and records the resident memory after 10, 60 and 120
 * minutes, so that growth shows. Play taps and waits in simulated frames, and the same game and
 * random source carry on between the readings.
 */
#include <nlohmann/json.hpp>

#include "bench/fresh_game.h"
#include "bench/measure.h"
#include "bench/scenes.h"
#include "drive/game_state.h"
#include "engine/core/random.h"

namespace pellora::bench {
namespace {

constexpr int kPieces = 170;
constexpr double kSecondsBetweenTaps = 0.5;
constexpr int kTapsBetweenPictures = 10;
// Has to agree with kSecondsBetweenTaps: 120 taps of 0.5 s make the minute.
constexpr int kTapsPerMinute = 120;

/// Taps the table, or some button of a dialog that covers it, and draws now and then.
void Play(Driver& driver, RandomSource& random, int minutes) {
  for (int tap = 0; tap < minutes * kTapsPerMinute; ++tap) {
    FreshGame::TopUp(kPieces);
    const GameState state = GameState::Read();
    if (state.dialogs.empty() || state.buttons.empty()) {
      driver.Tap({random.Range(0.3f, 0.7f), 0.5f});
    } else {
      driver.Click(state.buttons[random.Range(0, static_cast<int>(state.buttons.size()))]);
    }
    driver.Wait(kSecondsBetweenTaps);
    // Without focus the next Tap or Click would throw.
    if (!driver.game().engine().HasFocus()) driver.Focus(true);
    if (tap % kTapsBetweenPictures == 0) driver.Display().Draw();
  }
}

}  // namespace

void MeasureMemory(Figures& figures) {
  FreshGame game;
  game.OpenTable();
  RandomSource random;
  int played = 0;
  for (const int minute : {10, 60, 120}) {
    // Plays only the minutes still lacking: 10, then 50, then 60.
    Play(game.driver, random, minute - std::exchange(played, minute));
    figures["minute_" + std::to_string(minute) + "_mb"] = ResidentMegabytes();
  }
  figures["peak_mb"] = PeakMegabytes();
  FreshGame::RequireNoFaults();
}

}  // namespace pellora::bench
