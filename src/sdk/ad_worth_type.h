#pragma once

#include <string_view>

namespace pellora {

/// The kind of a priced advert. The values are sent to the hosts.
struct AdWorthType {
  enum Kind : int {
    Other = 0,
    Energy = 1,
    Shake = 2,
    Wall = 3,
    DoubleReward = 4,
    Arena = 5,
    Pig = 6,
    Slots = 7,
    Interstitial = 100,
    Banner = 101,
    Native = 102,
  };

  /// The kind of the rewarded video that was played for a placement key.
  static Kind OfKey(std::string_view key) {
    constexpr struct {
      std::string_view part;
      Kind kind;
    } kKinds[] = {{"WatchRecoveryClick", Energy}, {"WatchSkillWall", Wall}, {"WatchSkillShake", Shake},
                  {"UpgradeAward", DoubleReward}, {"WatchArena", Arena},    {"WatchPigVideo", Pig},
                  {"watchOnceSlots", Slots}};
    for (const auto& [part, kind] : kKinds) {
      if (key.find(part) != key.npos) return kind;
    }
    return Other;
  }
};

}  // namespace pellora
