/*
 * Keeps a count per item name and a level per machine in one stored object of named sections, and
 * copies them into the list of levels that cards show. InitDefault builds that list from the
 * tables and has to run before LoadSaved, which fills in its entries. After that OnGetItem raises
 * a count and OnLevelUpgrade spends a set, and both write the whole object back to storage.
 */
#include "features/collect_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "board/game_manager.h"
#include "engine/core/resources.h"
#include "features/collect_cards.h"
#include "features/guild.h"
#include "foundation/local_storage.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "foundation/saturate.h"
#include "sdk/third_party_helper.h"

namespace pellora {
namespace {

constexpr char kStoredKey[] = "CollectData";
constexpr char kItemsGot[] = "ItemsGot";
constexpr char kLevel[] = "Level";

using Effect = ChallengEffectTemplate;
// Pairs the name of a bonus in Effects() with the table column it is summed from; a column without
// a row here adds nothing.
constexpr std::pair<const char*, int Effect::*> kEffectColumns[] = {
    {"CHIP4", &Effect::chip4},     {"CHIP5", &Effect::chip5},       {"DOLLAR4", &Effect::dollar4},
    {"DOLLAR5", &Effect::dollar5}, {"SPADE", &Effect::spade},       {"HEART", &Effect::heart},
    {"CLUB", &Effect::club},       {"DIAMOND", &Effect::diamond},   {"GIFT", &Effect::gift},
    {"JACKPOT", &Effect::jackpot}, {"CTONLINE", &Effect::ctOnline}, {"CTOFFLINE", &Effect::ctOffline},
    {"WALL", &Effect::Wall},
};

}  // namespace

// Only the array of pointers is temporary: the returned reference is to the string in the table
// row. A slot outside 0 to 3 makes at() throw.
const std::string& CollectData::CollectLevelData::Item(int slot) const {
  return *std::array{&Config->slot1Item, &Config->slot2Item, &Config->slot3Item, &Config->slot4Item}.at(slot);
}

// The item "3_7" loads "Sprites/Background/0307". Without an underscore gap + 1 wraps to 0, so
// both halves are the whole name and "7" gives "0707". A half that is no number counts as 0.
Sprite CollectData::CollectLevelData::Picture(int slot) const {
  const std::string_view item = Item(slot);
  const size_t gap = item.find('_');
  return Resources<SpriteData>::Load(FormatInvariant("Sprites/Background/{0:D2}{1:D2}",
                                                     ParseInt32(item.substr(0, gap)).value_or(0),
                                                     ParseInt32(item.substr(gap + 1)).value_or(0)));
}

// The scarcest item decides: at level 2 the counts 3, 5, 3, 4 are enough, and 3, 5, 2, 4 are not.
bool CollectData::CollectLevelData::IsFinished() const {
  return Level <= MAX_LEVEL && std::ranges::min(ItemNum) >= Need();
}

CollectData& CollectData::Singleton() {
  static RunLocal<CollectData> data;
  return *data;
}

Event<const std::string&, int>& CollectData::OnItemGotChanged() {
  static RunLocal<Event<const std::string&, int>> event;
  return *event;
}

void CollectData::InitDefault() {
  // A second pass would append the rows again, and the growing vector could move the entries that
  // cards point to.
  if (!LevelData.empty()) return;
  for (const auto& [key, row] : ChallengTemplate::Dic()) {
    LevelData.push_back(
        {.Index = static_cast<int>(LevelData.size()) + 1, .Config = &row, .EffectConfig = Effect::Tem(row.effectId)});
  }
}

void CollectData::LoadSaved() {
  Logger::Log("Load Saved Collect: " + LocalStorage::GetString(kStoredKey));
  mSavedData = {{kItemsGot, {}}};
  const Json stored = LocalStorage::GetJson<Json>(kStoredKey).value_or(Json());
  if (!stored.is_object()) return;
  for (const auto& section : stored.items()) {
    // Damaged data does not stop the load: a section that is no object is skipped, and an entry
    // that is no integer becomes 0.
    if (!section.value().is_object()) continue;
    for (const auto& entry : section.value().items()) {
      mSavedData[section.key()][entry.key()] = json::Int(entry.value()).value_or(0);
    }
  }
  for (CollectLevelData& level : LevelData) {
    // A stored level of 12 shows as 9 here, but mSavedData keeps the 12, which is why BuildEffects
    // limits it again.
    level.Level = std::clamp(mSavedData[level.Config->key][kLevel], 0, MAX_LEVEL);
    for (int slot = 0; slot < kSlots; ++slot) level.ItemNum[slot] = Saved(kItemsGot, level.Item(slot));
  }
}

// Looks up with Find, so that asking for an unknown name gives 0 and creates no entry.
int CollectData::Saved(const std::string& section, const std::string& name) const {
  const auto* entries = mSavedData.Find(section);
  const int* value = entries ? entries->Find(name) : nullptr;
  return value ? *value : 0;
}

void CollectData::Save() const {
  Json stored = Json::object();
  for (const auto& [section, entries] : mSavedData) {
    stored[section] = Json::object();
    for (const auto& [name, value] : entries) stored[section][name] = value;
  }
  LocalStorage::SetJson(kStoredKey, stored);
  LocalStorage::Save();
}

void CollectData::OnGetItem(const std::string& fruit) {
  const int count = SaturatingAdd(Saved(kItemsGot, fruit), 1);
  mSavedData[kItemsGot][fruit] = count;
  for (CollectLevelData& level : LevelData) {
    for (int slot = 0; slot < kSlots; ++slot) {
      if (level.Item(slot) != fruit) continue;
      // The exchange hands back the old count, so the effect plays for items that were still
      // needed. With a need of 3 it plays for the first, second and third, and not for the fourth.
      if (std::exchange(level.ItemNum[slot], count) < level.Need()) GameManager::GetInstance().PlayCollectEffect();
      if (Guild* guide = Guild::Singleton()) guide->PlayGotCollection();
      ThirdPartyHelper::TrackEvent(FormatInvariant("got_collection_{0}_{1}", level.Index, slot + 1));
    }
    if (level.IsFinished()) PUtils::SetCollectNew(true);
  }
  // Raised after the levels have taken the new count, so listeners can read them.
  OnItemGotChanged()(fruit, count);
  Save();
}

// Stores level.Level as it stands, so the caller raises it first.
void CollectData::OnLevelUpgrade(const CollectLevelData& level) {
  mSavedData[level.Config->key][kLevel] = level.Level;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (int* count = mSavedData[kItemsGot].Find(level.Item(slot))) *count = 0;
  }
  // Has to follow the change to mSavedData, since the sums are made from the saved levels and not
  // from LevelData.
  BuildEffects();
  Save();
  PUtils::SetCollectNew(Challeng::Singleton() && Challeng::Singleton()->HasLevelFinished());
}

void CollectData::BuildEffects() {
  mEffects.clear();
  for (const CollectLevelData& level : LevelData) {
    const int reached = std::min(Saved(level.Config->key, kLevel), MAX_LEVEL);
    if (reached <= 0) continue;
    // ->* binds tighter than *, so the column is read first: level 3 with a chip4 of 2 adds 6 to
    // "CHIP4".
    for (const auto& [name, column] : kEffectColumns) mEffects[name] += reached * level.EffectConfig->*column;
  }
}

}  // namespace pellora
