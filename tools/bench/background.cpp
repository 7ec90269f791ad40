#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/game.h"
#include "bench/measure.h"
#include "bench/scenes.h"
#include "drive/temp_folder.h"
#include "engine/gfx/display.h"

namespace pellora::bench {
namespace {

using namespace std::chrono_literals;

/// The game plays this long before it leaves for the background, and rests there this long before it is measured.
constexpr auto kPlayed = 5s;
constexpr auto kSettled = 2s;
constexpr auto kMeasured = 20s;

/// Of every thread of the process, in milliseconds.
double ProcessorMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto milliseconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
  };
  return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

void PushWindowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(id);
  SDL_PushEvent(&event);
}

}  // namespace

void MeasureBackground(Figures& figures) {
  // The real window and its loop, on a display that shows nothing.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const TempFolder folder;
  Settings settings;
  settings.dataFolder = folder.Path();
  Window window("Pellora", {540, 960});
  const CalendarClock clock;
  Game game(settings, {.screenSize = window.PictureSize()}, clock, [](const std::string&) { return false; });
  game.Start();

  double share = 0;
  std::thread watcher([&share] {
    std::this_thread::sleep_for(kPlayed);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    std::this_thread::sleep_for(kSettled);
    const double spent = ProcessorMilliseconds();
    const auto watch = Stopwatch::Real();
    std::this_thread::sleep_for(kMeasured);
    share = (ProcessorMilliseconds() - spent) / watch.Milliseconds();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  window.Run(game.engine());
  watcher.join();
  figures["background_cpu_percent"] = share * 100;
}

}  // namespace pellora::bench
