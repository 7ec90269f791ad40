/*
 * Registers the pictures of the spare dialogs, the video player and the debug panel, each opened
 * by a single call or press.
 */
#include "drive/gallery.h"
#include "ui/spare_dialogs.h"
#include "ui/video_ads_player.h"

namespace pellora::gallery {
namespace {

// Entries without a wait are taken after one second. The setting of "debug-panel" is assigned
// before its launch, and does not reach the next picture, as Write puts the common settings back
// each time.
const Section kSpare({
    {"spare-failed", [](Driver&) { FailedDialog::ShowDialog(); }},
    {"spare-success", [](Driver&) { SuccessDialog::ShowDialog(); }},
    {"spare-one-more-time", [](Driver&) { OneMoreTimeDialog::ShowDialog(); }},
    {"spare-upgrade-gift", [](Driver&) { ATBUpgradeDialog::ShowDialog(); }},
    {"spare-daily-rewards", [](Driver&) { DailyRewardsDialog::ShowDialog(); }},
    {.name = "spare-discard-video", .open = [](Driver&) { DiscardVideoDialog::ShowDialog({}, {}); }, .wait = 3.5},
    {"spare-win-free", [](Driver&) { WinFreeDialog::ShowDialog(); }},
    {"spare-win-free-again", [](Driver&) { WinFreeAgainDialog::ShowDialog(); }},
    {"spare-video-player", [](Driver&) { VideoAdsPlayer::Singleton()->Play({}); }},
    {.name = "debug-panel", .open = [](Driver& d) { d.Click("Debug"); }, .settings = {"debug_panel=true"}, .wait = 2},
});

}  // namespace
}  // namespace pellora::gallery
