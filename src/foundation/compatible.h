#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellora {

/// The one-time save upgrade, the config group that its answer decides, and the names of the fruits.
class Compatible {
 public:
  /// Uploads what the player had, takes back the host's balances, collection and group, and starts the game scene.
  static void Upgrade();
  static bool IsPlayerUpgrade();
  static void SetPlayerUpgrade();
  /// The login token that an older version left in the typed store; empty when there is none.
  static std::string GetAuthToken();

  /// "A" until the host has chosen. The host may choose a group that is neither "A" nor "B".
  static std::string GetConfigGroup();
  static void SetConfigGroup(std::string_view group);
  static bool IsGroupA() { return GetConfigGroup() == "A"; }
  static bool IsGroupB() { return GetConfigGroup() == "B"; }

  /// "1_1", "1_2" ... "9_4".
  static const std::vector<std::string>& FruitNames();
  /// The name's place in that list, counted from 1; -1 for any other name.
  static int GetFruitValue(std::string_view name);
  /// Empty when the value names no fruit.
  static std::string GetFruitName(float value);
};

}  // namespace pellora
