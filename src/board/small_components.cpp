/*
 * Holds three small, independent components. One sets up what the platform and the kind of install
 * call for, and copes with the attribution arriving before or after the scene. Another runs a row
 * of lights through a delay and a stepwise refill. The last puts a piece back at a fixed place.
 */
#include "board/small_components.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "features/arena_data.h"
#include "foundation/putils.h"
#include "foundation/sprits_loader.h"

namespace pellora {
namespace {

RunLocal<Ref<PlatformObjects>> gPlatformObjects;
// Remembers an answer that came while no object was there to take it; `Awake` then catches up.
RunLocal<bool> AppsflyerCalled_;
RunLocal<Ref<EnergySlots>> gEnergySlots;

}  // namespace

PlatformObjects* PlatformObjects::Singleton() { return gPlatformObjects->Get(); }

void PlatformObjects::Awake() {
  *gPlatformObjects = this;
  for (const auto& shown : {LoadingBGAndroid_, TextAndroid_}) shown->SetActive(true);
  for (const auto& hidden : {LoadingBGiOS_, TextIOS_}) hidden->SetActive(false);
  if (*AppsflyerCalled_) OnAppsflyerCalled();
}

void PlatformObjects::OnAppsflyerCallback() {
  *AppsflyerCalled_ = true;
  if (Singleton()) Singleton()->OnAppsflyerCalled();
}

void PlatformObjects::OnAppsflyerCalled() {
  if (!PUtils::IsPlayerOrganic()) ShopImage_->sprite = SpritsLoader::LoadSprite("Sprites/Sprites", "prize@2x");
  ArenaData::Instance().Fire(ArenaData::kDataUpdate);
}

EnergySlots* EnergySlots::Singleton() { return gEnergySlots->Get(); }

void EnergySlots::Start() {
  *gEnergySlots = this;
  power = Count();
}

void EnergySlots::Drop() {
  power = std::max(0, power - 1);
  // The first drop starts the delay; further ones only put out a light until the refill has ended.
  if (std::exchange(recoverPower, true)) return;
  PUtils::SetTimeout(POWER_REC_DELAY, Guarded([this] {
                       recoveringPower = true;
                       time = 0;
                       // Counted when the delay ends, so drops made meanwhile are included: two
                       // drops from 5 lights leave 3 on and 2 to refill.
                       powerToRec = Count() - power;
                     }));
}

void EnergySlots::Update() {
  // At most one light returns per frame, however long the frame was.
  if (recoveringPower && (time += Time::Delta()) >= POWER_REC_TIME) {
    time = 0;
    power = std::min(power + 1, Count());
    powerToRec = std::max(0, powerToRec - 1);
    if (power == Count() || powerToRec == 0) recoverPower = recoveringPower = false;
  }
  for (int i = 0; i < Count(); ++i) slotsFg[i]->node().SetActive(i < power);
}

void PassLevel::AgainIntoGameScene() {
  // The speed is cleared as well, or the piece would carry its old motion to the new place.
  if (auto* body = node().Get<Rigidbody>()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  node().SetPosition({-25.52f, 3, -80.54f});
}

}  // namespace pellora
