#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bench/fresh_game.h"
#include "bench/measure.h"
#include "bench/scenes.h"
#include "board/pusher.h"
#include "board/score_collision.h"
#include "engine/scene/scene.h"

namespace pellora::bench {
namespace {

constexpr int kFrames = 240;

/// Stops the pusher and the winning edges, so that no celebration covers the main screen.
void HoldTableStill() {
  Pusher::Singleton()->SetEnabled(false);
  for (Node* top : Scene::TopLevel()) {
    for (ScoreCollision* edge : top->GetInChildren<ScoreCollision>()) edge->SetEnabled(false);
  }
}

/// Draws the full table at one size, first still and then with the pusher running. The names of the figures of the
/// smaller screen carry no size.
void MeasureAt(glm::ivec2 size, const std::string& suffix, Figures& figures) {
  FreshGame game;
  game.driver.settings.size = size;
  game.OpenTable();
  HoldTableStill();
  for (const int pieces : {150, 450}) {
    game.Fill(pieces);
    Offscreen& display = game.driver.Display();
    display.Draw();
    for (const bool pushing : {false, true}) {
      Pusher::Singleton()->SetEnabled(pushing);
      Samples frames, work, mainWork, calls;
      for (int frame = 0; frame < kFrames; ++frame) {
        FreshGame::TopUp(pieces);
        const auto watch = Stopwatch::Real();
        const auto all = Stopwatch::Process();
        const auto main = Stopwatch::Cpu();
        game.driver.Frame();
        display.Draw();
        frames.Add(watch.Milliseconds());
        work.Add(all.Milliseconds());
        mainWork.Add(main.Milliseconds());
        calls.Add(display.DrawCalls());
      }
      const std::string name = fmt::format("{}{}{}", pieces, pushing ? "_pushing" : "", suffix);
      if (!pushing) figures["draw_calls_" + name] = static_cast<int>(calls.Max());
      figures["fps_" + name] = 1000 / frames.Mean();
      // The slowest 1% of frames, against the mean.
      figures["p99_" + name] = frames.Quantile(0.99) / frames.Mean();
      figures["cpu_ms_" + name] = work.Mean();
      figures["main_ms_" + name] = mainWork.Mean();
    }
  }
  FreshGame::RequireNoFaults();
}

}  // namespace

void MeasureDraw(Figures& figures) {
  MeasureAt({540, 960}, "", figures);
  MeasureAt({720, 1280}, "_720x1280", figures);
  figures["peak_mb"] = PeakMegabytes();
}

}  // namespace pellora::bench
