#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <nlohmann/json.hpp>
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

/// Of real time, from the start of the process. The early kills land in the launch. A game that makes for a worst
/// moment is given long enough to come to the slowest, the fever's summary a minute into a fever.
constexpr int kLongestLifeMs = 1500;
constexpr int kLongestLifeAtMomentsMs = 120'000;
/// Simulated seconds for which a game waits for its moment, after which it plays at random.
constexpr double kLongestWaitForMoment = 90;
/// Simulated seconds within which a relaunched game credits what the host hands over again: its login, and the
/// offerwall's collection after it.
constexpr double kLongestWaitForCredit = 60;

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

struct Plan {
  int kills = 200;
  uint64_t seed = 1;
  std::vector<std::string> aims;
  bool keepGoing = false;
};

/// The moment that this process kills itself in; empty for none.
std::string_view gAim;

void KillIn(std::string_view moment) {
  Journal::Shared().NoteKill(moment);
  raise(SIGKILL);
}

/// A game that takes up the data and the clock where the last one left them, and keeps the journal.
struct Player {
  Player(const Settings& settings, uint64_t seed)
      : driver(std::max(Journal::Shared().Last().unixNow, Driver::kDefaultNow)), monkey(driver, seed) {
    driver.settings = settings;
    const std::span<const monkey::SeenHold> stored = Journal::Shared().Holds();
    monkey.holdsSeen.assign(stored.begin(), stored.end());
    monkey.afterFrame = [this] {
      if (savesEveryFrame && TableIsUp()) SaveMoment::Now();
      Journal::Shared().NoteFrameEnd(driver.UnixNow(), fs::exists(board_file::Path()));
      if (gAim.empty() || std::ranges::count(monkey::MomentsNow(), gAim) == 0) return;
      // A moment of one frame is taken when it comes; one that lasts, at any of its frames. The loading page lasts.
      const int oneIn = monkey::IsHostMoment(gAim) ? 1 : gAim == "loading page" ? kOneIn / 2 : kOneIn;
      if (random.Range(0, oneIn) == 0) KillIn(gAim);
    };
  }

  /// Makes for the moment, then waits for it in frames, tapping now and then so that money flies.
  void MakeFor(std::string_view moment) {
    if (moment.empty() || moment == "loading page") return;
    try {
      monkey.ReturnToTable();
      if (moment.starts_with("offer")) {
        SaveMoment::Now();
        Journal::Shared().NoteOffer(true, PUtils::GetStarNumber() - PUtils::GetChipGot(),
                                    monkey::HostTables::Read(driver.settings.dataFolder).PaidOfferChips());
      }
      monkey::Approach(driver, moment, random);
    } catch (const std::runtime_error& covered) {
      fmt::print(stderr, "no way to {}: {}\n", moment, covered.what());
      return;
    }
    for (double waited = 0; waited < kLongestWaitForMoment && driver.Running(); waited += Driver::kFrameSeconds) {
      if (moment == "flight" && driver.CanClick("TapArea") && random.Range(0, 15) == 0) driver.Tap({0.5f, 0.5f});
      driver.Frame();
    }
  }

  Driver driver;
  monkey::Monkey monkey;
  /// Makes it likely that the kill lands in the middle of a save.
  bool savesEveryFrame = false;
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

/// What the host counts as crossed to it is in the store that the relaunch found: every application has its hold (or
/// had it, and was settled), every reward handed over is booked or still claimed. After a kill aimed at an offerwall
/// reward, in which nothing else was won or spent, the rewards that the host handed over in that life and that the
/// store no longer claims are in the saved balance too.
void CheckHost(const Settings& settings) {
  std::vector<monkey::SeenHold> holds(Journal::Shared().Holds().begin(), Journal::Shared().Holds().end());
  if (const auto stored = monkey::StoredHold()) holds.push_back(*stored);
  const monkey::HostTables host = monkey::HostTables::Read(settings.dataFolder);
  const monkey::StoreLedger store = monkey::StoreLedger::Read();
  monkey::CheckHostAgainstStore(host, holds, store);
  const Journal::Entry& offer = Journal::Shared().Last();
  if (!offer.offerLeft) return;
  // What the store still claims is handed over again, and credited then.
  const int64_t handedOver = host.PaidOfferChips(store.claimedOffers) - offer.paidOfferChipsAtOffer;
  const int64_t unearned = PUtils::GetStarNumber() - PUtils::GetChipGot();
  if (handedOver > 0 && unearned < offer.unearnedAtOffer + handedOver) {
    throw std::runtime_error(
        fmt::format("the host handed over {} chips of offerwall rewards, but the saved balance "
                    "holds {} chips beyond what was won, where it held {} before",
                    handedOver, unearned, offer.unearnedAtOffer));
  }
}

void CheckRelaunch(const Settings& settings) {
  const Journal::Entry promised = Journal::Shared().Last();
  Player player(settings, 1);
  player.monkey.Launch([&] {
    CheckBalances(promised);
    if (promised.boardSaved) CheckBoard();
    CheckHost(settings);
  });
  for (const auto& file : fs::recursive_directory_iterator(settings.dataFolder)) {
    if (file.path().extension() == ".damaged") throw std::runtime_error(file.path().string() + " was set aside");
  }
  const auto stillClaimed = [&] {
    return monkey::StillClaimed(monkey::HostTables::Read(settings.dataFolder), monkey::StoreLedger::Read());
  };
  if (stillClaimed() && !player.driver.WaitUntil([&] { return !stillClaimed(); }, kLongestWaitForCredit)) {
    throw std::runtime_error(fmt::format(
        "the store claims a reward or prize that the host counts as handed over, and {} s after the relaunch "
        "the game has not credited it",
        kLongestWaitForCredit));
  }
}

void Run(const Plan& plan, const Settings& settings) {
  const int kills = plan.kills;
  const uint64_t seed = plan.seed;
  std::vector<std::string> aims = plan.aims;
  RandomSource random(seed);
  std::map<std::string, int> killedIn, aimedAt, failedIn;
  for (const std::string_view moment : monkey::kMoments)
    killedIn[std::string(moment)] = aimedAt[std::string(moment)] = 0;
  killedIn["missed"] = killedIn["outside"] = 0;
  if (aims.empty()) aims.assign(std::begin(monkey::kMoments), std::end(monkey::kMoments));
  size_t aimed = 0;
  for (int round = 1; round <= kills; ++round) {
    // Two rounds of three make for a moment, each in turn; the third is killed from outside at a random time.
    const std::string aim = round % 3 != 0 ? aims[aimed++ % aims.size()] : "";
    if (!aim.empty()) ++aimedAt[aim];
    // Here, since a kill may come before the game's first line.
    Journal::Shared().NoteKill({});
    Journal::Shared().NoteOffer(false);
    const pid_t game = Fork([&] {
      Player player(settings, seed + round);
      player.savesEveryFrame = round % 2 == 0;
      player.random = RandomSource(seed + round);
      gAim = aim;
      monkey::OnHostLeaves([](std::string_view moment) {
        if (moment == gAim) KillIn(moment);
      });
      player.monkey.Launch();
      player.MakeFor(aim);
      // A game that did not come to its moment says so by the name of its kill.
      if (!aim.empty()) KillIn("missed");
      // An orphan must not play for ever.
      for (const pid_t parent = getppid(); getppid() == parent;) player.monkey.Step();
    });
    const int life = aim.empty() ? random.Range(0, kLongestLifeMs) : kLongestLifeAtMomentsMs;
    constexpr int kPollMs = 10;
    int status = 0;
    pid_t ended = 0;
    for (int waited = 0; waited < life && (ended = waitpid(game, &status, WNOHANG)) == 0; waited += kPollMs) {
      std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    if (ended == 0) {
      kill(game, SIGKILL);
      status = StatusOf(game);
    }
    const auto startAnew = [&](const std::string& why) {
      // The line above said why. The install starts anew, since what went wrong stays wrong at every later relaunch.
      fmt::print(stderr, "kill {} {}; a new install goes on\n", round, why);
      fs::remove_all(settings.dataFolder);
      Journal::Shared().Forget();
    };
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
      // The monkey's own checks failed in its play.
      if (!plan.keepGoing) throw std::runtime_error(fmt::format("the game broke before kill {}", round));
      ++failedIn["in play"];
      startAnew("did not come: the game failed in play");
      continue;
    }
    std::string moment = Journal::Shared().Last().killedIn;
    if (moment.empty()) moment = "outside";
    ++killedIn[moment];
    if (StatusOf(Fork([&] { CheckRelaunch(settings); })) == 0) continue;
    if (!plan.keepGoing) throw std::runtime_error(fmt::format("the relaunch after kill {} failed", round));
    ++failedIn[moment];
    startAnew(fmt::format("in {}: the relaunch failed", moment));
  }
  nlohmann::ordered_json report = {{"kills", kills},
                                   {"last", Journal::Shared().Last().flushed.Text()},
                                   {"killed_in", killedIn},
                                   {"aimed_at", aimedAt}};
  if (plan.keepGoing) report["failed_after"] = failedIn;
  fmt::print("{}\n", report.dump());
}

}  // namespace
}  // namespace pellora::killing
int main(int argc, char** argv) {
  using namespace pellora;

  killing::Plan plan;
  CLI::App flags("Kills one install of Pellora at random moments of play, and checks each relaunch.", "pellora-kill");
  flags.add_option("--kills", plan.kills, "How many times")->type_name("N");
  flags.add_option("--seed", plan.seed, "The seed of the play and of the delays")->type_name("N");
  flags.add_option("--aim", plan.aims, "Make for this moment only; may be given again. All of them by default")
      ->type_name("MOMENT")
      ->check(CLI::IsMember(std::vector<std::string>(std::begin(monkey::kMoments), std::end(monkey::kMoments))));
  flags.add_flag("--keep-going", plan.keepGoing,
                 "After a failed relaunch, count it, start a new install and go on, instead of stopping");
  // The footer lists the settings.
  flags.description(flags.get_description() + R"(

Two kills of three make for a worst moment, each in turn: the game drives itself there (a spin that
draws 1-1-1 for a long push and a tower, a jackpot or a big win, a full fever bar, the gift card's
cash-out form, an offerwall reward left with the host, an arena prize claimed with no rivals) and kills
itself in it: at a random frame of a moment that lasts, on the host's own thread as the host commits an
application or marks a reward or prize paid ("... leaves"), in the frame whose answer lands ("... answer").
The third is killed from outside at a random time within 1.5 s of its start.
Each relaunch checks, before the game's code runs: the balances and lifetime totals of the last flush;
that the board file is the one whose digest that flush stored; that every cash-out application in the
host's table had its hold reach the store; that the offerwall rewards that the host counts as paid are
booked in the store or still claimed there, and no more than it was told of booked; that an arena prize
the host counts as paid is booked or still claimed; after a kill aimed at an offerwall reward, that the
chips the host handed over and the store no longer claims are in the saved balance. Then, that what the
store still claims is credited within 60 simulated seconds of the relaunched game.
It prints one JSON line at the end:
  kills         how many
  last          the balances of the last flush
  killed_in     kills by the moment they came in; "missed": made for a moment and did not come to it
                in 90 simulated seconds; "outside": killed from outside, at no moment in particular
  aimed_at      how often each moment was made for
  failed_after  with --keep-going: failed relaunches, by the moment of the kill before them, and "in play":
                games whose own checks failed before their kill (a quit and relaunch of the monkey's)
A failed check ends the run with status 1 and one line that says what does not hold; with --keep-going,
that line and "kill N in MOMENT: the relaunch failed", and the run goes on with a new install.
Example: build/pellora-kill --kills 100 --seed 11 --set local.interstitial_fill=false)");

  Settings settings;
  return RunProgram(flags, argc, argv, settings, [&] {
    const TempFolder folder;
    if (settings.dataFolder.empty()) settings.dataFolder = folder.Path();
    killing::Journal::Shared();
    monkey::WatchHost();
    killing::Run(plan, settings);
  });
}
