/*
 * Runs the chosen benchmark scenes one after another and prints a line of JSON for each that
 * succeeds. The command line picks names out of kScenes, and each name is run in a forked child,
 * where Print calls the scene's function and writes the figures. The child answers the parent with
 * its exit status alone, and main folds those into its own. The seed is parsed before the first
 * fork, so every child inherits it.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bench/fresh_game.h"
#include "bench/scenes.h"
#include "engine/core/log.h"

namespace pellora::bench {
namespace {

struct NamedScene {
  std::string name;
  void (*measure)(Figures&);
  /// It takes minutes, so it runs only when it is named.
  bool slow = false;
};

// In a pile scene the numbers are the pieces on the table and the coins dropped per second.
const NamedScene kScenes[] = {
    {"pile150", [](Figures& figures) { MeasurePile(150, 2, figures); }},
    {"pile300", [](Figures& figures) { MeasurePile(300, 15, figures); }},
    {"pile450", [](Figures& figures) { MeasurePile(450, 35, figures); }},
    {"pile600", [](Figures& figures) { MeasurePile(600, 60, figures); }},
    {"draw", MeasureDraw},
    {"start", MeasureStart},
    {"save", MeasureSave},
    {"background", MeasureBackground},
    {"host", MeasureHost},
    {"memory", MeasureMemory, true},
};

bool Print(const NamedScene& scene) {
  constexpr double kPrintedParts = 1e4;
  Figures figures = {{"scene", scene.name}};
  log::Redirect([](std::string_view) {});
  try {
    scene.measure(figures);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "pellora-bench: {}: {}\n", scene.name, failure.what());
    return false;
  }
  // Only the top level is rounded, to four decimals: 16.666667 becomes 16.6667. Numbers inside a
  // nested object stay as the scene wrote them.
  for (Figures& figure : figures) {
    if (figure.is_number_float()) figure = std::round(figure.get<double>() * kPrintedParts) / kPrintedParts;
  }
  // The flush is needed, since the child leaves by _exit, which writes out no buffers. A failed
  // write counts as a failed scene.
  return static_cast<bool>(std::cout << figures.dump() << std::endl);
}

/// So that every scene starts cold, and its peak of memory is its own.
bool PrintInOwnProcess(const NamedScene& scene) {
  const pid_t child = fork();
  if (child == 0) _exit(Print(scene) ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  // The failed fork is tested first, because waitpid(-1) would wait for any child. A child killed
  // by a signal has no exit status, so it is reported here.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    fmt::print(stderr, "pellora-bench: {}: it did not run to its end\n", scene.name);
    return false;
  }
  return WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace
}  // namespace pellora::bench

int main(int argc, char** argv) {
  using namespace pellora::bench;

  constexpr int kUsageStatus = 2;
  std::vector<std::string> known, chosen;
  for (const NamedScene& scene : kScenes) {
    known.push_back(scene.name);
    if (!scene.slow) chosen.push_back(scene.name);
  }
  CLI::App flags("Measures Pellora and prints one JSON line for each scene.", "pellora-bench");
  flags.add_option("SCENE", chosen, "Without any, all but memory")->check(CLI::IsMember(known));
  flags.add_option("--seed", FreshGame::seed, "The seed of the game's random draws")->type_name("N");
  // CLI::Success, which a request for help throws, derives from ParseError, so it has to be caught
  // first.
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return flags.exit(help);
  } catch (const CLI::ParseError& mistake) {
    fmt::print(stderr, "pellora-bench: {}\n", mistake.what());
    return kUsageStatus;
  }

  bool sound = true;
  // A failure does not stop the scenes after it. The lookup finds every name, as IsMember has let
  // only known ones through.
  for (const std::string& name : chosen)
    sound &= PrintInOwnProcess(*std::ranges::find(kScenes, name, &NamedScene::name));
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
