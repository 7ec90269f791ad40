/*
 * Keeps the upgrade flag and the config group in the settings, and converts between fruit names
 * and their numbers. Both conversions use the one list from FruitNames, so its order defines the
 * numbering, and reordering it would change what existing numbers mean.
 */
#include "foundation/compatible.h"

#include <algorithm>

#include "foundation/local_storage.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/stored.h"

namespace pellora {
namespace {

constexpr char kUpgradeKey[] = "PLAYER_UPGRADE";
constexpr char kGroupKey[] = "CONFIG_GROUP";
constexpr int kFruitGroups = 9;
constexpr int kFruitsPerGroup = 4;

}  // namespace

bool Compatible::IsPlayerUpgrade() { return Prefs::GetInt(kUpgradeKey) != 0; }
void Compatible::SetPlayerUpgrade() { setting::SetInt(kUpgradeKey, 1); }
std::string Compatible::GetAuthToken() { return DataCore::Singleton().GetString("AUTH_TOKEN"); }

std::string Compatible::GetConfigGroup() {
  const std::string group = Prefs::GetString(kGroupKey);
  return group.empty() ? "A" : group;
}

void Compatible::SetConfigGroup(std::string_view group) {
  Prefs::SetString(kGroupKey, group);
  // Flushes at once rather than waiting for a later save.
  LocalStorage::Save();
}

const std::vector<std::string>& Compatible::FruitNames() {
  // Built at the first call: 9 groups of 4 places give 36 names.
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (int group = 1; group <= kFruitGroups; ++group) {
      for (int place = 1; place <= kFruitsPerGroup; ++place) names.push_back(FormatInvariant("{0}_{1}", group, place));
    }
    return names;
  }();
  return kNames;
}

int Compatible::GetFruitValue(std::string_view name) {
  const auto found = std::ranges::find(FruitNames(), name);
  // "2_1" stands at index 4, after the four names of group 1, so its value is 5.
  if (found != FruitNames().end()) return static_cast<int>(found - FruitNames().begin()) + 1;
  Logger::Error("无效的水果值 => " + std::string(name));
  return -1;
}

std::string Compatible::GetFruitName(float value) {
  // The upper bound is 37, exclusive, because the cast drops the fraction: 36.5 still gives "9_4".
  // NaN fails both comparisons and gives the empty name.
  const bool known = value >= 1 && value < static_cast<float>(FruitNames().size() + 1);
  return known ? FruitNames()[static_cast<std::size_t>(value) - 1] : std::string();
}

}  // namespace pellora
