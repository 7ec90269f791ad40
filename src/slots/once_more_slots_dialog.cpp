/*
 * Opens the offer under a fixed name, by which a later call finds one already there. A click on OK
 * plays the sound and asks for the rewarded video unless the click gate refuses it.
 */
#include "slots/once_more_slots_dialog.h"

#include "backend/server2.h"
#include "foundation/common.h"
#include "sdk/kv_utils.h"
#include "sdk/rewarded_play.h"
#include "sdk/third_party_helper.h"

namespace pellora {

void OnceMoreSlotsDialog::ShowDialog() {
  constexpr std::string_view kName = "OnceMoreSlotsDialog";
  if (Server2::IsSlotsAgainOpen() && !Scene::Find(kName)) Open<OnceMoreSlotsDialog>(kName, kDialogNode);
}

void OnceMoreSlotsDialog::OnClickOk() {
  if (!KVUtils::CanClick("watchOnceSlots", 1)) return;
  Common::PlaySoundEffect("Common:button");
  PlayRewarded(placement::kOnceMoreSlots, *this);
  ThirdPartyHelper::TrackEvent("watch_video_watch");
}

}  // namespace pellora
