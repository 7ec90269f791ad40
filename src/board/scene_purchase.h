#pragma once

/// Buying a machine. `unlockType` and `price` are as in `SceneTemplate`.
namespace pellora::scene_purchase {

bool CanAfford(int unlockType, float price);
/// Takes the price and unlocks the scene and what comes with it. False, with nothing spent, when the balance is short
/// or the player owns the scene already.
bool Buy(int sceneIndex, int unlockType, float price);

}  // namespace pellora::scene_purchase
