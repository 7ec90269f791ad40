#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/gfx/sprite.h"
#include "foundation/ordered_map.h"
#include "tables/scene_tables.h"

namespace pellora {

/// The collection levels: for each machine four kinds of item, whose sets raise a level. They are switched off: the
/// game never calls InitDefault, so there are none.
class CollectData final : public Object {
 public:
  static constexpr int MAX_LEVEL = 9;
  static constexpr int kSlots = 4;

  struct CollectLevelData {
    /// The name of the item in a slot, counted from 0.
    const std::string& Item(int slot) const;
    Sprite Picture(int slot) const;
    /// How many of each item the next level takes.
    int Need() const { return Level + 1; }
    bool IsFinished() const;

    /// Counted from 1.
    int Index = 0;
    std::array<int, kSlots> ItemNum{};
    int Level = 0;
    const ChallengTemplate* Config = nullptr;
    const ChallengEffectTemplate* EffectConfig = nullptr;
  };

  static CollectData& Singleton();
  /// Carries an item's name and its new count.
  static Event<const std::string&, int>& OnItemGotChanged();
  /// The bonuses do not reach the table, whatever the levels.
  static int GetEffect([[maybe_unused]] std::string_view name) { return 0; }

  /// Lists the levels, once: cards point into the list.
  void InitDefault();
  void LoadSaved();
  void OnGetItem(const std::string& fruit);
  void OnLevelUpgrade(const CollectLevelData& level);
  /// The sum of the levels' bonuses by name, as of the last upgrade.
  const OrderedMap<std::string, int>& Effects() const { return mEffects; }

  std::vector<CollectLevelData> LevelData;

 private:
  void BuildEffects();
  void Save() const;
  int Saved(const std::string& section, const std::string& name) const;

  OrderedMap<std::string, OrderedMap<std::string, int>> mSavedData;
  OrderedMap<std::string, int> mEffects;
};

}  // namespace pellora
