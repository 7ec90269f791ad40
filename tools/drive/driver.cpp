/*
 * Runs the game without a window, on a clock that moves only as frames are asked for, and plays it
 * through simulated input. Launch builds and starts a game, and almost everything else needs one
 * and throws without it. Waiting, dragging, clicking and typing all advance through Frame, so the
 * afterFrame hook sees every step. Controls are found by the end of their path among the current
 * input targets.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <fstream>
#include <optional>

#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/held_back.h"
#include "engine/ui/input.h"

namespace pellora {
namespace {

// Set from the signal handler, so it must be atomic. Nothing here clears it, so Running stays
// false from then on, even after another Launch.
std::atomic<bool> gSignalled = false;

int64_t FramesIn(double seconds) { return std::llround(seconds / Driver::kFrameSeconds); }

// Fractions count from the top left, the screen from the bottom left: (0.25, 0.25) of 540x960 is
// (135, 720).
Vec2 ToScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size()); }

// Matches whole names: "Play" fits "Menu/Play" but not "Menu/Replay". A leading slash makes no
// difference.
bool PathEndsIn(const Node& node, std::string_view ending) {
  if (ending.starts_with('/')) ending.remove_prefix(1);
  return ("/" + node.Path()).ends_with(fmt::format("/{}", ending));
}

std::optional<Vec2> PointOf(std::string_view path) {
  for (const Input::Target& target : Input::Targets()) {
    if (PathEndsIn(target.control->node(), path)) return target.point;
  }
  return std::nullopt;
}

// Called once PointOf has found nothing, to tell a control that exists but takes no input from a
// path that fits none.
std::string WhyUnreachable(std::string_view path) {
  for (Node* top : Scene::TopLevel()) {
    for (const Control* control : top->GetInChildren<Control>()) {
      if (PathEndsIn(control->node(), path)) return fmt::format("\"{}\" is hidden, switched off or covered", path);
    }
  }
  return fmt::format("no control's path ends in \"{}\"", path);
}

}  // namespace

void Driver::Launch(const Action& prepare) {
  Quit();
  RunSettings run{.seed = seed, .timeZone = timeZone, .workers = workers, .sound = sound};
  if (settings.size.x > 0) run.screenSize = settings.size;
  mGame = std::make_unique<Game>(settings, run, mClock);
  mSinceFrame = 0;
  // The game exists by now but has not started, so what is stored here, such as the mark of
  // SkipTutorial, is in place before Start.
  if (prepare) prepare();
  mGame->Start();
}

void Driver::Quit() {
  // The display goes before the game it draws.
  mDisplay.reset();
  mGame.reset();
}

void Driver::QuitOnSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { gSignalled = true; };
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool Driver::Running() const { return mGame && !gSignalled && !Application::QuitRequested(); }

Game& Driver::game() {
  if (!mGame) throw std::runtime_error("the game is not running");
  return *mGame;
}

void Driver::Frame() {
  Engine& engine = game().engine();
  mClock.Skip(kFrameSeconds);
  mSinceFrame += kFrameSeconds;
  // Time spent without focus piles up in mSinceFrame and reaches the engine as one long step when
  // focus returns. The clock and afterFrame go on meanwhile.
  if (Running() && engine.HasFocus()) engine.Frame(std::exchange(mSinceFrame, 0));
  if (afterFrame) afterFrame();
}

// Ends early once the game quits or a signal comes.
void Driver::Wait(double seconds) {
  for (int64_t left = FramesIn(seconds); left > 0 && Running(); --left) Frame();
}

// The condition is checked before each frame and once more after the last, so a limit of 0 still
// checks it once.
bool Driver::WaitUntil(const std::function<bool()>& done, double limitSeconds) {
  for (int64_t left = FramesIn(limitSeconds); !done(); --left) {
    if (left <= 0) return false;
    Frame();
  }
  return true;
}

bool Driver::WaitForTable() { return WaitUntil(TableIsUp); }

void Driver::RequireFront() {
  if (!game().engine().HasFocus()) throw std::runtime_error("the game is in the background");
}

void Driver::Tap(Vec2 at) { Drag(at, at, 0); }

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  RequireFront();
  Input::Press(ToScreen(from));
  Frame();
  // A drag between two points makes at least one move, however short its time. A tap makes none,
  // so the division by steps is not reached with 0.
  const int64_t steps = std::max<int64_t>(FramesIn(seconds), from == to ? 0 : 1);
  for (int64_t step = 1; step <= steps; ++step) {
    Input::Move(ToScreen(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps))));
    Frame();
  }
  Input::Release(ToScreen(to));
  Frame();
}

void Driver::Click(std::string_view path) {
  RequireFront();
  std::optional<Vec2> point = PointOf(path);
  // A dialog held back while its pictures are painted takes the press once it shows, as it would a player's.
  for (int64_t left = FramesIn(HeldBack::kLongest) + 1; !point && left > 0 && HeldBack::AnyWaits(); --left) {
    Frame();
    point = PointOf(path);
  }
  if (!point) throw std::runtime_error(WhyUnreachable(path));
  // Within one frame, so that a control on the move cannot slip from under the press.
  Input::Press(*point);
  Input::Release(*point);
  Frame();
}

// Looks at this moment only, where Click waits for a dialog that is held back.
bool Driver::CanClick(std::string_view path) const { return Running() && PointOf(path); }

void Driver::Type(std::string text) {
  RequireFront();
  if (!Input::WantsText()) throw std::runtime_error("no text field has the keyboard");
  Input::Type(std::move(text));
  Frame();
}

void Driver::Focus(bool focused) { game().engine().SetFocus(focused); }

Offscreen& Driver::Display() {
  // Called for its check alone: it throws when no game is running.
  game();
  if (!mDisplay) mDisplay = std::make_unique<Offscreen>();
  return *mDisplay;
}

void Driver::Shot(const std::filesystem::path& png) {
  Display().Draw();
  // An error in making the folder is dropped, since opening the file then fails and the test below
  // throws. The flush there brings out errors that buffering would hide.
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(png.parent_path(), reportedByTheWrite);
  std::ofstream out(png, std::ios::binary);
  if (!(out << Display().Capture().EncodePng()).flush()) throw std::runtime_error("cannot write " + png.string());
}

// Both are needed, as the table can exist while the loading page still covers it.
bool TableIsUp() { return Scene::Find("LevelOption") && !Scene::Find("LoadingPage"); }

void SkipTutorial() { Prefs::SetInt("TUTO_SHOWED", 1); }

}  // namespace pellora
