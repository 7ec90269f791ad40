#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/fresh_game.h"
#include "bench/measure.h"
#include "bench/scenes.h"
#include "board/board_tally.h"
#include "board/save_moment.h"
#include "drive/gallery.h"
#include "drive/game_state.h"
#include "engine/gfx/canvas_pass.h"
#include "engine/gfx/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/held_back.h"
#include "ui/dialog_base.h"

namespace pellora::bench {
namespace {

constexpr int kSavedPieces = 450;
constexpr int kSaves = 30;
/// Frames of a dialog's opening that are drawn and timed: those of its longest hold, and then of its animation. By the
/// last of them all that it shows has been painted.
constexpr int kOpeningFrames = 40;
/// Frames after those, which show what a frame costs with the dialog open.
constexpr int kSteadyFrames = 5;
constexpr size_t kDialogsNamed = 5;
/// The frame of a dialog's show, counted from its first, that PELLORA_BENCH_PICTURES=FOLDER keeps: 0.1 s in, far enough
/// into the fade to be seen. It is written after the frame is timed.
constexpr int kPictureFrame = 6;

void MeasureBoardSave(Figures& figures) {
  FreshGame game;
  game.OpenTable();
  game.Fill(kSavedPieces);
  Samples saves;
  for (int save = 0; save < kSaves; ++save) {
    game.driver.Frame();
    const auto watch = Stopwatch::Real();
    SaveMoment::Now();
    saves.Add(watch.Milliseconds());
  }
  FreshGame::RequireNoFaults();
  figures["pieces"] = BoardTally::Pieces();
  figures["save_ms"] = saves.Mean();
  figures["save_max_ms"] = saves.Max();
}

struct Opening {
  /// By how many milliseconds the slowest frame of the opening is longer than a frame with the dialog open.
  double stall;
  /// Pictures of its first visible frame that were not painted in time, at any size.
  int missing;
  /// Frames from its opening to the first in which it shows.
  int held;
};

/// Whether a dialog waits, out of sight, for its pictures.
bool AnyHeld() {
  for (Node* top : Scene::TopLevel()) {
    for (const DialogBase* dialog : top->GetInChildren<DialogBase>()) {
      if (dialog->node().ActiveInHierarchy() && HeldBack::Holds(dialog->node())) return true;
    }
  }
  return false;
}

/// None for a picture that shows no dialog.
std::optional<Opening> MeasureOpening(const gallery::Picture& picture) {
  FreshGame game;
  Driver& driver = game.driver;
  Samples opening, steady;
  std::vector<std::string> open;
  int framesLeft = 0;
  int held = 0;
  int shown = 0;
  bool pictured = false;
  std::optional<int> firstMissing;
  // The game's work counts in processor time, since a frame of the driver also waits for the host's answers, which the
  // game awaits on worker threads. The drawing counts in real time, as it waits for the renderer's threads.
  // Runs from frame to frame, so it also counts what `picture.open` does between two of them.
  auto work = Stopwatch::Cpu();
  const auto timeFrame = [&] {
    const double update = work.Milliseconds();
    const auto before = std::exchange(open, GameState::Read().dialogs);
    if (!open.empty() && open != before) framesLeft = kOpeningFrames + kSteadyFrames;
    if (framesLeft > 0) {
      const auto drawing = Stopwatch::Real();
      driver.Display().Draw();
      (framesLeft-- > kSteadyFrames ? opening : steady).Add(update + drawing.Milliseconds());
      if (AnyHeld()) {
        if (shown == 0) ++held;
      } else if (shown++ == 0) {
        firstMissing = CanvasPass::LastMissing();
      }
      const char* folder = std::getenv("PELLORA_BENCH_PICTURES");
      if (folder && shown == kPictureFrame && !std::exchange(pictured, true)) {
        std::ofstream(std::filesystem::path(folder) / (picture.name + ".png"), std::ios::binary)
            << driver.Display().Drawn().EncodePng();
      }
    }
    work = Stopwatch::Cpu();
  };
  gallery::Picture timed = picture;
  timed.open = [&](Driver&) {
    driver.Display().Draw();
    open = GameState::Read().dialogs;
    driver.afterFrame = timeFrame;
    work = Stopwatch::Cpu();
    picture.open(driver);
  };
  if (!gallery::Stage(driver, timed)) throw std::runtime_error("the table did not come up");
  while (framesLeft > 0) driver.Frame();
  driver.afterFrame = {};
  if (opening.Max() == 0) return std::nullopt;
  return Opening{opening.Max() - steady.Median(), firstMissing.value_or(0), held};
}

}  // namespace

void MeasureSave(Figures& figures) {
  MeasureBoardSave(figures);

  std::multimap<double, std::string, std::greater<>> stalls;
  std::multimap<int, std::string, std::greater<>> unfinished;
  int longestHold = 0;
  for (const auto& [name, picture] : gallery::Pictures()) {
    if (!picture.open) continue;
    if (const auto opening = MeasureOpening(picture)) {
      stalls.emplace(opening->stall, name);
      if (opening->missing > 0) unfinished.emplace(opening->missing, name);
      longestHold = std::max(longestHold, opening->held);
    }
  }
  if (stalls.empty()) throw std::runtime_error("the gallery opens no dialog");
  figures["dialogs"] = stalls.size();
  figures["dialog_stall_ms"] = stalls.begin()->first;
  Figures& slowest = figures["slowest_dialogs_ms"];
  for (const auto& [stall, name] : stalls) {
    if (slowest.size() < kDialogsNamed) slowest[name] = std::lround(stall);
  }
  figures["longest_hold_frames"] = longestHold;
  figures["dialogs_unfinished_at_first"] = unfinished.size();
  Figures& missing = figures["missing_pictures"];
  for (const auto& [count, name] : unfinished) {
    if (missing.size() < kDialogsNamed) missing[name] = count;
  }
}

}  // namespace pellora::bench
