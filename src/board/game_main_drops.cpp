/*
 * Drops pieces at random points of the drop zone, either all at once or one by one in a timed run.
 * A timed run first adds its size to the count of a tip; RunDrops then calls a step per piece,
 * which draws a kind, drops it and takes one off that count. The effects combine such runs with
 * immediate drops.
 */
#include "board/drop_zone.h"
#include "board/game_main.h"
#include "board/game_manager.h"
#include "board/level_option.h"
#include "foundation/putils.h"
#include "ui/ui_effect.h"

namespace pellora {
namespace {

/// Seconds between two coins of a run, and between two notes of a run that names no length.
constexpr float kCoinInterval = 0.2f;
constexpr float kNoteInterval = 0.1f;
/// Seconds from the win of a gift to the drop of its fruit.
constexpr float kGiftDelay = 2;
/// Seconds from a boom's coins to its shock.
constexpr float kBoomDelay = 0.7f;

// Pieces that the effects drop.
constexpr int kEffectRunCoins = 3;
constexpr int kRainExtraCoins = 2;
constexpr int kMoneyNotes = 4;

// Ten notes over 5 seconds fall 0.5 seconds apart; a time of 0 gives the fixed 0.1. The test of
// the number keeps zero out of the division.
float NoteInterval(int number, float time) { return time > 0 && number > 0 ? time / number : kNoteInterval; }

void Count(DropCountTip& tip, int change) { tip.SetNum(tip.Num() + change); }

}  // namespace

void GameMain::DropChipIntoScene(Node& piece) {
  const float x = Random::Range(DropZone::kMinX, DropZone::kMaxX);
  const float z = Random::Range(DropZone::kMinZ, DropZone::kMaxZ);
  LevelOption::Place(piece, {x, DropZone::kPrizeHeight, z});
}

// Without a kind, or without a piece for it, nothing falls, yet a run still counts that turn and
// waits.
void GameMain::DropKind(const std::optional<std::string>& kind) {
  if (Node* piece = kind ? GetObjectFromKey(*kind, false) : nullptr) DropChipIntoScene(*piece);
}

// The actions are taken by value so that they outlive the caller across the waits. The last piece
// is followed by a wait too: with three coins at 0.2 seconds, `done` runs some 0.6 seconds after
// the first.
Routine GameMain::RunDrops(int number, float interval, Action step, Action done) {
  for (int i = 0; i < number; ++i) {
    step();
    co_await Seconds(interval);
  }
  if (done) done();
}

void GameMain::DropRandomChipIntoScene(int number, Action handler, Action dropped) {
  Count(*mDropCoinTip, number);
  const auto step = [this, dropped = std::move(dropped)] {
    DropKind(GetPassiveChip());
    PUtils::IncDropPassiveChipNum(1);
    Count(*mDropCoinTip, -1);
    if (dropped) dropped();
  };
  StartRoutine(RunDrops(number, kCoinInterval, step, std::move(handler)));
}

void GameMain::DropRandomDollarIntoScene(int number, float time, Action handler, Action dropped) {
  Count(*mDropDollarTip, number);
  const auto step = [this, dropped = std::move(dropped)] {
    DropKind(GetPassiveDollar());
    Count(*mDropDollarTip, -1);
    if (dropped) dropped();
  };
  StartRoutine(RunDrops(number, NoteInterval(number, time), step, std::move(handler)));
}

void GameMain::DropRandomIntoScene(int number, KindSource keys, float time, Action handler) {
  Count(*mDropDollarTip2, number);
  const auto step = [this, keys = std::move(keys)] {
    DropKind(keys());
    Count(*mDropDollarTip2, -1);
  };
  StartRoutine(RunDrops(number, NoteInterval(number, time), step, std::move(handler)));
}

void GameMain::DropRandomSpecialIntoScene(int number) {
  for (int i = 0; i < number; ++i) DropKind(GetPassiveChip());
}

// The piece won only feeds the effect; the fruit that falls later is drawn anew.
void GameMain::DropMatchObjectFromGift(Node& piece) {
  GameManager::GetInstance().PlayGiftEffect(piece, {});
  Delay(kGiftDelay, [this] { DropMatchObject(); });
}

void GameMain::DropRainEffect() {
  DropRandomChipIntoScene(kEffectRunCoins);
  DropRandomSpecialIntoScene(kRainExtraCoins);
}

void GameMain::DropCoinShower() {
  DropRandomSpecialIntoScene(1);
  DropRandomChipIntoScene(kEffectRunCoins);
}

// The third coin of the run falls about 0.4 seconds in, so the shock at 0.7 comes after the last
// drop.
void GameMain::DropBoomEffect() {
  DropCoinShower();
  Delay(kBoomDelay, [this] { PlayShockEffect(); });
}

void GameMain::DropMoneyEffect() { DropRandomDollarIntoScene(kMoneyNotes, 0); }

}  // namespace pellora
