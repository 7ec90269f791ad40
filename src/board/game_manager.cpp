/*
 * Regenerates energy while the game is in play, tracks the value of the notes on the board and
 * keeps the live tap weights. OnEnterIntoGame starts the regeneration and OnEnterBackground stops
 * it, saving the weights and stamping the time from which time away is measured. The weights live
 * in memory and in local storage together with the key of their row; LoadRateMap decides whether
 * they are still good or must be taken afresh from the table.
 */
#include "board/game_manager.h"

#include <algorithm>

#include "board/game_main.h"
#include "board/save_moment.h"
#include "engine/core/run_local.h"
#include "engine/scene/scene.h"
#include "foundation/const.h"
#include "foundation/data_core.h"
#include "foundation/local_storage.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "tables/drop_tables.h"

namespace pellora {
namespace {

constexpr char kRateMapKey[] = "CHIP_RATE_MAP";
/// Holds the key of the tap row that the stored map belongs to.
constexpr char kRateRowKey[] = "CHIP_RATE_CONFIG";
constexpr char kBackgroundTimeKey[] = "preEnterBackTime";

RunLocal<Ref<GameManager>> mInstance;
RunLocal<std::optional<GameManager::RateMap>> sChipRateMap;
/// A double, so that thousands of notes can come and go without leaving a remainder.
RunLocal<double> sDollarInScene;

bool EnergyIsFull() { return PUtils::GetCanDragNumber() >= PUtils::GetMaxCanDragNumber(); }

// False once every weight is used up, which makes LoadRateMap refill the map.
bool HasWeight(const GameManager::RateMap& map) {
  return std::ranges::any_of(map, [](const auto& entry) { return entry.second > 0; });
}

}  // namespace

GameManager& GameManager::GetInstance() {
  if (!*mInstance) {
    Node& node = Scene::Create("__Game_Manager__");
    node.KeepAcrossScenes();
    *mInstance = node.Add<GameManager>();
  }
  return **mInstance;
}

void GameManager::InitOnce() {
  DataCore& store = DataCore::Singleton();
  store.SetIntOnce(Const::SpinPower, Const::DefaultSpinPower);
  store.SetIntOnce(Const::WatchVideo, Const::DefaultWatchVideo);
  store.SetIntOnce(Const::FreeSkillWall, 1);
  store.SetIntOnce(Const::FreeSkillShake, 1);
  store.SetLongOnce(Const::FirstStartupTime, PUtils::GetCurrentTimestamp());
  store.Save();
}

void GameManager::Update() {
  // Progress towards the next point is kept, not cleared, while the game is away or energy is
  // full, and goes on from there.
  if (!mStartPlayGame || EnergyIsFull()) return;
  const int period = PUtils::GetPowerRecTime();
  mRecoveryTime += Time::Delta();
  if (mRecoveryTime > period) {
    // The overshoot is dropped and a frame grants one point at most, however long it was.
    mRecoveryTime = 0;
    PUtils::AddCanDragNumOnLine(1);
    PUtils::AddOneDayRecoverSum();
  }
  // With a period of 30 and 12.4 seconds gathered, the label is given 18.
  if (GameMain* game = GameMain::Singleton()) game->RefreshLineTime(RoundToInt(period - mRecoveryTime));
}

void GameManager::OnEnterIntoGame() {
  GameStartTime = static_cast<float>(Time::SinceStartup());
  mStartPlayGame = true;
}

void GameManager::OnEnterBackground() {
  SaveRateMap();
  DataCore::Singleton().Save();
  LocalStorage::SetLong(kBackgroundTimeKey, PUtils::GetCurrentTimestamp());
  SaveMoment::Now();
  // Cleared last, so that a StampSaveTime during the save above still takes effect. From here on
  // it does nothing, and the stamp stays at the moment of leaving.
  mStartPlayGame = false;
}

void GameManager::StampSaveTime() const {
  if (mStartPlayGame) LocalStorage::SetLong(kBackgroundTimeKey, PUtils::GetCurrentTimestamp());
}

int64_t GameManager::GetLastEnterBackgroundTime() const {
  // Without a stamp this answers the present time, so a first launch counts no time away.
  return LocalStorage::GetLong(kBackgroundTimeKey, PUtils::GetCurrentTimestamp());
}

int64_t GameManager::GetTimeFromLastEnterBackground() const {
  return PUtils::GetCurrentTimestamp() - GetLastEnterBackgroundTime();
}

void GameManager::RefreshProperties() {
  mCensusState = mCensusNum = mGetChipSum = 0;
  mCensusTime = 0;
  mIsShowFantansy = false;
}

void GameManager::refreshGameStar() {
  if (GameMain* game = GameMain::Singleton()) game->RefreshStarLabelValue();
}

void GameManager::refreshGameUSD() {
  if (GameMain* game = GameMain::Singleton()) game->RefreshUSDLabelValue();
}

void GameManager::RefreshCanDragNumberLabel() {
  if (GameMain* game = GameMain::Singleton()) game->RefreshCanDragNumber();
}

void GameManager::RecoveryFullCanDragNumber() { PUtils::RecoveryFullCanDragNumber(); }

void GameManager::AddCanDragNumberOffLine() { PUtils::AddCanDragNumOffline(PlayOffLineVideoNum); }

float GameManager::DollarInScene() { return static_cast<float>(*sDollarInScene); }

void GameManager::IncDollarInScene(float dollar) { *sDollarInScene += dollar; }

// Held at 0, so that removing more than was counted in cannot make the total negative.
void GameManager::DecDollarInScene(float dollar) { *sDollarInScene = std::max(0.0, *sDollarInScene - dollar); }

const std::optional<GameManager::RateMap>& GameManager::ChipRateMap() { return *sChipRateMap; }

void GameManager::LoadRateMap(const ActiveRandomTemplate& row) {
  std::optional<RateMap>& map = *sChipRateMap;
  // Storage is read only while no map is in memory; after that the one in memory is the newer.
  if (!map && LocalStorage::HasKey(kRateMapKey)) {
    Logger::Log(LocalStorage::GetString(kRateMapKey));
    map = LocalStorage::GetJson<RateMap>(kRateMapKey);
  }
  // The same row keeps its map, so reductions by DecChipRate last across taps and launches. A
  // change of row, or a map with no weight left, starts again from the table.
  if (map && LocalStorage::GetString(kRateRowKey) == row.key && HasWeight(*map)) return;
  map = row.Weights();
  // Set before SaveRateMap, whose Save then covers the key and the map together.
  LocalStorage::SetString(kRateRowKey, row.key);
  SaveRateMap();
}

void GameManager::SaveRateMap() {
  // Before the first load there is nothing to write, and the stored map is left as it is.
  if (!ChipRateMap()) return;
  LocalStorage::SetJson(kRateMapKey, *ChipRateMap());
  LocalStorage::Save();
}

// Changes only the map in memory; SaveRateMap makes it last. A weight of 5 becomes 4, while 1, 0
// and anything negative become 0.
void GameManager::DecChipRate(const std::string& name) {
  if (!ChipRateMap()) return;
  int& weight = (**sChipRateMap)[name];
  weight = std::max(weight, 1) - 1;
}

}  // namespace pellora
