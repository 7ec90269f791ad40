#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "bench/fresh_game.h"
#include "bench/measure.h"
#include "bench/scenes.h"

namespace pellora::bench {
namespace {

constexpr double kGiveUpSeconds = 30;

/// Launches the game and runs it as its window would, in real time and drawing every frame, until the table shows.
double SecondsToTable(Driver& driver) {
  const auto watch = Stopwatch::Real();
  const auto elapsed = [&watch] { return watch.Milliseconds() / 1000; };
  driver.Launch();
  for (double frameBegan = elapsed(); frameBegan < kGiveUpSeconds;) {
    driver.Display().Draw();
    if (TableIsUp()) return elapsed();
    std::this_thread::sleep_for(std::chrono::duration<double>(frameBegan + Driver::kFrameSeconds - elapsed()));
    const double previous = std::exchange(frameBegan, elapsed());
    driver.game().engine().Frame(frameBegan - previous);
  }
  throw std::runtime_error("the table did not come up");
}

}  // namespace

void MeasureStart(Figures& figures) {
  FreshGame game;
  figures["playable_s"] = SecondsToTable(game.driver);
  figures["peak_mb"] = PeakMegabytes();
  FreshGame::RequireNoFaults();
}

}  // namespace pellora::bench
