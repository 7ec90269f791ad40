/*
 * Registers the pictures of the pig and arena dialogs, and of the table seven seconds on. The
 * openers first bring about the progress, balance or date that the dialog is to show.
 */
#include "backend/server2.h"
#include "drive/gallery.h"
#include "features/arena_dialogs.h"
#include "features/pig_dialogs.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"

namespace pellora::gallery {
namespace {

std::function<void(Driver&)> PigAt(int progress) {
  return [progress](Driver&) {
    // Progress is added one call at a time, so 37 stands for 37 calls on a fresh install.
    for (int i = 0; i < progress; ++i) Statistics::Instance().CountPigProgress();
    PigDialog::ShowDialog();
  };
}

void ShowToday(Driver& driver) {
  PUtils::AddStarNumber(48250);
  PUtils::AddUSDNumber(12.5f);
  driver.Click("Arena");
}

void ShowYesterday(Driver& driver) {
  constexpr double kDay = 86400;
  PUtils::AddStarNumber(2500000);
  Server2::Singleton()->UploadLogs("sync");
  // Frames run between the upload and the jump, so the upload is made on the first day and the
  // picture is taken on the next.
  driver.Wait(0.2);
  driver.Skip(kDay);
}

const Section kArena({
    {"pig-filling", PigAt(37)},
    {"pig-full", PigAt(100)},
    {.name = "pig-payout", .open = [](Driver&) { PigReceiveDialog::ShowDialog(); }, .wait = 2.7},
    {.name = "arena-today", .open = ShowToday, .wait = 1.5},
    {.name = "arena-yesterday", .open = ShowYesterday, .wait = 3},
    {"arena-rules", [](Driver&) { ArenaInfoDialog::ShowDialog(); }},
    {.name = "table-marquee", .wait = 7},
});

}  // namespace
}  // namespace pellora::gallery
