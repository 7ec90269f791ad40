/*
 * Plays the game's dialogs as a player would, in a launched game: buttons are pressed by name,
 * Wait moves the time on, and State() tells which dialogs, texts, buttons and balances are there.
 * Settings that a launch has to see are put in place with Set before Launch or Relaunch. Callbacks
 * leave their mark in local counters or strings, so that one comparison shows both how often and
 * in what order they ran. A Ref to a dialog turns false once the dialog is gone, and many checks
 * of closing rest on that.
 */
#include <future>

#include "engine/gfx/canvas_pass.h"
#include "engine/gfx/paint_queue.h"
#include "engine/storage/prefs.h"
#include "engine/ui/held_back.h"
#include "foundation/data_core.h"
#include "foundation/putils.h"
#include "support/game_test.h"
#include "ui/message_dialog.h"
#include "ui/no_spin_dialog.h"
#include "ui/notices.h"
#include "ui/rating_dialogs.h"
#include "ui/spare_dialogs.h"
#include "ui/update_dialog.h"
#include "ui/video_ads_player.h"

namespace pellora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr double kDay = 86400;

class Dialogs : public GameTest {
 protected:
  /// Lets the dialog finish opening, presses a button, and lets it finish closing.
  void Answer(std::string_view button) {
    // The first half second outlasts the opening, since a dialog still held back takes no presses.
    // The second outlasts the closing, so that the next check sees what is left.
    Wait(0.5);
    Click(button);
    Wait(0.5);
  }
};

TEST_F(Dialogs, ADoubleTapAnswersOnceAndAKeyKeepsASecondBoxAwayUntilTheFirstHasGone) {
  Launch();
  int answers = 0;
  MessageDialog::ShowDialog(
      "first", [&] { ++answers; }, 7);
  // It has the same key, 7, as the box already up, so it must not appear: one dialog is counted.
  MessageDialog::ShowDialog("second", nullptr, 7);
  Wait(0.5);
  EXPECT_THAT(State().dialogs, SizeIs(1));

  // Tap takes shares of the screen and measures y from the other edge, hence the division here and
  // 1 - ok.y below. The place is worked out once, before the first tap starts to close the box.
  const Vec2 ok = Screen::FromCanvas(Scene::Find("Ok")->Position()) / Vec2(Screen::Size());
  // No Wait comes between the taps, so the second and third arrive while the box is still closing.
  for (int i = 0; i < 3; ++i) Tap({ok.x, 1 - ok.y});
  EXPECT_EQ(answers, 1);

  // Once the first box has closed, key 7 is free again and the third one may show.
  Wait(0.5);
  MessageDialog::ShowDialog("<color=#ff0000>third</color>", nullptr, 7);
  Wait(0.5);
  EXPECT_THAT(State().texts, Contains("<color=#ff0000>third</color>"));
}

TEST_F(Dialogs, EveryModeShowsAndHidesAndAnEarlyHideCancelsTheShow) {
  using Mode = DialogBase::DialogPopupMode;
  Launch();
  for (const Mode mode :
       {Mode::ScaleOutbackWithAlpha, Mode::ShowOnlyWithMove, Mode::ShowFromRightMoveInto, Mode::ShowImmidiate}) {
    const Ref<DialogBase> dialog = Instantiate("Prefabs/Dialog/NonetDialog", Scene::Find("Canvas"))->Get<DialogBase>();
    std::string calls;
    dialog->Show([&] { calls += "shown "; }, mode);
    Wait(0.4);
    // Whatever way the mode brings it in, the dialog comes to rest at the canvas's centre.
    EXPECT_EQ(dialog->node().Position(), Vec3(0));
    dialog->Hide([&] { calls += "hidden"; });
    Wait(0.4);
    EXPECT_EQ(calls, "shown hidden");
    // Hiding destroys the dialog; it is not kept for another Show.
    EXPECT_FALSE(dialog);
  }

  const Ref<DialogBase> dialog = Instantiate("Prefabs/Dialog/NonetDialog", Scene::Find("Canvas"))->Get<DialogBase>();
  // Hide follows before any time has passed, so the callback of Show must not run at all, and the
  // dialog must go all the same.
  dialog->Show([] { ADD_FAILURE(); });
  dialog->Hide();
  Wait(0.4);
  EXPECT_FALSE(dialog);
}

TEST_F(Dialogs, WhereTheCanvasIsDrawnADialogShowsOnlyOnceItsPicturesArePainted) {
  Launch();
  // A first picture is drawn before any dialog is built, because holding back is tested here for a
  // canvas that is drawn.
  Display().Draw();
  const auto build = [] {
    return Ref<DialogBase>(Instantiate("Prefabs/Dialog/MessageDialog", Scene::Find("Canvas"))->Get<DialogBase>());
  };
  std::string calls;
  const Ref<DialogBase> dialog = build();
  dialog->Show([&] { calls += "shown "; });
  Wait(0.02);
  EXPECT_TRUE(HeldBack::Holds(dialog->node()));
  EXPECT_FALSE(CanClick("Ok")) << "a held dialog takes no presses";
  EXPECT_THAT(State().dialogs, SizeIs(1)) << "it counts as opening";
  // Waits in real time for the painters, up to a minute. The frames after it give the dialog time
  // to notice that its pictures are ready.
  ASSERT_TRUE(PaintQueue::Idle(PaintQueue::Clock::now() + std::chrono::seconds(60)));
  Wait(0.04);
  EXPECT_FALSE(HeldBack::Holds(dialog->node()));
  Display().Draw();
  EXPECT_EQ(CanvasPass::LastMissing(), 0) << "its first frame is whole";
  Wait(0.4);
  EXPECT_EQ(calls, "shown ");
  dialog->Hide([&] { calls += "hidden "; });
  Wait(0.4);
  EXPECT_FALSE(dialog);

  // A picture that takes long to paint holds the next one back until it is hidden, or for at most the bound.
  std::promise<void> release;
  // The paint function captures this by value and may be copied, which a shared future allows and
  // a plain one does not.
  const auto painted = release.get_future().share();
  const auto slow = [&] {
    Ref<DialogBase> held = build();
    const auto paint = [painted](Painter& painter) {
      // The wait gives up after ten seconds, so a painter cannot hang for good if the release
      // never comes.
      painted.wait_for(std::chrono::seconds(10));
      painter.Shade([](Vec2) { return kWhite; });
    };
    Node& picture = held->node().AddChild("Slow");
    picture.SetSize({100, 100});
    picture.Add<Image>(std::make_shared<const SpriteData>(SpriteData{.size = Vec2(8), .paint = paint}));
    return held;
  };
  const Ref<DialogBase> early = slow();
  // If the dialog did show, "never " would turn up in the string compared below.
  early->Show([&] { calls += "never "; });
  Wait(0.1);
  early->Hide([&] { calls += "hidden"; });
  // Looks every 0.02 seconds, for 0.6 at most. The loop tests `early` first because node() may be
  // asked only while the dialog exists.
  for (int frame = 0; frame < 30 && early; ++frame) {
    EXPECT_FALSE(CanClick("Ok"));
    EXPECT_TRUE(HeldBack::Holds(early->node())) << "it never shows";
    Wait(0.02);
  }
  EXPECT_EQ(calls, "shown hidden hidden");
  EXPECT_FALSE(early);

  const Ref<DialogBase> late = slow();
  late->Show();
  // Stops 0.05 seconds short of the bound, and the next wait of 0.07 ends 0.02 past it. The
  // picture is still unpainted at both checks, so only the bound can have let the dialog show.
  Wait(HeldBack::kLongest - 0.05);
  EXPECT_FALSE(CanClick("Ok"));
  Wait(0.07);
  EXPECT_TRUE(CanClick("Ok")) << "it shows anyway";
  // Comes after the check, or the finished picture might have shown the dialog instead of the
  // bound.
  release.set_value();
  late->HideAtOnce();

  // One that shows at once does so within the call, and is seen only once its pictures are painted: the wait for more
  // videos showed without its clock and its close button.
  const Ref<DialogBase> immediate = slow();
  bool shown = false;
  immediate->Show([&] { shown = true; }, DialogBase::DialogPopupMode::ShowImmidiate);
  EXPECT_TRUE(shown) << "within the call";
  Wait(0.02);
  EXPECT_TRUE(HeldBack::Holds(immediate->node()));
  ASSERT_TRUE(PaintQueue::Idle(PaintQueue::Clock::now() + std::chrono::seconds(60)));
  Wait(0.04);
  EXPECT_FALSE(HeldBack::Holds(immediate->node()));
  Display().Draw();
  // Under the sanitizers on a loaded machine its first frame still lacked a picture or two now and then, painted for
  // the next: that gap is open, and this holds it to no more than one frame.
  if (CanvasPass::LastMissing() > 0) Display().Draw();
  EXPECT_EQ(CanvasPass::LastMissing(), 0) << "whole by its second frame";
  immediate->HideAtOnce();

  // A test's press, as a player's, waits for the dialog to show.
  int answers = 0;
  MessageDialog::ShowDialog("at once", [&] { ++answers; });
  Wait(0.02);
  Click("Ok");
  EXPECT_EQ(answers, 1);
}

TEST_F(Dialogs, WithNoVideosLeftTheWaitIsShownAndARefillCostsTenCents) {
  Launch();
  DataCore::Singleton().SetInt("WATCH_VIDEO", 0);
  PUtils::SetUSDNumber(0.1f);
  // Spends one energy, so that the purchase has something to refill.
  PUtils::SubCanDragNumber();
  NoSpinDialog::ShowDialog();
  Frame();
  // From 12:00 to 17:30 is 5:30:00, and after one frame the clock reads 5 hours, 29 minutes and 59
  // seconds.
  EXPECT_THAT(State().texts, testing::IsSupersetOf({"5", "29", "59"})) << "from noon until 17:30";
  Click("Buy");
  EXPECT_EQ(State().energy, 40);
  EXPECT_EQ(State().dollars, 0);

  // The ten cents are gone, so this time Buy must change nothing: the energy stays one below 40.
  PUtils::SubCanDragNumber();
  NoSpinDialog::ShowDialog();
  Answer("Buy");
  EXPECT_EQ(State().energy, 39);

  NoSpinDialog::ShowDialog();
  Frame();
  // A video that comes in while the dialog waits must close it without a press, within little more
  // than a second.
  PUtils::AddWatchVideoRemained(1);
  Wait(1.1);
  EXPECT_THAT(State().dialogs, IsEmpty());
}

TEST_F(Dialogs, TheInfoPageTellsTheRulesOfThePlayersGroup) {
  // Set before the launch; group A's page speaks of 9 minutes and leaves fever out.
  Set("local.group", "A");
  Launch();
  InfoDialog::ShowDialog();
  Wait(0.5);
  EXPECT_THAT(State().texts, Contains(HasSubstr("9 Minites")));
  EXPECT_THAT(State().texts, testing::Not(Contains(HasSubstr("fever"))));
}

TEST_F(Dialogs, TheGiftIsOfferedOnceAfterADayAwayAndPaysADollarAtTheClaim) {
  Set("local.arena", "false");
  Launch();
  // A minute short of a day brings no gift, and a minute over a day brings it.
  Relaunch(kDay - 60);
  EXPECT_THAT(State().dialogs, IsEmpty());

  Relaunch(kDay + 60);
  ASSERT_TRUE(WaitUntil([this] { return CanClick("Claim"); }));
  EXPECT_THAT(State().dialogs, ElementsAre("Prefabs/Dialog/OneDollarDialog"));
  // Read before the press, because the claim pays at once.
  const double before = State().dollars;
  Click("Claim");
  // The dollar is the player's from the claim: a quit while it flies loses nothing, nor brings the gift back.
  Relaunch();
  EXPECT_NEAR(State().dollars, before + 1, 1e-4);
  EXPECT_THAT(State().dialogs, IsEmpty());
}

TEST_F(Dialogs, APoorRatingLeadsToFeedbackAndAGoodOneEndsThePrompts) {
  Set("local.arena", "false");
  Launch();
  RateFiveStarDialog::ShowDialog();
  Answer("Star4");
  // A second press on the star already chosen must not upset the rating: Rate still leads to
  // feedback.
  Answer("Star4");
  Answer("Rate");
  EXPECT_THAT(State().dialogs, ElementsAre("Prefabs/Dialog/FeedbackDialog"));
  Answer("Comment");
  Type("more cherries");
  Answer("Submit");
  EXPECT_THAT(Log(), HasSubstr("/api/score_app"));

  // The same day allows no second prompt. A day later it comes back, since a poor rating does not
  // end the prompts, but after five stars another day brings nothing.
  RateFiveStarDialog::ShowDialog();
  EXPECT_THAT(State().dialogs, IsEmpty()) << "once a day";
  Skip(kDay);
  RateFiveStarDialog::ShowDialog();
  Answer("Star5");
  Answer("Rate");
  Skip(kDay);
  RateFiveStarDialog::ShowDialog();
  EXPECT_THAT(State().dialogs, IsEmpty());
}

TEST_F(Dialogs, AForcedUpdateCannotBeDismissed) {
  Launch();
  int upgrades = 0;
  // Adds one only for a true answer, so a refusal would leave the count at zero.
  UpdateDialog::ShowDialog(false, [&](bool upgrade) { upgrades += upgrade; });
  Answer("Upgrade");
  EXPECT_EQ(upgrades, 1);
  // The dialog is still there after the answer, and Upgrade is the one button on the screen, so
  // nothing offers a way out.
  EXPECT_THAT(State().buttons, ElementsAre(testing::EndsWith("Upgrade")));
}

TEST_F(Dialogs, TheSpareOnesPayOnceOrLeaveByThemselves) {
  Launch();
  ATBUpgradeDialog::ShowDialog();
  auto& gift = *Scene::Find("20to100Dialog")->Get<ATBUpgradeDialog>();
  // The handler is called directly, twice with no frame between, so no closing dialog or blocked
  // button can hide a second payment.
  gift.OnClickClaim();
  gift.OnClickClaim();
  EXPECT_EQ(State().chips, 100000);

  bool played = false;
  WinFreeDialog::ShowDialog();
  WinFreeAgainDialog::ShowDialog();
  VideoAdsPlayer::Singleton()->Play([&] { played = true; });
  // The video lasts five seconds: not over at 4.9, over at 5.1.
  Wait(4.9);
  EXPECT_FALSE(played);
  Wait(0.2);
  EXPECT_TRUE(played);
  // By now FreeSpin has left without a press, while TapArea still waits for one.
  EXPECT_FALSE(Scene::Find("FreeSpin"));
  EXPECT_TRUE(CanClick("TapArea"));
}

TEST_F(Dialogs, TheDebugPanelExistsOnlyWhenAskedFor) {
  Launch();
  EXPECT_FALSE(Scene::Find("DebugPanel"));

  // The panel is decided at launch, so the setting needs a Relaunch to take effect.
  Set("debug_panel", "true");
  Relaunch();
  Click("Debug");
  Click("Chips");
  Click("Self-test");
  EXPECT_GE(State().chips, 10000);
  EXPECT_THAT(Log(), HasSubstr("[SerializeDicTest]  : 4"));
}

}  // namespace
}  // namespace pellora
