#include "monkey/monkey.h"

#include "monkey/host_ledger.h"
#include "monkey/moments.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/game_main.h"
#include "drive/game_state.h"
#include "engine/ui/input.h"
#include "foundation/putils.h"
#include "foundation/split.h"
#include "slots/hot_mode.h"
#include "slots/rlx_machine.h"

namespace pellora::monkey {
namespace {

constexpr double kMinute = 60, kHour = 3600, kDay = 24 * kHour;
constexpr char kTable[] = "TapArea";
/// Presses after which the table counts as out of reach.
constexpr int kLongestWayBack = 600;

/// The clocks of this zone go forward on 29 March 2026 and back on 25 October, both at 01:00 UTC.
constexpr char kTimeZone[] = "Europe/Berlin";
constexpr double kClockChanges[] = {1774746000, 1792890000};

/// The verification code of a text message that shows, or nothing.
std::string CodeOnScreen() {
  constexpr size_t kCodeLength = 6;
  for (const std::string& text : GameState::Read().texts) {
    for (const std::string& word : SplitText(text, " ")) {
      if (word.size() == kCodeLength && word.find_first_not_of("0123456789") == word.npos) return word;
    }
  }
  return {};
}

/// What a quit must keep whole: the balances and what was ever won.
struct Kept {
  static Kept Read() {
    return {PUtils::GetStarNumber(), PUtils::GetChipGot(), PUtils::GetUSDNumber(), PUtils::GetUSDNumberTotal()};
  }
  std::string Text() const {
    return fmt::format("{} chips of {} won and {:.2f} dollars of {:.2f} won", chips, chipsWon, dollars, dollarsWon);
  }
  bool operator==(const Kept&) const = default;

  int chips, chipsWon;
  float dollars, dollarsWon;
};

}  // namespace

Monkey::Monkey(Driver& driver, uint64_t seed) : mDriver(driver), mRandom(seed) {
  driver.timeZone = kTimeZone;
  driver.afterFrame = [this] { OnFrame(); };
}

Monkey::~Monkey() { mDriver.afterFrame = nullptr; }

void Monkey::Launch(const Action& prepare) {
  mDriver.seed = mRandom.Range(0, std::numeric_limits<int>::max());
  mWatch = Watch();
  mDriver.Launch(prepare);
  ++mMet["launch"];
  if (!mDriver.WaitForTable()) throw std::runtime_error("the table did not come up");
}

void Monkey::Step() {
  struct Move {
    void (Monkey::*make)();
    // Its weight while the table can be tapped, and while something covers it.
    int atTable, covered;
  };
  static constexpr Move kMoves[] = {
      {&Monkey::PlayTable, 300, 0},      {&Monkey::PressButton, 350, 700},
      {&Monkey::TapAnywhere, 80, 100},   {&Monkey::DragAnywhere, 30, 90},
      {&Monkey::LeaveAndReturn, 25, 15}, {&Monkey::JumpClock, 15, 8},
      {&Monkey::Relaunch, 6, 2},         {&Monkey::GetLucky, 60, 4},
      {&Monkey::UpsetHost, 10, 4},       {&Monkey::LeaveAtAWorstMoment, 45, 10},
  };
  if (!mDriver.Running()) return Launch();
  if (Input::WantsText() && !OneIn(4)) TypeSomething();

  const auto weight = mDriver.CanClick(kTable) ? &Move::atTable : &Move::covered;
  int total = 0;
  for (const Move& move : kMoves) total += move.*weight;
  int drawn = mRandom.Range(0, total);
  const Move* move = kMoves;
  while ((drawn -= move->*weight) >= 0) ++move;
  (this->*move->make)();
  // Now and then the next move comes while things are still opening or closing.
  mDriver.Wait(OneIn(4) ? mRandom.Range(0.0f, 0.1f) : mRandom.Range(0.3f, 1.0f));
  if (mDriver.Running()) NoteWhatShows();
}

void Monkey::ReturnToTable() {
  for (int presses = 0; mDriver.Running() && !mDriver.CanClick(kTable); ++presses) {
    if (presses == kLongestWayBack) throw std::runtime_error("no button leads back to the table");
    PressButton();
    mDriver.Wait(0.5);
  }
}

void Monkey::PlayTable() {
  for (int taps = mRandom.Range(1, 30); taps > 0 && mDriver.CanClick(kTable); --taps) {
    Tap({mRandom.Range(0.2f, 0.8f), 0.5f});
    mDriver.Wait(mRandom.Range(0.05f, 0.4f));
  }
}

void Monkey::PressButton() {
  const std::vector<Input::Target> targets = Input::Targets();
  if (targets.empty()) return;
  // The less worn of two, which leads into the far corners sooner.
  const Input::Target *target = &AnyOf(targets), *other = &AnyOf(targets);
  if (mPresses[other->control->node().Path()] < mPresses[target->control->node().Path()]) target = other;
  const std::string path = target->control->node().Path();
  ++mPresses[path];
  Tell("click " + path);
  for (int presses = OneIn(8) ? 2 : 1; presses > 0; --presses) {
    Input::Press(target->point);
    Input::Release(target->point);
    mDriver.Frame();
  }
}

void Monkey::TapAnywhere() { Tap(AnyPoint()); }

void Monkey::DragAnywhere() {
  const Vec2 from = AnyPoint(), to = AnyPoint();
  const float seconds = mRandom.Range(0.0f, 0.6f);
  Tell(fmt::format("drag {:.3f} {:.3f} {:.3f} {:.3f} {:.2f}", from.x, from.y, to.x, to.y, seconds));
  mDriver.Drag(from, to, seconds);
}

void Monkey::TypeSomething() {
  static const std::string kTexts[] = {"ada@mail.example",   "5550100123",      "123456",
                                       "&a=%zz+\"{0}",       "<color=#FF0000>", "ünï 日本 🍒\xff\xc3",
                                       std::string(300, 'W')};
  // Mostly in place of what the field holds, and mostly an address, so that two fields come to agree.
  constexpr int kLongestField = 300;
  for (int left = OneIn(5) ? 0 : kLongestField; left > 0; --left) Input::Strike(Input::Key::Backspace);
  std::string text = OneIn(2) ? kTexts[0] : AnyOf(kTexts);
  if (const std::string code = CodeOnScreen(); !code.empty() && !OneIn(4)) text = code;
  Tell("type " + text);
  ++mMet["typing"];
  mDriver.Type(text);
}

void Monkey::LeaveAtAWorstMoment() {
  constexpr double kLongestWait = 90;
  if (aims.empty()) {
    // Each in turn, from one that the seed draws, but the loading page, which every relaunch passes.
    aims.assign(std::begin(kMoments) + 1, std::end(kMoments));
    std::rotate(aims.begin(), aims.begin() + mRandom.Range(0, static_cast<int>(aims.size())), aims.end());
  }
  const std::string aim = aims[mAims++ % aims.size()];
  ++mMet[fmt::format("aimed at: {}", aim)];
  Tell(fmt::format("aim at: {}", aim));
  try {
    if (aim.starts_with("cash-out") || aim.starts_with("offer")) ReturnToTable();
    Approach(mDriver, aim, mRandom);
  } catch (const std::runtime_error& covered) {
    Tell(fmt::format("no way to {}: {}", aim, covered.what()));
  }
  const auto holds = [&] { return std::ranges::count(MomentsNow(), aim) > 0; };
  for (double waited = 0; !holds() && waited < kLongestWait && mDriver.Running(); waited += Driver::kFrameSeconds) {
    if (aim == "flight" && mDriver.CanClick(kTable) && OneIn(15)) Tap({mRandom.Range(0.2f, 0.8f), 0.5f});
    mDriver.Frame();
  }
  if (!holds() || !mDriver.Running()) return;
  ++mMet[fmt::format("left in: {}", aim)];
  if (relaunches && OneIn(2)) {
    QuitAndLaunch();
  } else {
    LeaveAndReturn();
  }
}

void Monkey::LeaveAndReturn() {
  Tell("focus off");
  mDriver.Focus(false);
  mDriver.Wait(mRandom.Range(0.0f, 30.0f));
  if (OneIn(2)) JumpClock();
  Tell("focus on");
  mDriver.Focus(true);
}

void Monkey::JumpClock() {
  static constexpr double kSpans[] = {kMinute, kHour, kDay, 3 * kDay, -kMinute, -kHour, -3 * kDay};
  const bool toChange = OneIn(6);
  // To just before a change of the clocks, so that play runs over it.
  const double seconds = toChange ? AnyOf(kClockChanges) - mDriver.UnixNow() - 5 : AnyOf(kSpans);
  ++mMet[toChange ? "daylight-saving change" : seconds < 0 ? "clock set back" : "clock set forward"];
  Tell(fmt::format("skip {:.0f}", seconds));
  mDriver.Skip(seconds);
}

void Monkey::Relaunch() {
  if (!relaunches) return;
  // A launch would also free a player who is trapped, so the way back is usually proved first.
  if (!OneIn(3)) ReturnToTable();
  QuitAndLaunch();
}

void Monkey::QuitAndLaunch() {
  Tell("quit");
  mDriver.Focus(false);
  mWatch.Check();
  const Kept kept = Kept::Read();
  mDriver.Quit();
  if (OneIn(2)) JumpClock();
  Tell("relaunch");
  // Before the game's code runs, whatever the return from the time away then grants.
  Launch([&] {
    if (const Kept found = Kept::Read(); !(found == kept)) {
      throw std::runtime_error(fmt::format("quit with {}, relaunched with {}", kept.Text(), found.Text()));
    }
    CheckHostAgainstStore(HostTables::Read(mDriver.settings.dataFolder), holdsSeen, StoreLedger::Read());
  });
}

/// Stands in for the hours of play that lead to the rarer things.
void Monkey::GetLucky() {
  static constexpr std::pair<const char*, void (*)()> kStrokes[] = {
      {"energy", [] { PUtils::RecoveryFullCanDragNumber(); }},
      {"chips", [] { PUtils::AddStarNumber(400'000); }},
      {"dollars", [] { PUtils::AddUSDNumberArena(25); }},
      {"empty pockets",
       [] {
         PUtils::SubStarNumber(PUtils::GetStarNumber());
         PUtils::SubUSDNumber(PUtils::GetUSDNumber());
       }},
      {"fever power", [] { HotMode::Singleton()->AddPower(HotMode::POWERS[1] / 2, true); }},
      {"a spin", [] { RLXMachine::Singleton()->StartRLX(); }},
      {"a special piece", [] { GameMain::Singleton()->DropRandomSpecialIntoScene(1); }},
      {"a fruit", [] { GameMain::Singleton()->DropMatchObject(); }},
  };
  const auto& [name, stroke] = AnyOf(kStrokes);
  Tell(fmt::format("luck: {}", name));
  stroke();
}

void Monkey::UpsetHost() {
  localhost::LocalHost* host = mDriver.game().Host();
  if (!host) return;
  const char* trouble = OneIn(2) ? "local.lose" : "local.refuse";
  Tell(fmt::format("host: {}=all", trouble));
  host->Set(trouble, "all");
  for (int moves = mRandom.Range(1, 6); moves > 0 && mDriver.Running(); --moves) {
    PressButton();
    mDriver.Wait(1);
  }
  Tell("host: as usual");
  if (const auto result = host->Set(trouble, ""); !result) throw std::runtime_error(result.message);
}

void Monkey::OnFrame() {
  if (!mDriver.Running() || !mDriver.game().engine().HasFocus()) return;
  ++mFrames;
  NoteFrameEnd();
  // A quit saves what is held, so every hold that the game takes reaches the store.
  if (const auto hold = StoredHold(); hold && std::ranges::count(holdsSeen, *hold) == 0) holdsSeen.push_back(*hold);
  if (afterFrame) afterFrame();
  mWatch.Check();
}

void Monkey::NoteWhatShows() {
  const GameState state = GameState::Read();
  std::vector<std::string> showing;
  for (const std::string& dialog : state.dialogs) showing.push_back(dialog.substr(dialog.rfind('/') + 1));
  if (state.fever) showing.emplace_back("fever");
  if (RLXMachine::IsSlots()) showing.emplace_back("spins");
  if (GameMain::Singleton()->WallAppeared()) showing.emplace_back("walls");
  if (PUtils::GetSelectSceneIndex() > 1) showing.emplace_back("bought machine");
  for (const std::string& thing : showing) mMet[thing] += std::ranges::count(mShowing, thing) == 0;
  mShowing = std::move(showing);
  mMet["rewarded video"] = PUtils::GetWatchAdNum();
}

void Monkey::Tell(const std::string& move) const {
  if (onMove) onMove(move);
}

void Monkey::Tap(Vec2 at) {
  Tell(fmt::format("tap {:.3f} {:.3f}", at.x, at.y));
  mDriver.Tap(at);
}

Vec2 Monkey::AnyPoint() { return Vec2{mRandom.Range(0.0f, 1.0f), mRandom.Range(0.0f, 1.0f)}; }

}  // namespace pellora::monkey
