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

constexpr int kFrames = 120;

/// Stops the pusher and the winning edges, so that no celebration covers the main screen.
void HoldTableStill() {
  Pusher::Singleton()->SetEnabled(false);
  for (Node* top : Scene::TopLevel()) {
    for (ScoreCollision* edge : top->GetInChildren<ScoreCollision>()) edge->SetEnabled(false);
  }
}

}  // namespace

void MeasureDraw(Figures& figures) {
  FreshGame game;
  game.OpenTable();
  HoldTableStill();
  for (const int pieces : {150, 450}) {
    game.Fill(pieces);
    Offscreen& display = game.driver.Display();
    display.Draw();
    Samples frames, calls;
    for (int frame = 0; frame < kFrames; ++frame) {
      FreshGame::TopUp(pieces);
      const auto watch = Stopwatch::Real();
      game.driver.Frame();
      display.Draw();
      frames.Add(watch.Milliseconds());
      calls.Add(display.DrawCalls());
    }
    figures[fmt::format("draw_calls_{}", pieces)] = static_cast<int>(calls.Max());
    figures[fmt::format("fps_{}", pieces)] = 1000 / frames.Mean();
  }
  figures["peak_mb"] = PeakMegabytes();
  FreshGame::RequireNoFaults();
}

}  // namespace pellora::bench
