/*
 * Picks the network for a rewarded video and starts it. A loaded mediated video plays unless the
 * placement allows a substitute and `KorvelHasVideo` agrees to the swap; with none loaded, the
 * maker's network needs only a video of its own. When neither can play, the player gets a notice
 * and nothing is counted or reported.
 */
#include "sdk/rewarded_play.h"

#include "board/game_main.h"
#include "engine/ui/controls.h"
#include "foundation/putils.h"
#include "sdk/korvel_ads_tavin.h"
#include "sdk/mopub_helper.h"
#include "sdk/mopub_wrapper.h"
#include "sdk/optional_java.h"
#include "sdk/third_party_helper.h"
#include "ui/notices.h"

namespace pellora {
namespace {

/// `mediation` is the one whose loaded video it would replace, or none. A missing Java library has no video.
bool KorvelHasVideo(const MoPubHelper* mediation) {
  using KvSdk::Ads::KorvelAds;
  using KvSdk::MoPubWrapper::MoPubWrapper;
  return UnlessJavaIsMissing([mediation] {
    if (!mediation) return KorvelAds::HasRewardedAds();
    return PUtils::IsKorvelEPCMEnabled() && KorvelAds::HasRewardedAds() &&
           KorvelAds::HasRewardedAds(MoPubWrapper::GetAdLoadedNetworkId(mediation->GetRewardVideoAdUnit()));
  });
}

void TellNoVideo(const RewardedPlacement& placement) {
  // Checked first, so an offline player gets this dialog whatever `usesTips5` says.
  if (!PUtils::IsNetworkReachable()) return NonetDialog::ShowDialog();
  GameMain& main = *GameMain::Singleton();
  placement.usesTips5 ? main.ShowTips5() : main.ShowAdsNotOk();
}

}  // namespace

bool PlayRewarded(const RewardedPlacement& placement, DialogBase& dialog, Button* adBtn) {
  MoPubHelper* mediation = MoPubHelper::Instance();
  const bool loaded = mediation && mediation->IsAdLoaded();
  if (placement.hidesDialog) dialog.Hide();

  // `substitutes` matters only while a mediated video is loaded: `kOffLine` can still play the
  // maker's video when none is.
  const bool korvel = loaded ? placement.substitutes && KorvelHasVideo(mediation) : KorvelHasVideo(nullptr);
  if (!loaded && !korvel) {
    TellNoVideo(placement);
    return false;
  }

  if (adBtn) adBtn->interactable = false;
  if (placement.countsVideo) PUtils::IncWatchAdNum();
  if (!placement.eventStem.empty()) {
    ThirdPartyHelper::TrackEvent(std::string(placement.eventStem) + (loaded ? "_mopub" : "_korvel"));
  }
  const std::string key(placement.key);
  // `mediation` may be null, but not on its branch: without `korvel`, getting this far means
  // `loaded` was true.
  korvel ? KorvelAdsTavin::PlayRewardedAds(key) : mediation->ShowRewardedVideo(key);
  return true;
}

}  // namespace pellora
