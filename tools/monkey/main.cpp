#include <fmt/format.h>
#include <malloc.h>

#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>

#include "app/program.h"
#include "bench/measure.h"
#include "drive/temp_folder.h"
#include "engine/core/log.h"
#include "engine/gfx/texture_store.h"
#include "monkey/moments.h"
#include "monkey/monkey.h"

namespace pellora::monkey {
namespace {

constexpr double kMinute = 60;
constexpr int kMinutesBetweenReports = 10;
constexpr int kMovesBetweenPictures = 5;

struct Plan {
  uint64_t seed = 1;
  int minutes = 10;
  bool draw = false;
  bool oneRun = false;
  bool verbose = false;
  std::string picture;
  std::vector<std::string> aims;
};

/// Keeps the latest moves and log lines, to show what led to a failure.
class Account {
 public:
  explicit Account(bool printAll) : mPrintAll(printAll) {
    log::Redirect([this](std::string_view line) { Add(fmt::format("          {}", line)); });
  }
  ~Account() { log::Redirect(nullptr); }

  void Add(std::string line) {
    constexpr size_t kKeptLines = 120;
    const std::scoped_lock lock(mLock);
    if (mPrintAll) return fmt::print(stderr, "{}\n", line);
    mLines.push_back(std::move(line));
    if (mLines.size() > kKeptLines) mLines.pop_front();
  }

  void Print() {
    const std::scoped_lock lock(mLock);
    for (const std::string& line : mLines) fmt::print(stderr, "{}\n", line);
  }

 private:
  const bool mPrintAll;
  std::mutex mLock;
  std::deque<std::string> mLines;
};

void Report(const nlohmann::ordered_json& figures) {
  fmt::print("{}\n", figures.dump());
  std::fflush(stdout);
}

/// Where the resident memory lies: the heap in use and free in it (not all of which is resident), the blocks that the
/// allocator mapped one by one (textures of the software renderer among them), and the textures that the stores hold.
nlohmann::ordered_json MemoryFigures() {
  constexpr double kBytesPerMegabyte = 1 << 20;
  const auto megabytes = [](auto bytes) { return std::lround(static_cast<double>(bytes) / kBytesPerMegabyte); };
  const struct mallinfo2 heap = mallinfo2();
  const TextureStore::Usage textures = TextureStore::InUse();
  return {{"resident_mb", std::lround(bench::ResidentMegabytes())},
          {"heap_mb", megabytes(heap.uordblks)},
          {"free_mb", megabytes(heap.fordblks)},
          {"mapped_mb", megabytes(heap.hblkhd)},
          {"textures", textures.textures},
          {"texture_mb", megabytes(textures.bytes)},
          {"atlas_side", textures.atlasSide},
          {"pictures", textures.entries}};
}

void Play(Driver& driver, Monkey& monkey, const Plan& plan) {
  monkey.Launch();
  for (int minute = 1, moves = 0; minute <= plan.minutes; ++minute) {
    while (monkey.Seconds() < minute * kMinute) {
      monkey.Step();
      if (plan.draw && ++moves % kMovesBetweenPictures == 0) driver.Display().Draw();
    }
    if (minute % kMinutesBetweenReports != 0 && minute != plan.minutes) continue;
    monkey.ReturnToTable();
    // So that what it tells is what the table's screen holds, as that of a player who draws on does, and not what the
    // dialog of the last picture did. Twice, since a draw lets go of what the frame before it alone used and sizes the
    // atlas for that frame: the first draws the table, the second lets go of the dialog's pictures.
    if (plan.draw) {
      driver.Display().Draw();
      driver.Display().Draw();
    }
    nlohmann::ordered_json figures = {{"minute", minute}};
    figures.update(MemoryFigures());
    Report(figures);
  }
  Report({{"seed", plan.seed}, {"peak_mb", std::lround(bench::PeakMegabytes())}, {"met", monkey.Met()}});
}

void Run(const Plan& plan, const Settings& settings) {
  // First, since a crash leaves no chance to say it.
  Report({{"seed", plan.seed}, {"minutes", plan.minutes}});
  Account account(plan.verbose);
  const TempFolder folder;
  Driver driver;
  driver.settings = settings;
  if (settings.dataFolder.empty()) driver.settings.dataFolder = folder.Path();
  Monkey monkey(driver, plan.seed);
  monkey.relaunches = !plan.oneRun;
  monkey.aims = plan.aims;
  monkey.onMove = [&](const std::string& move) { account.Add(fmt::format("{:9.2f} {}", monkey.Seconds(), move)); };
  try {
    Play(driver, monkey, plan);
  } catch (const std::exception& failure) {
    account.Print();
    if (!plan.picture.empty() && driver.Running()) driver.Shot(plan.picture);
    throw std::runtime_error(fmt::format("seed {}, after {:.2f} s: {}. The same flags replay it; --verbose tells all",
                                         plan.seed, monkey.Seconds(), failure.what()));
  }
}

}  // namespace
}  // namespace pellora::monkey

int main(int argc, char** argv) {
  using namespace pellora;

  monkey::Plan plan;
  CLI::App flags("Plays a new install of Pellora at random, and fails when the game breaks.", "pellora-monkey");
  flags.add_option("--seed", plan.seed, "The same seed and flags give the same play")->type_name("N");
  flags.add_option("--minutes", plan.minutes, "Simulated minutes in the foreground")->type_name("N");
  flags.add_flag("--draw", plan.draw, "Draw a frame every few moves");
  flags.add_flag("--one-run", plan.oneRun, "Never relaunch, as for watching the memory");
  flags.add_flag("--verbose", plan.verbose, "Print every move and the game's log");
  flags.add_option("--aim", plan.aims, "Make for this worst moment only; may be given again. All of them by default")
      ->type_name("MOMENT")
      ->check(CLI::IsMember(std::vector<std::string>(std::begin(monkey::kMoments) + 1, std::end(monkey::kMoments))));
  flags.add_option("--picture", plan.picture, "Write a PNG of the screen on failure")->type_name("FILE");

  // The footer lists the settings.
  flags.description(flags.get_description() + R"(

Now and then it makes for one of the worst moments, each in turn from one that the seed draws (a
flight, a spin, a long push, a tower, a celebration, a fever and its summary, a cash-out application, an
offerwall reward and an arena prize as the host takes them in and as the answer lands), and quits or
goes to the background in it. Every frame it checks that what is won reaches the balance; every
relaunch, that the balances and totals are kept, that every cash-out application in the host's table
has its hold in the store, that every offerwall reward that the host counts as paid is booked in the
store or still claimed there (to be handed over again), and no more than the host was told of, and that
an arena prize the host counts as paid is booked or still claimed.
It prints JSON lines: the seed and minutes first; every 10 minutes the memory; at the end
  peak_mb   the peak resident memory
  met       how often each thing was met: dialogs by name, "launch", "typing", clock changes, and
            "aimed at: MOMENT" (made for it), "left in: MOMENT" (came to it and quit or left there)
A failure ends the run with status 1, the last moves, and the line that says what does not hold.
Example: build/pellora-monkey --seed 3 --minutes 5)");

  Settings settings;
  return RunProgram(flags, argc, argv, settings, [&] {
    monkey::WatchHost();
    monkey::Run(plan, settings);
  });
}
