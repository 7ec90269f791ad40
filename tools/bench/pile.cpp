/*
 * Compares the cost of the game's coin pile with that of a bare pile under the same load. The game
 * runs for a second while its pusher positions and drops are recorded, and then the bare pile
 * replays them frame by frame. Filling and settling come before the first sample, so they are in
 * none of the timings.
 */
#include <nlohmann/json.hpp>

#include "bench/bare_pile.h"
#include "bench/fresh_game.h"
#include "bench/measure.h"
#include "bench/scenes.h"
#include "board/board_tally.h"
#include "board/level_option.h"
#include "board/pusher.h"
#include "engine/physics/body.h"
#include "engine/scene/node.h"

namespace pellora::bench {
namespace {

constexpr int kSeconds = 30;
constexpr int kFramesBetweenOverlapSamples = 10;
constexpr double kP99 = 0.99;

// Pieces whose body is awake; one without a collider counts as still.
int MovingPieces() {
  int moving = 0;
  for (const Node* piece : LevelOption::Pieces()) {
    const Collider* collider = piece->Get<Collider>();
    moving += collider && collider->Body().IsAwake();
  }
  return moving;
}

}  // namespace

void MeasurePile(int pieces, int coinsPerSecond, Figures& figures) {
  FreshGame game;
  game.OpenTable();
  game.Fill(pieces);
  BarePile bare;
  // A copy, so that the wins and losses of the filling can be subtracted at the end.
  const BoardTally before = BoardTally::Get();

  Samples counts, moving, frames, overlaps, bareCounts, bareMoving, bareFrames;
  int dropped = 0;
  // Coins due after that many frames, rounded down. At 15 a second the first falls in the 4th
  // frame, as 4 * 15 / 60 is 1. The loop drops at most one coin a frame, so it keeps up with rates
  // to 60.
  const auto dropsBy = [&](int frames) { return frames * coinsPerSecond / kFramesPerSecond; };
  // The two take turns, so that a change in the machine's load falls on both.
  for (int second = 0; second < kSeconds; ++second) {
    std::vector<Vec3> pusherPath;
    std::vector<bool> drops;
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      drops.push_back(dropsBy(second * kFramesPerSecond + frame + 1) > dropped);
      if (drops.back()) {
        FreshGame::Drop();
        ++dropped;
      }
      const auto watch = Stopwatch::Cpu();
      game.driver.Frame();
      frames.Add(watch.Milliseconds());
      counts.Add(BoardTally::Pieces());
      moving.Add(MovingPieces());
      pusherPath.push_back(Pusher::Singleton()->node().Position());
      // Contact depths are read in six frames of every second, outside the timed part.
      if (frame % kFramesBetweenOverlapSamples != 0) continue;
      for (const float depth : Physics::ContactDepths()) overlaps.Add(depth);
    }
    for (size_t frame = 0; frame < pusherPath.size(); ++frame) {
      const auto watch = Stopwatch::Cpu();
      bare.Frame(pusherPath[frame], drops[frame]);
      bareFrames.Add(watch.Milliseconds());
      bareCounts.Add(static_cast<double>(bare.Pieces()));
      bareMoving.Add(static_cast<double>(bare.Moving()));
    }
  }
  FreshGame::RequireNoFaults();
  const BoardTally& after = BoardTally::Get();

  figures["pieces"] = counts.Mean();
  figures["moving"] = moving.Mean();
  figures["frame_ms"] = frames.Mean();
  figures["frame_p99_ms"] = frames.Quantile(kP99);
  figures["overlap_p99"] = overlaps.Quantile(kP99);
  figures["dropped"] = dropped;
  figures["won"] = after.won - before.won;
  figures["lost"] = after.lost - before.lost;
  // Taken as it stands, not as a difference from before.
  figures["escaped"] = after.escaped;
  figures["bare_pieces"] = bareCounts.Mean();
  figures["bare_moving"] = bareMoving.Mean();
  figures["bare_ms"] = bareFrames.Mean();
}

}  // namespace pellora::bench
