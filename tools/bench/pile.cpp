#include <nlohmann/json.hpp>

#include "bench/bare_pile.h"
#include "bench/fresh_game.h"
#include "bench/measure.h"
#include "bench/scenes.h"
#include "board/board_tally.h"
#include "board/pusher.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace pellora::bench {
namespace {

constexpr int kSeconds = 30;
constexpr int kFramesBetweenOverlapSamples = 10;
constexpr double kP99 = 0.99;

}  // namespace

void MeasurePile(int pieces, Figures& figures) {
  FreshGame game;
  game.OpenTable();
  game.Fill(pieces);
  BarePile bare;

  Samples counts, frames, overlaps, bareFrames;
  // The two take turns, so that a change in the machine's load falls on both.
  for (int second = 0; second < kSeconds; ++second) {
    std::vector<Vec3> pusherPath;
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      FreshGame::TopUp(pieces);
      const auto watch = Stopwatch::Cpu();
      game.driver.Frame();
      frames.Add(watch.Milliseconds());
      counts.Add(BoardTally::Pieces());
      pusherPath.push_back(Pusher::Singleton()->node().Position());
      if (frame % kFramesBetweenOverlapSamples != 0) continue;
      for (const float depth : Physics::ContactDepths()) overlaps.Add(depth);
    }
    for (const Vec3 pusher : pusherPath) {
      const auto watch = Stopwatch::Cpu();
      bare.Frame(pusher, pieces);
      bareFrames.Add(watch.Milliseconds());
    }
  }
  FreshGame::RequireNoFaults();

  figures["pieces"] = counts.Mean();
  figures["frame_ms"] = frames.Mean();
  figures["frame_p99_ms"] = frames.Quantile(kP99);
  figures["overlap_p99"] = overlaps.Quantile(kP99);
  figures["escaped"] = BoardTally::Get().escaped;
  figures["bare_ms"] = bareFrames.Mean();
}

}  // namespace pellora::bench
