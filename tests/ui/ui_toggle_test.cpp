/*
 * Builds a small menu of two tabs and checks that taps switch between them, that the mark for
 * something new follows the tab's state, and that opening the menu again puts the machine's tab
 * on. The menu is built while inactive, so the group first wakes with its tabs and the stored flag
 * in place.
 */
#include "ui/ui_toggle.h"

#include "engine/storage/prefs.h"
#include "foundation/putils.h"
#include "support/canvas_test.h"

namespace pellora {
namespace {

class Tabs : public CanvasTest {
 protected:
  UIToggle& AddTab(UIToggleGroup& group, UIToggleGroup::Type type, Vec2 position) {
    Node& node = Box(group.node(), position, {100, 100});
    auto& tab = node.Add<UIToggle>();
    tab.type = type;
    // Both buttons sit on the tab's one node and call the same Toggle, so a tap reaches the tab
    // whichever state it shows.
    for (auto* button : {&tab.onButton, &tab.offButton}) *button = node.Add<Button>().OnClick(tab, &UIToggle::Toggle);
    for (auto* image : {&tab.onImage, &tab.offImage, &tab.newImageOn, &tab.newImageOff}) {
      *image = node.AddChild("Image").Add<Image>();
    }
    group.toggles.emplace_back(tab);
    return tab;
  }
};

TEST_F(Tabs, OneIsOnAndTheMenuAlwaysOpensOnTheMachine) {
  Node& menu = canvas.AddChild("Menu");
  menu.SetActive(false);
  auto& group = menu.Add<UIToggleGroup>();
  UIToggle& collect = AddTab(group, UIToggleGroup::Type::Collect, {200, 0});
  UIToggle& machine = AddTab(group, UIToggleGroup::Type::Machine, {0, 0});
  int switches = 0;
  collect.OnToggle.Add(canvas, [&](UIToggle&) { ++switches; });
  PUtils::SetCollectNew(true);
  menu.SetActive(true);
  Frames(1);
  EXPECT_TRUE(collect.newImageOff->IsRunning());

  Tap({200, 0});
  // The tab is already on, so the second tap must neither turn it off nor report a switch.
  Tap({200, 0});
  EXPECT_EQ(switches, 1);
  EXPECT_FALSE(machine.IsOn());
  EXPECT_TRUE(collect.newImageOn->IsRunning());
  EXPECT_EQ(Prefs::GetInt("MENU_TOGGLE"), 3);

  PUtils::SetCollectNew(false);
  // Closing and opening again must bring the machine back, although the stored choice was 3, the
  // collect tab.
  menu.SetActive(false);
  menu.SetActive(true);
  Frames(1);
  EXPECT_TRUE(machine.onImage->IsRunning());
  EXPECT_FALSE(collect.IsOn() || collect.newImageOn->IsRunning() || collect.newImageOff->IsRunning());
}

}  // namespace
}  // namespace pellora
