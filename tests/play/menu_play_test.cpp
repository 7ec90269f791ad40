/*
 * Plays the machine menu, the tutorial, the sound switch and the card levels as a player would, by
 * clicking named controls and letting game time run between clicks. The fixture's helpers add the
 * pauses; the tests then read State(), or ask PUtils and the singletons directly. Where a test
 * relaunches, it does so to show that a purchase or a setting was stored and not merely held in
 * memory.
 */
#include "board/ms_base_object.h"
#include "engine/audio/audio.h"
#include "engine/gfx/canvas_pass.h"
#include "engine/gfx/display.h"
#include "engine/gfx/paint_queue.h"
#include "engine/scene/scene.h"
#include "features/collect_cards.h"
#include "features/guild.h"
#include "foundation/putils.h"
#include "support/game_test.h"

namespace pellora {
namespace {

using testing::Contains;
using testing::ElementsAre;

class MenuPlay : public GameTest {
 protected:
  void Press(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
      Click(button);
      // The pause gives the screen time to change, so that the next name in the list is looked for
      // on the page that this click opened.
      Wait(0.8);
    }
  }
  void Swipe(float from, float to) {
    Drag({from, 0.4f}, {to, 0.4f}, 0.6);
    Wait(1.5);
  }
  // The results of Find and Get are dereferenced unchecked, so call this only while a table is up.
  static std::string Machine() { return Scene::Find("FixedObject")->Get<MSBaseObject>()->itemid; }
};

TEST_F(MenuPlay, TheMachineMenuOpensWholeOnceTheTableHasSettled) {
  Launch();
  // A player looks at the table for a moment before opening the menu: long enough to paint what lies ahead, and for
  // the table itself to be whole (its piggy bank and captions change as the login's answers come in).
  for (int look = 0; look < 20; ++look) {
    // LastMissing() speaks of the latest draw. The first draw shows the painter what is needed,
    // Idle waits for it with a deadline 60 seconds ahead, and the second draw is the one that is
    // judged.
    Display().Draw();
    ASSERT_TRUE(PaintQueue::Idle(PaintQueue::Clock::now() + std::chrono::seconds(60)));
    Wait(0.1);
    Display().Draw();
    if (CanvasPass::LastMissing() == 0) break;
  }
  ASSERT_EQ(CanvasPass::LastMissing(), 0) << "the table is whole before the menu opens";
  // Click and not Press: the 0.8 seconds that Press waits would let the first frame of the menu go
  // by unseen.
  Click("OpenMenu");
  Display().Draw();
  EXPECT_EQ(CanvasPass::LastMissing(), 0) << "no card and no letter is missing in the first frame";
}

TEST_F(MenuPlay, TheMachineMenuStillOpensWholeAfterAMinuteAtTheTable) {
  Launch();
  Display().Draw();
  // Longer than a picture that no screen draws is kept.
  Wait(40);
  Display().Draw();
  ASSERT_TRUE(PaintQueue::Idle(PaintQueue::Clock::now() + std::chrono::seconds(60)));
  Display().Draw();
  ASSERT_EQ(CanvasPass::LastMissing(), 0) << "the table is whole before the menu opens";
  Click("OpenMenu");
  Display().Draw();
  EXPECT_EQ(CanvasPass::LastMissing(), 0) << "no card and no letter is missing in the first frame";
}

TEST_F(MenuPlay, TheTutorialHasFiveStepsOrFourForAnOrganicPlayerAndRunsOnce) {
  showTutorial = true;
  for (const bool organic : {false, true}) {
    // A folder of its own makes each pass a new player, so the second one has not already seen the
    // tutorial.
    const TempFolder data;
    settings.dataFolder = data.Path();
    Set("local.organic", organic ? "true" : "false");
    Start();
    Wait(1.5);
    int steps = 0;
    // The limit of 9 ends the loop if Next stays clickable; the count then fails the check below.
    for (; CanClick("Next") && steps < 9; ++steps) Press({"Next"});
    EXPECT_EQ(steps, organic ? 4 : 5);
    EXPECT_EQ(State().energy, 40) << "no press went through to the table";
    EXPECT_TRUE(CanClick("TapArea"));

    Relaunch();
    EXPECT_FALSE(CanClick("Next"));
    // The game quits before the folder goes out of scope at the end of the pass.
    Quit();
  }
}

TEST_F(MenuPlay, AMachineIsBoughtOncePlayedAndStillThereAfterARelaunch) {
  // 45000 pays for one machine at 30000; the 15000 or so left is too little for the next, which
  // brings the failure dialog further down.
  Launch([] { PUtils::SetStarNumber(45000); });
  Press({"OpenMenu"});
  Swipe(0.3f, 0.9f);
  EXPECT_THAT(State().texts, Contains("1.Sakura")) << "the row does not wrap round";

  Swipe(0.75f, 0.4f);
  ASSERT_THAT(State().texts, Contains("2.Edo"));
  EXPECT_FALSE(CanClick("Play"));
  // Read right before a plain Click, so that no waiting time lets the running table change the
  // balance between the two readings.
  const int chips = State().chips;
  Click("Buy");
  EXPECT_EQ(State().chips, chips - 30000);
  EXPECT_TRUE(PUtils::GetObjectUnlocked("chip4"));

  // Panels count from 0 and scenes from 1: Panel/1 is 2.Edo, so Panel/2 is scene 3.
  Press({"Panel/2", "Buy"});
  EXPECT_THAT(State().dialogs, ElementsAre("Prefabs/Dialog/FailBuySceneDialog"));
  EXPECT_FALSE(PUtils::GetSceneUnlocked(3));

  Press({"Ok", "Panel/1", "Play"});
  EXPECT_EQ(Machine(), "Main/FixedObj02");
  EXPECT_TRUE(CanClick("TapArea"));

  Relaunch();
  EXPECT_EQ(Machine(), "Main/FixedObj02");
  Press({"OpenMenu"});
  EXPECT_THAT(State().texts, Contains("2.Edo"));
}

TEST_F(MenuPlay, EachTabShowsItsPageAndTheMenuReopensOnTheMachines) {
  Launch();
  Press({"OpenMenu", "Cashout/Off", "ePayment/Go"});
  EXPECT_THAT(State().dialogs, ElementsAre("Prefabs/Dialog/NoCashDialog"));
  Press({"Ok", "Redeem/Off", "Walmart/Go"});
  EXPECT_THAT(State().dialogs, ElementsAre("Prefabs/Dialog/NoCoinDialog"));
  Press({"Ok", "Back", "OpenMenu"});
  EXPECT_TRUE(CanClick("Play"));

  // Once affordable, the shortcuts lead to the Redeem hub, where cash-outs are made; 99 notes of a tenth make 9.9.
  PUtils::SetStarNumber(500'000);
  for (int i = 0; i < 99; ++i) PUtils::AddUSDNumber(0.1f);
  for (const auto& [tab, offer] :
       {std::pair("Cashout/Off", "ePayment/Go"), {"Cashout/Off", "PayPal/Go"}, {"Redeem/Off", "Walmart/Go"}}) {
    SCOPED_TRACE(offer);
    // The tab may still be open from the pass before, and then has no Off button to press.
    if (CanClick(tab)) Press({tab});
    Press({offer});
    EXPECT_THAT(State().dialogs, ElementsAre("Prefabs/Dialog/taskDialog"));
    Press({"Back"});
  }
}

TEST_F(MenuPlay, TheSoundSwitchMutesAtOnceAndStaysOff) {
  Launch();
  Press({"Settings", "Sound"});
  EXPECT_EQ(Audio::ListenerVolume(), 0);
  Relaunch();
  EXPECT_EQ(Audio::ListenerVolume(), 0);
  // The second press of Sound brings the volume back to 1, while the single press of Vibration
  // turns shaking off.
  Press({"Settings", "Sound", "Vibration", "Close"});
  EXPECT_EQ(Audio::ListenerVolume(), 1);
  EXPECT_FALSE(PUtils::IsShakeOpen());
  EXPECT_TRUE(CanClick("TapArea"));
}

TEST_F(MenuPlay, TheDormantLevelsWorkOnceTheyAreStarted) {
  Launch();
  CollectData& levels = CollectData::Singleton();
  EXPECT_TRUE(levels.LevelData.empty());
  levels.InitDefault();
  levels.LoadSaved();
  // Without this subscription the Upgrade press below would not reach the levels, which the launch
  // left empty.
  DetailNodeOpen::OnLevelUpgrade().Add(levels, &CollectData::OnLevelUpgrade);
  for (const char* item : {"1_1", "1_2", "1_3", "1_4"}) levels.OnGetItem(item);
  EXPECT_TRUE(PUtils::IsCollectNew());
  EXPECT_TRUE(Guild::Singleton()->mShowGuild);
  Wait(4);
  EXPECT_FALSE(Guild::Singleton()->mShowGuild);

  Press({"OpenMenu", "Collection/Off", "Upgrade", "Ok"});
  EXPECT_EQ(levels.LevelData[0].Level, 1);
  EXPECT_THAT(levels.Effects(), Contains(testing::Pair("CTOFFLINE", 10)));
  EXPECT_FALSE(PUtils::IsCollectNew());
}

}  // namespace
}  // namespace pellora
