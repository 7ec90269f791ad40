#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <thread>

#include "app/program.h"
#include "board/board_file.h"
#include "board/save_moment.h"
#include "drive/temp_folder.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/putils.h"
#include "foundation/tools.h"
#include "kill/journal.h"
#include "monkey/moments.h"
#include "monkey/monkey.h"

namespace pellora::killing {
namespace {

namespace fs = std::filesystem;

/// Of real time, from the start of the process. The early kills land in the launch. A game that kills itself at a worst
/// moment is given longer to come to one.
constexpr int kLongestLifeMs = 1500;
constexpr int kLongestLifeAtMomentsMs = 5000;

/// Runs `body` in a process of its own, which ends with status 1 after a line when it throws.
pid_t Fork(const Action& body) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child > 0) return child;
  try {
    log::Redirect([](std::string_view) {});
    Journal::WatchFlushes();
    body();
    _exit(0);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    _exit(1);
  }
}

int StatusOf(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

/// A game that takes up the data and the clock where the last one left them, and keeps the journal.
struct Player {
  Player(const Settings& settings, uint64_t seed)
      : driver(std::max(Journal::Shared().Last().unixNow, Driver::kDefaultNow)), monkey(driver, seed) {
    driver.settings = settings;
    monkey.afterFrame = [this] {
      if (savesEveryFrame && TableIsUp()) SaveMoment::Now();
      Journal::Shared().NoteFrameEnd(driver.UnixNow(), fs::exists(board_file::Path()));
      if (!killsAtWorstMoments) return;
      const std::string_view moment = monkey::WorstMoment();
      // The loading page lasts, and every launch has one.
      const int oneIn = moment == "loading page" ? 15 * kOneIn : kOneIn;
      if (!moment.empty() && random.Range(0, oneIn) == 0) {
        Journal::Shared().NoteKill(moment);
        raise(SIGKILL);
      }
    };
  }

  Driver driver;
  monkey::Monkey monkey;
  /// Makes it likely that the kill lands in the middle of a save.
  bool savesEveryFrame = false;
  /// Kills itself at one of the worst moments for what was won, one frame in kOneIn of them.
  bool killsAtWorstMoments = false;
  static constexpr int kOneIn = 20;
  RandomSource random{1};
};

void CheckBalances(const Journal::Entry& promised) {
  const Balances found = Balances::Read();
  if (found == promised.flushed || found == promised.flushing) return;
  throw std::runtime_error(fmt::format("found {}, but flushed {}", found.Text(), promised.flushed.Text()));
}

/// The board that the launch is to load belongs with the balances: the stored settings hold its digest.
void CheckBoard() {
  const auto bytes = SaveMoment::ReadBoard();
  const auto payload = bytes ? Tools::UnGZip(*bytes) : std::nullopt;
  if (!payload) throw std::runtime_error("the board file is missing or cut short");
  board_file::Check(DataStream(*payload, true));
  if (PUtils::MD5Encrypt(*bytes) != Prefs::GetString("BOARD_DIGEST")) {
    throw std::runtime_error("the board file is not the one that was saved with the balances");
  }
}

void CheckRelaunch(const Settings& settings) {
  const Journal::Entry promised = Journal::Shared().Last();
  Player player(settings, 1);
  player.monkey.Launch([&] {
    CheckBalances(promised);
    if (promised.boardSaved) CheckBoard();
  });
  for (const auto& file : fs::recursive_directory_iterator(settings.dataFolder)) {
    if (file.path().extension() == ".damaged") throw std::runtime_error(file.path().string() + " was set aside");
  }
}

void Run(int kills, uint64_t seed, const Settings& settings) {
  RandomSource random(seed);
  std::map<std::string, int> moments;
  for (int round = 1; round <= kills; ++round) {
    const pid_t game = Fork([&] {
      Player player(settings, seed + round);
      player.savesEveryFrame = round % 2 == 0;
      player.killsAtWorstMoments = round % 3 != 0;
      player.random = RandomSource(seed + round);
      Journal::Shared().NoteKill({});
      player.monkey.Launch();
      // An orphan must not play for ever.
      for (const pid_t parent = getppid(); getppid() == parent;) player.monkey.Step();
    });
    const int longest = round % 3 != 0 ? kLongestLifeAtMomentsMs : kLongestLifeMs;
    std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, longest)));
    kill(game, SIGKILL);
    if (const int status = StatusOf(game); !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
      throw std::runtime_error(fmt::format("the game broke before kill {}", round));
    }
    ++moments[std::string(Journal::Shared().Last().killedIn)];
    if (StatusOf(Fork([&] { CheckRelaunch(settings); })) != 0) {
      throw std::runtime_error(fmt::format("the relaunch after kill {} failed", round));
    }
  }
  fmt::print("{} kills, and each relaunch found its board and its balances; the last: {}\n", kills,
             Journal::Shared().Last().flushed.Text());
  moments.erase("");
  fmt::print("killed in: {}\n", fmt::join(moments, ", "));
}

}  // namespace
}  // namespace pellora::killing

int main(int argc, char** argv) {
  using namespace pellora;

  int kills = 200;
  uint64_t seed = 1;
  CLI::App flags("Kills one install of Pellora at random moments of play, and checks each relaunch.", "pellora-kill");
  flags.add_option("--kills", kills, "How many times")->type_name("N");
  flags.add_option("--seed", seed, "The seed of the play and of the delays")->type_name("N");

  Settings settings;
  return RunProgram(flags, argc, argv, settings, [&] {
    const TempFolder folder;
    if (settings.dataFolder.empty()) settings.dataFolder = folder.Path();
    killing::Journal::Shared();
    killing::Run(kills, seed, settings);
  });
}
