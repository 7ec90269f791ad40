/*
 * Registers the pictures of the notices, the info page and the gift, update, rating and feedback
 * dialogs. Where a dialog depends on used-up videos, on passed time or on scrolling, a function
 * brings that about around the call that shows it.
 */
#include "drive/gallery.h"
#include "foundation/putils.h"
#include "tables/strings_template.h"
#include "ui/message_dialog.h"
#include "ui/no_spin_dialog.h"
#include "ui/notices.h"
#include "ui/one_dollar_dialog.h"
#include "ui/rating_dialogs.h"
#include "ui/update_dialog.h"

namespace pellora::gallery {
namespace {

// Uses the videos up one by one, however many a new player has, and opens the dialog only at zero.
void ShowNoVideos(Driver&) {
  while (PUtils::GetWatchVideoRemained() > 0) PUtils::SubWatchVideoRemained();
  NoSpinDialog::ShowDialog();
}

void ShowGift(Driver& driver) {
  constexpr double kTwoDays = 2 * 86400;
  PUtils::SetOneDollarTime();
  // The skip lies between the two calls, so the dialog opens 172800 seconds after SetOneDollarTime
  // was called.
  driver.Skip(kTwoDays);
  OneDollarDialog::ShowDialog();
}

void ShowEndOfInfo(Driver& driver) {
  InfoDialog::ShowDialog();
  driver.Wait(0.5);
  // Y counts from the top, so this pulls the page up by 0.6 of the screen and brings its lower
  // part into view.
  driver.Drag({0.5f, 0.9f}, {0.5f, 0.3f}, 0.5);
}

const Section kNotices({
    {"dialog-message", [](Driver&) { MessageDialog::ShowDialog(StringsTemplate::Text("@20081")); }},
    {"dialog-no-cash", [](Driver&) { NoCashDialog::ShowDialog(7.4f); }},
    {"dialog-no-coin", [](Driver&) { NoCoinDialog::ShowDialog(987650); }},
    {"dialog-no-task", [](Driver&) { NoTaskDialog::ShowDialog(); }},
    {"dialog-no-network", [](Driver&) { NonetDialog::ShowDialog(); }},
    {"dialog-no-videos", ShowNoVideos},
    {"page-info", [](Driver&) { InfoDialog::ShowDialog(); }},
    {"page-info-prizes", ShowEndOfInfo},
    {"dialog-gift", ShowGift},
    {"dialog-update", [](Driver&) { UpdateDialog::ShowDialog(true, nullptr); }},
    {"dialog-rating", [](Driver&) { RateFiveStarDialog::ShowDialog(); }},
    {"dialog-feedback", [](Driver&) { FeedbackDialog::ShowDialog(2); }},
});

}  // namespace
}  // namespace pellora::gallery
