/*
 * Sells a scene against one of two balances. The unlock type picks the balance, and the purchase
 * goes through only if the scene is not yet owned and the price is covered. The charge comes
 * first, then the scene's unlock, then the perks tied to it.
 */
#include "board/scene_purchase.h"

#include "foundation/putils.h"
#include "tables/scene_tables.h"

namespace pellora::scene_purchase {
namespace {

/// What a scene does to a kind of piece.
struct Perk {
  int scene;
  void (*grant)(const std::string& kind);
  const char* kind;
};

// Scene 8, for example, makes chip1 pay double, while a scene without a row, such as 4, brings
// nothing beyond itself.
constexpr Perk kPerks[] = {
    {2, PUtils::SetObjectUnlocked, "chip4"},        {3, PUtils::SetObjectUnlocked, "Dollar4"},
    {5, PUtils::SetObjectUnlocked, "chip5"},        {6, PUtils::SetObjectUnlocked, "Dollar5"},
    {8, PUtils::SetObjectIsProfitDouble, "chip1"},  {10, PUtils::SetObjectIsProfitDouble, "chip2"},
    {11, PUtils::SetObjectIsProfitDouble, "chip3"},
};

}  // namespace

bool CanAfford(int unlockType, float price) {
  if (unlockType == SceneTemplate::kForChips) return double{price} <= PUtils::GetStarNumber();
  return PUtils::HasUSDNumber(price);
}

bool Buy(int sceneIndex, int unlockType, float price) {
  // Both checks precede the first charge, so a refusal changes neither balance nor unlocks.
  if (PUtils::GetSceneUnlocked(sceneIndex) || !CanAfford(unlockType, price)) return false;
  if (unlockType == SceneTemplate::kForChips) {
    PUtils::SubStarNumber(RoundToInt(price));
  } else {
    PUtils::SubUSDNumber(price);
  }
  PUtils::SetSceneUnlocked(sceneIndex);
  for (const Perk& perk : kPerks) {
    if (perk.scene == sceneIndex) perk.grant(perk.kind);
  }
  return true;
}

}  // namespace pellora::scene_purchase
