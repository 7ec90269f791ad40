/*
 * Reads the flags into settings, then makes window, clock and game in that order, so that they go
 * in reverse and the clock outlives the game.
 */
#include <random>

#include "app/game.h"
#include "app/program.h"
#include "content/kit/kit.h"
#include "engine/core/open_address.h"
#include "engine/gfx/display.h"

int main(int argc, char** argv) {
  using namespace pellora;

  CLI::App flags("Pellora, a coin-pusher arcade game.", "pellora");
  Settings settings;
  // Set before the flags are read, so that a `language` setting replaces it.
  settings.config.language = SystemLanguage();
  return RunProgram(flags, argc, argv, settings, [&settings] {
    Window window("Pellora", settings.size);
    const CalendarClock clock;
    Game game(settings, {.screenSize = window.PictureSize(), .seed = std::random_device()(), .sound = true}, clock,
              OpenAddress);
    window.SetIcon(kit::IconSprite(kit::Icon::Chip));
    game.Start();
    window.Run(game.engine());
  });
}
