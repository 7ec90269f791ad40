/*
 * Tries the small widgets one at a time on a bare canvas, without launching the game. Each test
 * builds the nodes a widget needs, fills in its public fields by hand, runs frames and compares
 * what is shown with a short list of expected values. The fields have to be set before the first
 * frame or Play, since the widgets work from them.
 */
#include "ui/widgets.h"

#include "engine/storage/prefs.h"
#include "support/canvas_test.h"
#include "tables/strings_template.h"
#include "ui/frame_animation.h"
#include "ui/scroll_view2.h"
#include "ui/ui_effect.h"

namespace pellora {
namespace {

using Widgets = CanvasTest;

TEST_F(Widgets, PagesTurnBySwipeOrFollowASlowDrag) {
  Node& view = Box(canvas, {0, 0}, {200, 400});
  Node& content = Box(view, {0, 0}, {1000, 400});
  // A tenth of 1000 is 100, the middle of the first 200-wide page, so page n is centred when the
  // content's x is -200 * n.
  content.SetPivot({0.1f, 0.5f});
  auto& scroll = view.Add<ScrollView>();
  scroll.content = content;
  scroll.horizontal = true;
  scroll.vertical = false;
  auto& pages = view.Add<ScrollView2>();
  pages.Content = content;
  pages.ItemWidth = 200;
  pages.ItemCount = 5;
  Frames(1);

  // A quick drag turns one page however far it goes: -390 in 10 frames leads from 2 to 3. A slow
  // one settles on the nearest page: -390 in 60 frames is almost two pages and leads to 4, while
  // -70 springs back. A quick -40 is too short to count, and the first and last pages hold.
  const struct {
    int from;
    float distance;
    int frames;
    int to;
  } cases[] = {{2, -40, 10, 2},  {2, -70, 18, 3},  {2, 70, 18, 1},  {2, -70, 60, 2},
               {2, -390, 60, 4}, {4, -120, 18, 4}, {0, 120, 18, 0}, {2, -390, 10, 3}};
  for (const auto& drag : cases) {
    pages.SelectItem(drag.from);
    Wait(0.5);
    Drag({0, 0}, {drag.distance, 0}, drag.frames);
    Wait(1);
    SCOPED_TRACE(testing::Message() << drag.distance << " in " << drag.frames << " frames from " << drag.from);
    EXPECT_EQ(pages.SelectedItemIndex, drag.to);
    EXPECT_EQ(pages.CurrentItemIndex, drag.to);
    EXPECT_NEAR(content.LocalPosition().x, -200 * drag.to, 0.01);
  }
}

TEST_F(Widgets, TheDropTipIsInWhilePiecesWait) {
  Node& node = Box(canvas, {-500, 0}, {0, 0});
  auto& tip = node.Add<UIEffect_DropCoin>();
  tip.mNumLabel = node.Add<Text>();
  tip.offsetX = 200;
  tip.autoReverse = false;
  Frames(1);
  // From -500 an offset of 200 puts the tip at -300 while pieces wait and at -700 when none do.
  // Going from 3 to 5 must not move it a second time.
  for (const auto& [num, x] : {std::pair{3, -300}, {5, -300}, {0, -700}, {1, -300}}) {
    tip.SetNum(num);
    Wait(1);
    EXPECT_EQ(tip.mNumLabel->text, "x" + std::to_string(num));
    EXPECT_EQ(node.LocalPosition().x, x);
  }
}

TEST_F(Widgets, TheWallTipCountsDownOnceUntilItIsReversed) {
  auto& tip = canvas.AddChild("Tip").Add<UIEffect_WallTimeTip>();
  tip.mText = tip.node().Add<Text>();
  tip.autoReverse = false;
  tip.Play(3);
  // The fourth look still finds "1s": the count stops there and does not reach zero.
  for (const char* shown : {"3s", "2s", "1s", "1s"}) {
    EXPECT_EQ(tip.mText->text, shown);
    Wait(1.05);
  }
  // Ignored, because the tip has not been reversed since the last Play.
  tip.Play(9);
  EXPECT_EQ(tip.mText->text, "1s");
  tip.PlayReverse();
  tip.Play(9);
  tip.PlayReverse();
  // Reversing also stops the count, so the 9 still stands after two seconds.
  Wait(2);
  EXPECT_EQ(tip.mText->text, "9s");
}

TEST_F(Widgets, AFrameAnimationLoopsOrEndsOnItsIdleState) {
  auto& animation = canvas.AddChild("@20101").Add<TextFrameAnimation>();
  animation.text = animation.node().Add<Text>();
  // The {0} takes the text that the strings table has under the node's name, @20101, so the first
  // letter alone tells which state is shown.
  animation.Colors_ = {"a{0}", "b{0}"};
  animation.NorColor_ = "-{0}";
  animation.FrameTime_ = 0.04f;
  // Looping goes round the two colours; a single run shows each once and then stays on the idle
  // form.
  for (const auto& [loop, frames] : {std::pair{true, "abab"}, {false, "ab--"}}) {
    animation.Play(loop);
    for (const char frame : std::string(frames)) {
      EXPECT_EQ(animation.text->text, frame + StringsTemplate::Text("@20101"));
      Frames(3);
    }
  }
}

TEST_F(Widgets, ASpriteAnimationRunsBothWays) {
  Node& node = canvas.AddChild("Animated");
  const Image& image = node.Add<Image>();
  auto& animation = node.Add<TavinGUISpriteAnimation>();
  // Each picture is named after its index, so the names strung together read as the order of play.
  for (const char* name : {"0", "1", "2"}) animation.SpriteFrames.push_back(sprite::Painted(name, {1, 1}, {}));
  animation.FPS = 100;
  Frames(1);
  const auto shown = [&] {
    std::string names;
    for (int i = 0; i < 4; ++i) {
      Frames(1);
      names += image.sprite->name;
    }
    return names;
  };
  animation.Rewind();
  // Played once from the start, it stops on the last picture and clears IsPlaying.
  EXPECT_EQ(shown(), "1222");
  EXPECT_FALSE(animation.IsPlaying);
  animation.Loop = true;
  animation.PlayReverse();
  // Backwards from 2 it goes through 1 and 0, then wraps round to 2 because Loop is set.
  EXPECT_EQ(shown(), "1021");
}

TEST_F(Widgets, ASettingsSwitchFollowsItsKeyAndStartsOn) {
  auto& button = canvas.Add<UISettingButton>();
  button.closeImage = canvas.AddChild("Off").Add<Image>();
  button.openImage = canvas.AddChild("On").Add<Image>();
  button.configName = "KEY";
  // Nothing is stored under the key yet, and that counts as on.
  Frames(1);
  EXPECT_FALSE(button.closeImage->IsRunning());
  EXPECT_TRUE(button.openImage->IsRunning());
  // The button is not told of the change; it has to read the key again by itself within a frame.
  Prefs::SetInt("KEY", 0);
  Frames(1);
  EXPECT_TRUE(button.closeImage->IsRunning());
  EXPECT_FALSE(button.openImage->IsRunning()) << "the knob of the on state would show beside the other";
}

}  // namespace
}  // namespace pellora
