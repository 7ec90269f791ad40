/*
 * Moves the offerwall button between loading, ready and shown, and puts a dialog between a press
 * and the wall. TapJoyUtils finds the button through the singleton that Awake sets and pushes
 * later changes to it. OK in the dialog runs the stored action, which opens the wall.
 */
#include "sdk/tapjoy_button.h"

#include "engine/core/run_local.h"
#include "foundation/putils.h"
#include "foundation/sprits_loader.h"
#include "sdk/ads_manager.h"
#include "sdk/tapjoy_utils.h"
#include "sdk/third_party_helper.h"

namespace pellora {
namespace {

RunLocal<Ref<TapjoyButton>> gSingleton;

}  // namespace

TapjoyButton* TapjoyButton::Singleton() { return gSingleton->Get(); }

void TapjoyButton::Awake() {
  *gSingleton = this;
  if (!PUtils::IsTapjoyEnabled()) node().SetActive(false);
}

// Wall events that came before Awake found no button, so the first look is read from the wall's
// present state.
void TapjoyButton::Start() { TapJoyUtils::Singleton()->IsOfferWallLoaded() ? SetLoaded() : SetLoading(); }

void TapjoyButton::SetLoading() {
  Show(true, false);
  Image_->sprite = SpritsLoader::LoadSprite("Sprites/Sprites", TapJoyUtils::IsRich() ? "jinbi" : "free");
}

void TapjoyButton::Show(bool loading, bool ready) {
  LoadLabel_->SetActive(loading);
  RedGo_->SetActive(ready);
  MainBtn_->interactable = ready;
}

void TapjoyButton::OnTapjoyClicked() {
  ThirdPartyHelper::TrackEvent("Tapjoy_button_clicked");
  TapjoyDialog::ShowDialog([] {
    ThirdPartyHelper::TrackEvent("Tapjoy_dialog_clicked");
    AdsManager::Singleton()->BeforePlayAd();
    TapJoyUtils::Singleton()->ShowOfferWall();
  });
}

void TapjoyDialog::Show(Action action) {
  callback = std::move(action);
  DialogBase::Show();
}

void TapjoyDialog::OnClickOk() {
  Hide();
  if (callback) callback();
}

}  // namespace pellora
