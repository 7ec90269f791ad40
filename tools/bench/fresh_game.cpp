#include "bench/fresh_game.h"

#include "board/board_tally.h"
#include "board/game_main.h"
#include "board/level_option.h"
#include "content/board/table_layout.h"
#include "engine/core/random.h"

namespace pellora::bench {
namespace {

namespace table = content::table;

/// In pixels: the size at which the software renderer is expected to keep up.
constexpr glm::ivec2 kScreenSize{540, 960};
/// Coins are scattered from this height, and no nearer to an edge of the table than this, in units.
constexpr float kScatterHeight = table::kTop + 4;
constexpr float kScatterInset = 0.6f;
/// Seconds that a filled table is given to take its shape.
constexpr int kSettleSeconds = 10;

Node& NewCoin() {
  GameMain& game = *GameMain::Singleton();
  Node* coin = game.GetObjectFromKey(game.GetPassiveChip(), false);
  if (!coin) throw std::runtime_error("the game makes no coins");
  return *coin;
}

}  // namespace

FreshGame::FreshGame() {
  driver.seed = seed;
  driver.settings.dataFolder = mFolder.Path();
  driver.settings.size = kScreenSize;
}

void FreshGame::OpenTable(const Action& prepare) {
  driver.Launch([&prepare] {
    SkipTutorial();
    if (prepare) prepare();
  });
  if (!driver.WaitForTable()) throw std::runtime_error("the table did not come up");
}

void FreshGame::Fill(int pieces) {
  for (int missing = pieces - BoardTally::Pieces(); missing > 0; --missing) {
    const float x = Random::Range(table::kLeft + kScatterInset, table::kRight - kScatterInset);
    const float z = Random::Range(table::kRailEnd, table::kBack - kScatterInset);
    LevelOption::Place(NewCoin(), {x, kScatterHeight, z});
    driver.Frame();
  }
  for (int frame = 0; frame < kSettleSeconds * kFramesPerSecond; ++frame) {
    TopUp(pieces);
    driver.Frame();
  }
}

void FreshGame::TopUp(int pieces) {
  if (BoardTally::Pieces() < pieces) Drop();
}

void FreshGame::Drop() { GameMain::Singleton()->DropChipIntoScene(NewCoin()); }

void FreshGame::RequireNoFaults() {
  if (Application::Faults() > 0) throw std::runtime_error("a callback of the game threw");
}

}  // namespace pellora::bench
