#include "board/off_line_dialog.h"
#include "board/skill_dialogs.h"
#include "drive/gallery.h"
#include "foundation/putils.h"
#include "platform/desktop/stand_in_screen.h"
#include "sdk/fb_tavin.h"
#include "sdk/tapjoy_button.h"
#include "sdk/watch_video_dialog.h"
#include "slots/hot_mode.h"

namespace pellora::gallery {
namespace {

// Must stay above kOffers: constants of one file are built from top to bottom, and the entries
// copy this one.
const std::vector<std::string> kOrganic{"local.organic=true"};

using platform::desktop::InterstitialScreen;
using platform::desktop::StandInScreen;
using platform::desktop::VideoScreen;

// Without `press`, `wait` counts from the opening of the screen. With it, it counts from the
// press, one second later, so "video-closing" is taken some two seconds after the opening.
Picture StandIn(std::string name, std::string screen, double wait = 1, std::string press = {}) {
  return {.name = "stand-in-" + name,
          .open =
              [screen, press](Driver& driver) {
                StandInScreen::Open(screen);
                if (press.empty()) return;
                driver.Wait(1);
                driver.Click(press);
              },
          .wait = wait};
}

void ShowFeverEnergy(Driver&) {
  // The power is added first, so that the dialog opens with the fever already under way.
  HotMode::Singleton()->AddPower(HotMode::POWERS.back(), true);
  WatchVideoDialog::ShowDialog();
}

// Builds the dialog by hand from its prefab, under the canvas node. Init comes before Show, so
// that the amount is in place when the dialog appears.
void ShowOffline(Driver&) {
  auto& dialog = *PUtils::InstantiateDump("Prefabs/Dialog/OffLineDialog", Scene::Find("Canvas"))->Get<OffLineDialog>();
  dialog.Init(7500);
  dialog.Show();
}

// The waits built from kLength and kLockedFor follow those constants: "video-end" is always half a
// second past the video's length, and "interstitial-closable" half a second past the lock.
const Section kOffers({
    {"offer-energy", [](Driver&) { WatchVideoDialog::ShowDialog(); }},
    {"offer-energy-fever", ShowFeverEnergy, {}, kOrganic},
    {"offer-shake-free", [](Driver& driver) { driver.Click("Shake"); }},
    {"offer-shake-organic", [](Driver&) { SkillShakeDialog::ShowDialog(0, {}); }, {}, kOrganic},
    {"offer-wall", [](Driver&) { SkillWallDialog::ShowDialog(0, {}); }},
    {"offer-offerwall", [](Driver&) { TapjoyDialog::ShowDialog({}); }},
    {"offer-login", [](Driver&) { FBLoginDialog::ShowDialog(); }},
    {"spare-offline", ShowOffline},
    {.name = "spare-video-prompt", .open = [](Driver&) { AdsVideoDialog::ShowDialog({}, {}); }, .wait = 3.5},
    {.name = "table-walls",
     .open = [](Driver& driver) { driver.Click("Wall"), driver.Wait(0.5), driver.Click("Free"); },
     .prepare = [] { PUtils::SetTapjoyEnabled(true); },
     .wait = 6},
    StandIn("video", "RewardedVideo"),
    StandIn("video-closing", "RewardedVideo", 1, "CloseStandIn"),
    StandIn("video-end", "RewardedVideo", VideoScreen::kLength + 0.5),
    StandIn("korvel-video", "KorvelVideo", VideoScreen::kLength / 2),
    StandIn("interstitial", "Interstitial"),
    StandIn("interstitial-closable", "Interstitial", InterstitialScreen::kLockedFor + 0.5),
    StandIn("offerwall", "Offerwall"),
    StandIn("consent", "Consent"),
    StandIn("login", "Login"),
});

}  // namespace
}  // namespace pellora::gallery
