/*
 * Reads the command line, sets up a Driver, and either writes the gallery or launches the game
 * once and feeds it commands from a file or standard input. The gallery needs no launch here, as
 * each picture makes its own.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/program.h"
#include "drive/gallery.h"
#include "drive/script.h"

int main(int argc, char** argv) {
  using namespace pellora;

  /// The last second of the year 9999.
  constexpr int64_t kLatestTime = 253402300799;
  uint64_t seed = 1;
  auto now = static_cast<int64_t>(Driver::kDefaultNow);
  std::string scriptFile, galleryFolder, only;

  CLI::App flags("Plays Pellora with no display, from a script, on a simulated clock.", "pellora-drive");
  flags.add_option("--seed", seed, "The seed of the random draws")->type_name("N");
  flags.add_option("--now", now, "The date at launch")
      ->type_name("UNIX_SECONDS")
      ->check(CLI::Range(int64_t{0}, kLatestTime).description(""));
  auto* script = flags.add_option("SCRIPT", scriptFile, "The commands, one a line; standard input without it");
  auto* gallery = flags.add_option("--gallery", galleryFolder, "Write a picture of every machine, page and dialog");
  gallery->type_name("DIR")->excludes(script);
  flags.add_option("--only", only, "Only the pictures whose names contain this")->needs(gallery);

  Settings settings;
  return RunProgram(flags, argc, argv, settings, [&] {
    Driver driver(static_cast<double>(now));
    driver.settings = settings;
    driver.seed = seed;
    // The variable need only be set, whatever its value; without it the run is silent.
    driver.sound = std::getenv("SDL_AUDIODRIVER") != nullptr;
    if (*gallery) return gallery::Write(driver, galleryFolder, only);

    std::ifstream file(scriptFile);
    // A directory is tested for by itself, because on some systems it opens as a file and fails
    // only when read.
    if (*script && (!file || std::filesystem::is_directory(scriptFile))) throw UsageError("cannot read the script");
    // Comes before the launch, so that a signal is heeded from the first frame on.
    Driver::QuitOnSignals();
    driver.Launch();
    RunScript(driver, *script ? file : std::cin, std::cout);
  });
}
