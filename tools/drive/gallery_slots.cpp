/*
 * Registers the pictures of the slot machine, its celebrations and its two dialogs. Each opener
 * starts one effect, and the wait then picks the moment of it that is shown.
 */
#include "drive/gallery.h"
#include "slots/celebrations.h"
#include "slots/hot_mode.h"
#include "slots/once_more_slots_dialog.h"
#include "slots/rlx_machine.h"
#include "slots/upgrade_award_dialog.h"

namespace pellora::gallery {
namespace {

void ShowFeverSummary(Driver&) {
  // Both sums are added before the dialog opens, so that it has something to total.
  HotMode::Singleton()->IncChipGot(12850);
  HotMode::Singleton()->IncDollarGot(7.35f);
  UpgradeAwardDialog::ShowDialog(nullptr, 0);
}

const Section kSlots({
    {.name = "slots-spin", .open = [](Driver&) { RLXMachine::Singleton()->StartRLX(); }, .wait = 1.5},
    {.name = "slots-win", .open = [](Driver&) { RLXMachine::Singleton()->StartRLX(); }, .wait = 2.8},
    {.name = "slots-fever", .open = [](Driver&) { HotMode::Singleton()->AddPower(300, true); }, .wait = 2.2},
    {.name = "slots-big-win", .open = [](Driver&) { BigwinEffect::Play(1200, 0, 5, 0.01f); }, .wait = 4.2},
    {.name = "slots-jackpot", .open = [](Driver&) { JackpotEffect::Play(); }, .wait = 6},
    {.name = "dialog-fever-summary", .open = ShowFeverSummary, .wait = 3.5},
    {.name = "dialog-once-more", .open = [](Driver&) { OnceMoreSlotsDialog::ShowDialog(); }},
});

}  // namespace
}  // namespace pellora::gallery
