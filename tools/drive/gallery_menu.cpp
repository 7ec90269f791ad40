/*
 * Registers the pictures of the menu's pages, the settings and info panels, the tutorial and some
 * spare dialogs. Menu fills in balances and a partial collection, opens the menu and presses its
 * way to a page. TutorialStep goes the other way and brings back the tutorial that other pictures
 * skip.
 */
#include "board/game_main.h"
#include "drive/gallery.h"
#include "engine/storage/prefs.h"
#include "features/collect_data.h"
#include "features/collection_data.h"
#include "features/guild.h"
#include "foundation/compatible.h"
#include "foundation/putils.h"
#include "ui/collect_dialogs.h"
#include "ui/scene_dialogs.h"

namespace pellora::gallery {
namespace {

/// Opens the menu as a player of some days, and presses these in turn.
Picture Menu(std::string name, std::vector<std::string> buttons, Action before = {}) {
  return {std::move(name), [=](Driver& driver) {
            PUtils::SetStarNumber(24680);
            PUtils::SetUSDNumber(7.35f);
            // The table is already up when this runs, so its labels are told of the new balances.
            GameMain::Singleton()->RefreshStarLabelValue();
            GameMain::Singleton()->RefreshUSDLabelValue();
            // Leaves out every third fruit, so that the collection shows both found and missing
            // ones: i goes 0, 1, 3, 4, 6, 7, 9.
            for (size_t i = 0; i < Compatible::FruitNames().size(); i += 1 + i % 3) {
              CollectionData::Singleton().AddItem(Compatible::FruitNames()[i]);
            }
            // Runs before the menu opens, so that its pages find what this has changed.
            if (before) before();
            driver.Click("OpenMenu");
            for (const std::string& button : buttons) {
              // Waits before each press, the first included, as the menu or the page before may
              // still be moving.
              driver.Wait(0.8);
              driver.Click(button);
            }
          }};
}

// Loads the defaults first and the saved state over them. The result refers into the singleton's
// own list, which must not be empty, and holds only as long as that list is left alone.
const CollectData::CollectLevelData& StartLevels() {
  CollectData& levels = CollectData::Singleton();
  levels.InitDefault();
  levels.LoadSaved();
  return levels.LevelData.front();
}

Picture TutorialStep(int step) {
  return {.name = "tutorial-" + std::to_string(step),
          .open =
              [step](Driver& driver) {
                // The first page is up without a press, so step 3 takes two presses of Next.
                for (int i = 1; i < step; ++i) driver.Click("Next");
              },
          .prepare = [] { Prefs::SetInt("TUTO_SHOWED", 0); }};
}

const Section kMenu({
    Menu("menu-machines", {}),
    Menu("menu-machines-locked", {"Panel/1"}),
    Menu("menu-machines-short", {"Panel/1", "Buy"}),
    Menu("menu-cashout", {"Cashout/Off"}),
    Menu("menu-redeem", {"Redeem/Off"}),
    Menu("menu-collection", {"Collection/Off"}),
    Menu("spare-levels", {"Collection/Off"}, [] { StartLevels(); }),
    {"spare-level-bonus", [](Driver&) { BonusDialog::ShowDialog(StartLevels()); }},
    {"spare-level-up", [](Driver&) { UpgradeDialog::ShowDialog(StartLevels()); }},
    {"spare-unlock-machine", [](Driver&) { UnLockSceneDialog::ShowDialog(7); }},
    {"spare-guide-tip", [](Driver&) { Guild::Singleton()->OnGetItem("chip01"); }, {}, {}, 1.5},
    {"panel-settings", [](Driver& driver) { driver.Click("Settings"), driver.Click("Vibration"); }},
    {"panel-info", [](Driver& driver) { driver.Click("OpenInfo"); }},
    TutorialStep(1),
    TutorialStep(2),
    TutorialStep(3),
    TutorialStep(4),
    TutorialStep(5),
});

}  // namespace
}  // namespace pellora::gallery
