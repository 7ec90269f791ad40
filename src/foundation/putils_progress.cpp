/*
 * Stores the player's progress: settings, unlocks, "new" badges, play counters and one-time marks.
 * Most of it is a thin layer over three stores, Prefs, the typed DataCore values and Cache, so a
 * getter and its setter must keep to the same store and key. The Check methods derive badges from
 * the balances and the scene table, and overwrite whatever the badge held. The remaining logic
 * decides when to ask for a rating, how many slot ads are due, and whether enough kinds have been
 * gathered.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "board/game_main.h"
#include "features/collection_data.h"
#include "foundation/cache.h"
#include "foundation/const.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "foundation/stored.h"
#include "sdk/kv_utils.h"
#include "tables/scene_tables.h"
#include "ui/rating_dialogs.h"

namespace pellora {
namespace {

constexpr char kShakeKey[] = "SHAKE_CONFIG";
constexpr char kAudioKey[] = "AUDIO_CONFIG";
constexpr char kSelectedSceneKey[] = "selectSceneIndex";
constexpr char kMachineNewKey[] = "MACHINE_NEW";
constexpr char kRedeemNewKey[] = "REDEEM_NEW";
constexpr char kCashoutNewKey[] = "CASHOUT_NEW";
constexpr char kCollectNewKey[] = "COLLECT_NEW";
constexpr char kTutorialKey[] = "TUTO_SHOWED";
constexpr char kPassiveDropsKey[] = "DROP_PASSIVE_NUM";

/// What an unlock's key reads as until it is bought.
constexpr int kLocked = -1;
// The balances that earn a badge.
constexpr int kRedeemBadgeChips = 500000;
// A float like the balance it is compared with. 9.9f lies slightly below 9.9, so against a double
// constant a balance of 9.90 would fall short.
constexpr float kCashoutBadgeDollars = 9.9f;
/// The player is asked for a rating this many seconds after these fevers.
constexpr float kRatingDelay = 10;
constexpr std::array kRatingFevers{1, 3, 7, 17};

// Buying stores 1, but any stored value other than kLocked counts as bought.
bool IsBought(const std::string& key) { return Prefs::GetInt(key, kLocked) != kLocked; }
std::string SceneKey(int sceneIndex) { return "scene" + NumberText(sceneIndex); }

bool CanAfford(const SceneTemplate& scene) {
  // Compared as doubles because a float cannot hold every int above 16,777,216. As floats, a
  // balance of 16,777,219 would round up and pass for a price of 16,777,220.
  if (scene.unlockType == SceneTemplate::kForChips) return double{scene.unlockNum} <= PUtils::GetStarNumber();
  // A scene with any other unlock type is not affordable, whatever the balances.
  return scene.unlockType == SceneTemplate::kForCash && scene.unlockNum <= PUtils::GetUSDNumber();
}

}  // namespace

// Vibration and sound both read as on until the player has stored a choice.
bool PUtils::IsShakeOpen() { return Prefs::GetInt(kShakeKey, 1) != 0; }
bool PUtils::IsAudioOpen() { return Prefs::GetInt(kAudioKey, 1) != 0; }
void PUtils::SetAudioOpen(bool isOpen) { setting::SetInt(kAudioKey, isOpen); }

void PUtils::SetShakeOpen(bool isOpen) {
  setting::SetInt(kShakeKey, isOpen);
  Logger::Log(isOpen ? "IsShakeOpen: True" : "IsShakeOpen: False");
}

// Scene 1 is open without a stored entry. The others share the object unlock keys, so scene 3 is
// looked up as "scene3unlocked".
bool PUtils::GetSceneUnlocked(int sceneIndex) { return sceneIndex == 1 || GetObjectUnlocked(SceneKey(sceneIndex)); }
void PUtils::SetSceneUnlocked(int sceneIndex) { SetObjectUnlocked(SceneKey(sceneIndex)); }
bool PUtils::GetObjectUnlocked(const std::string& key) { return IsBought(key + "unlocked"); }
void PUtils::SetObjectUnlocked(const std::string& key) { setting::SetInt(key + "unlocked", 1); }
bool PUtils::GetObjectIsProfitDouble(const std::string& key) { return IsBought(key + "profitDouble"); }
void PUtils::SetObjectIsProfitDouble(const std::string& key) { setting::SetInt(key + "profitDouble", 1); }
int PUtils::GetSelectSceneIndex() { return Prefs::GetInt(kSelectedSceneKey, 1); }
void PUtils::SetSelectSceneIndex(int index) { setting::SetInt(kSelectedSceneKey, index); }

bool PUtils::IsMachineNew() { return Prefs::GetInt(kMachineNewKey) != 0; }
void PUtils::SetMachineNew(bool hasNew) { setting::SetInt(kMachineNewKey, hasNew); }
bool PUtils::IsRedeemNew() { return Prefs::GetInt(kRedeemNewKey) != 0; }
void PUtils::SetRedeemNew(bool hasNew) { setting::SetInt(kRedeemNewKey, hasNew); }
bool PUtils::IsCashoutNew() { return Prefs::GetInt(kCashoutNewKey) != 0; }
void PUtils::SetCashoutNew(bool hasNew) { setting::SetInt(kCashoutNewKey, hasNew); }
bool PUtils::IsCollectNew() { return Prefs::GetInt(kCollectNewKey) != 0; }
void PUtils::SetCollectNew(bool hasNew) { setting::SetInt(kCollectNewKey, hasNew); }
bool PUtils::IsTutoShowed() { return Prefs::GetInt(kTutorialKey) != 0; }
void PUtils::SetTutoShowed() { setting::SetInt(kTutorialKey, 1); }

// Walks the scenes from 1 until the table has no row, so their indexes must run without a gap. The
// badge is also cleared here when no locked scene can be paid for.
void PUtils::CheckMachineNew() {
  bool affordable = false;
  for (int index = 1; const SceneTemplate* scene = SceneTemplate::OfScene(index); ++index) {
    affordable = affordable || (!GetSceneUnlocked(index) && CanAfford(*scene));
  }
  SetMachineNew(affordable);
}

// Both badges follow the balances at each call. One that was switched off by its setter comes back
// here while the balance still reaches the threshold, and goes out once it falls below.
void PUtils::CheckCashoutRedeemNew() {
  SetRedeemNew(GetStarNumber() >= kRedeemBadgeChips);
  SetCashoutNew(GetUSDNumber() >= kCashoutBadgeDollars);
}

// Counts the spin twice, in Cache and in the typed store. GetSlotNumCache reads the first and
// GetSlotNum the second, so the two can differ if one store is reset.
void PUtils::IncSlotNum() {
  Cache::AddInt(Const::SlotNum, 1);
  typed::Increment(Const::SlotNum);
}

int PUtils::GetSlotNum() { return typed::Int(Const::SlotNum); }
int PUtils::GetSlotNumCache() { return Cache::GetInt(Const::SlotNum); }
void PUtils::IncWatchAdNum() { typed::Increment(Const::WatchAdNum); }
int PUtils::GetWatchAdNum() { return typed::Int(Const::WatchAdNum); }
void PUtils::IncWatchAdSlotNum() { typed::Increment(Const::WatchAdSlotNum); }
int PUtils::GetWatchAdSlotNum() { return typed::Int(Const::WatchAdSlotNum); }
void PUtils::IncHotModeNum() { typed::Increment(Const::HotModeNum); }
int PUtils::GetHotModeNum() { return typed::Int(Const::HotModeNum); }
void PUtils::IncHotModeNumDay() { typed::Increment(Const::HotModeNumDay); }
int PUtils::GetHotModeNumDay() { return typed::Int(Const::HotModeNumDay); }
void PUtils::IncHotModeClickSum() { typed::Increment(Const::HotModeClickSum); }
int PUtils::GetHotModeClickSum() { return typed::Int(Const::HotModeClickSum); }

// Allows one slot ad for every num ads watched. With 7 watched and num 3 the quota is 2, so it
// fits while fewer than 2 slot ads are counted. A num of 0 gives no quota and avoids the division;
// 64 bits keep the lowest int divided by -1 from overflowing.
bool PUtils::IsWatchAdSlotNumFit(int num) {
  const std::int64_t quota = num == 0 ? 0 : std::int64_t{GetWatchAdNum()} / num;
  return quota > 0 && GetWatchAdSlotNum() < quota;
}

// The time is kept as text, to be parsed as 64 bits. Text that does not parse is handed to
// KeepDamaged before the method answers 0, the same answer as for a time that was never set.
std::int64_t PUtils::GetTowerTime() {
  const std::string text = DataCore::Singleton().GetString(Const::TowerTime, "0");
  const auto time = ParseInt64(text);
  if (!time) LocalStorage::KeepDamaged(Const::TowerTime, text);
  return time.value_or(0);
}

void PUtils::SetTowerTime(std::int64_t time) { typed::SetString(Const::TowerTime, NumberText(time)); }
std::string PUtils::GetSaveVersion() { return DataCore::Singleton().GetString(Const::SaveVersionName, "0"); }
void PUtils::SetSaveVersion() { typed::SetString(Const::SaveVersionName, Const::SaveVersion); }
int PUtils::GetDropPassiveChipNum() { return Prefs::GetInt(kPassiveDropsKey); }
void PUtils::IncDropPassiveChipNum(int a) { setting::AddInt(kPassiveDropsKey, a); }
void PUtils::ResetDropPassiveChipNum() { setting::SetInt(kPassiveDropsKey, 0); }
bool PUtils::IsTaskClicked() { return typed::Bool(Const::TaskClicked); }
void PUtils::SetTaskClicked() { typed::SetBool(Const::TaskClicked, true); }
bool PUtils::IsPlayerOrganic() { return typed::Bool(Const::IsPlayerOrganic); }
void PUtils::SetPlayerOrganic(bool organic) { typed::SetBool(Const::IsPlayerOrganic, organic); }
bool PUtils::IsTapjoyEnabled() { return typed::Bool(Const::TapjoyEnabled); }
void PUtils::SetTapjoyEnabled(bool enabled) { typed::SetBool(Const::TapjoyEnabled, enabled); }
bool PUtils::GetGdprStatus() { return typed::Bool(Const::GdprStatus); }
void PUtils::SetGdprStatus(bool status) { typed::SetBool(Const::GdprStatus, status); }
int PUtils::GetCoinShopItemSelected() { return typed::Int(Const::CoinShopItemSel, -1); }
void PUtils::SetCoinShopItemSelected(int id) { typed::SetInt(Const::CoinShopItemSel, id); }
int PUtils::GetSoftUpgradeSkipTo() { return typed::Int(Const::SoftUpgradeSkipVersion); }
void PUtils::SetSoftUpgradeSkipTo(int version) { typed::SetInt(Const::SoftUpgradeSkipVersion, version); }

// Deletes the old board file at most once per save. The mark is set and read back first, and the
// deletion goes ahead only if the mark took hold.
void PUtils::ClearOldSaveDataOnce() {
  DataCore& store = DataCore::Singleton();
  if (store.GetInt(Const::ClearOldData) != 0) return;
  store.SetIntOnce(Const::ClearOldData, 1);
  // After the loss of the int map the once map refuses the write, and every start would delete the board.
  if (store.GetInt(Const::ClearOldData) == 0) return typed::SetInt(Const::ClearOldData, 1);
  // Saving comes before the removal: if the run ends in between, the old file merely stays. The
  // other way round, a later start could find no mark and delete a newer file.
  store.Save();
  // Passing an error code keeps remove from throwing on a file system error; the outcome is not
  // examined.
  std::error_code ignored;
  std::filesystem::remove(KVUtils::GetWritableFolderPath("data") + "/Save.txt", ignored);
  Logger::Log("Delete old saved file.");
}

void PUtils::ShowRateFiveDialog() {
  SetTimeout(kRatingDelay, [] {
    // The count is read when the timer fires, not when the wait begins. If a fourth fever is
    // counted within the ten seconds after the third, no dialog appears.
    if (std::ranges::count(kRatingFevers, GetHotModeNum()) > 0) {
      RateFiveStarDialog::ShowDialog();
    }
  });
}

// Counts the distinct kinds the player holds or has in the current game. The set merges the two
// sources, so a kind found in both counts once.
bool PUtils::IsDropMatchCal() {
  std::set<std::string> kinds;
  for (const auto& [kind, count] : CollectionData::Singleton()) {
    // Collection entries may remain with a count of zero; those are not held. The game's entries
    // below are taken whatever their count.
    if (count > 0) kinds.insert(kind);
  }
  if (const GameMain* game = GameMain::Singleton()) {
    for (const auto& [kind, count] : game->GetFruits()) kinds.insert(kind);
  }
  Logger::Log("当前水果种类 => " + NumberText(kinds.size()));
  return kinds.size() >= CollectionData::kMaxKinds;
}

}  // namespace pellora
