/*
 * Reads the command line into the settings, runs the program's body and turns what either throws
 * into an exit status. Flags, settings file and single settings all report mistakes as UsageError,
 * so that RunProgram can tell a user's mistake from a failure of the run.
 */
#include "app/program.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <sstream>

namespace pellora {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

glm::ivec2 ParseSize(const std::string& text) {
  /// In pixels.
  constexpr int kShortestSide = 64;
  constexpr int kLongestSide = 8192;
  glm::ivec2 size{0};
  char by = 0;
  std::istringstream in(text);
  // The end must be reached too: "540x960" passes, while "540x960p" leaves a character unread and
  // is refused.
  const bool read = in >> size.x >> by >> size.y && by == 'x' && in.eof();
  if (!read || std::min(size.x, size.y) < kShortestSide || std::max(size.x, size.y) > kLongestSide) {
    throw UsageError(fmt::format("--size takes WxH, as in 540x960, each from {} to {}", kShortestSide, kLongestSide));
  }
  return size;
}

void ReadFlags(CLI::App& flags, int argc, char** argv, Settings& settings) {
  std::string folder, size, file;
  std::vector<std::string> assignments;
  const auto* folderFlag = flags.add_option("--data", folder, "The folder of the saved game")->type_name("DIR");
  const auto* sizeFlag = flags.add_option("--size", size, "The size of the picture in pixels")->type_name("WxH");
  const auto* fileFlag = flags.add_option("--config", file, "A file of KEY=VALUE lines")->type_name("FILE");
  // One value for each --set; a further word after it counts as stray and is not taken for another
  // assignment.
  flags.add_option("--set", assignments, "Change a setting")->type_name("KEY=VALUE")->allow_extra_args(false);
  flags.footer(Settings::Help());
  // The parser's own complaint about a stray argument would repeat it whole, and it may hold a secret.
  flags.allow_extras();
  flags.parse(argc, argv);
  for (const std::string& stray : flags.remaining()) {
    // Cut at the "=", since what follows may be a secret: "--key=abc" is reported as "--key".
    if (stray.starts_with('-')) throw UsageError("unknown flag " + stray.substr(0, stray.find('=')));
  }
  if (flags.remaining_size() > 0) throw UsageError("unexpected argument; --help lists the flags");

  // An empty folder means the default one, so an empty value given on purpose is refused.
  if (*folderFlag && folder.empty()) throw UsageError("--data needs a folder");
  settings.dataFolder = folder;
  if (*sizeFlag) settings.size = ParseSize(size);
  if (*fileFlag) settings.Read(file);
  // Applied after the file, so that --set wins over the file's line for the same key; among
  // several, the last wins.
  for (const std::string& assignment : assignments) settings.Assign(assignment);
}

}  // namespace

int RunProgram(CLI::App& flags, int argc, char** argv, Settings& settings, const std::function<void()>& run) {
  const auto fail = [&flags](const std::exception& error, int status) {
    std::string line = error.what();
    std::ranges::replace(line, '\n', ' ');
    fmt::print(stderr, "{}: {}\n", flags.get_name(), line);
    return status;
  };
  // A closed socket or a file at its size limit is a failed write, not the end of the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    ReadFlags(flags, argc, argv, settings);
    run();
    return 0;
  } catch (const CLI::Success& help) {
    // Caught ahead of ParseError, which is its base class, so that --help prints its text and is
    // not reported as a mistake.
    return flags.exit(help);
  } catch (const CLI::ParseError& error) {
    return fail(error, kExitUsage);
  } catch (const UsageError& error) {
    return fail(error, kExitUsage);
  } catch (const std::exception& error) {
    return fail(error, kExitFailure);
  }
}

}  // namespace pellora
