/*
 * Sends presses, drags, keys and wheel turns to the engine's input and checks which control
 * responds. The fixture's buttons append their names to a shared string, so one comparison shows
 * who was clicked, in which order, and that nobody else was. Input is queued and handled when
 * frames run. The later tests cover scroll views: when a drag stops being a click, how the content
 * coasts and springs back, and which of two nested views moves.
 */
#include "support/canvas_test.h"

namespace pellora {
namespace {

class Pressing : public CanvasTest {
 protected:
  Button& AddButton(Node& parent, const std::string& name, Vec2 position = {0, 0}, Vec2 size = {200, 200}) {
    return Box(parent, position, size, name).Add<Button>().OnClick(canvas, [this, name] { clicks += name; });
  }

  /// The names of the buttons that a tap clicks.
  std::string Clicked(Vec2 point = {0, 0}) {
    Tap(point);
    // Empties the string as well, so one tap cannot be mistaken for the next.
    return std::exchange(clicks, "");
  }

  /// A view 400 high on content 2000 high, at its top.
  ScrollView& AddList(Node& parent) {
    Node& view = Box(parent, {0, 0}, {400, 400});
    view.Add<Mask>();
    Node& content = Box(view, {0, 0}, {400, 2000});
    // Anchor and pivot both at the upper edge make the anchored y the distance scrolled: 0 at the
    // top and 2000 - 400 = 1600 at the end.
    content.SetAnchor({0.5f, 1});
    content.SetPivot({0.5f, 1});
    auto& list = view.Add<ScrollView>();
    list.content = content;
    return list;
  }

  std::string clicks;
};

TEST_F(Pressing, WhatLiesOnTopTakesThePress) {
  AddButton(canvas, "under");
  Node& layer = Box(canvas, {0, 0}, {100, 100});
  auto& group = layer.Add<CanvasGroup>();
  Button& over = AddButton(layer, "over");
  EXPECT_EQ(Clicked(), "over");

  // Taps with one field changed and puts the old value back, so the cases do not add up.
  const auto with = [&](auto& field, auto value) {
    const auto before = std::exchange(field, value);
    std::string clicked = Clicked();
    field = before;
    return clicked;
  };
  // The button does not click but still takes the press, so the empty string also says that
  // "under" was not reached. The same holds for the group, even when it is fully transparent.
  EXPECT_EQ(with(over.interactable, false), "");
  EXPECT_EQ(with(group.interactable, false), "");
  EXPECT_EQ(with(group.alpha, 0.0f), "");

  layer.Add<Mask>();
  // Within the button, which reaches to 100, but outside the mask, which ends at 50: a part that
  // is cut away takes no press.
  EXPECT_EQ(Clicked({80, 0}), "under");
  layer.SetLocalScale(0);
  EXPECT_EQ(Clicked(), "under");
  layer.SetLocalScale(1);
  // Unlike a button that is not interactable, a disabled one lets the press through.
  over.SetEnabled(false);
  EXPECT_EQ(Clicked(), "under");
  layer.Add<Image>().takesPresses = true;
  EXPECT_EQ(Clicked(), "");
}

TEST_F(Pressing, OnlyAPressThatEndsOnItsButtonClicks) {
  AddButton(canvas, "a");
  AddButton(canvas, "b", {0, 300});
  // Pressed on "a" and released on "b", so neither may click.
  Drag({0, 0}, {0, 300}, 5);
  Hold({0, 0}, {0, 0}, 1);
  // The long press is called off first, so the release that follows has nothing to end.
  Input::Cancel();
  Input::Release(Screen::FromCanvas({0, 0}));
  Frames(1);
  EXPECT_EQ(clicks, "");
  // Moves by 60 but ends within the button, which reaches to 100.
  Drag({0, 0}, {60, 0}, 5);
  EXPECT_EQ(clicks, "a");
}

TEST_F(Pressing, HandlersSeeTheirOwnPointAndMayDestroyOrThrow) {
  Vec2 seen{0};
  Button& button = AddButton(canvas, "a");
  button.OnClick(canvas, [&] {
    seen = Input::Position();
    button.node().DestroyNow();
    throw std::runtime_error("broken handler");
  });
  AddButton(canvas, "b", {0, 300});
  // The three taps are queued before a frame runs. The first destroys "a", the second finds
  // nothing in its place, and the third must reach "b" although the first handler threw. The
  // position seen must be that of the first tap, not of the last one queued.
  for (const Vec2 point : {Vec2(10, 20), Vec2(10, 20), Vec2(0, 300)}) {
    Input::Press(Screen::FromCanvas(point));
    Input::Release(Screen::FromCanvas(point));
  }
  Frames(1);
  expectedFaults = 1;
  EXPECT_EQ(clicks, "ab");
  EXPECT_EQ(seen, Screen::FromCanvas({10, 20}));
}

TEST_F(Pressing, TargetsAreTheReachableControlsTopmostFirst) {
  AddButton(canvas, "half covered", {0, 0}, {600, 600});
  AddButton(canvas, "covered");
  AddButton(canvas, "off screen", {2000, 0});
  AddButton(canvas, "dimmed", {0, 500}).interactable = false;
  AddButton(canvas, "top", {0, 0}, {300, 300});
  std::vector<std::string> reached;
  // Tapping the reported point must click the button, so for "half covered" the point has to lie
  // outside the buttons above it.
  for (const auto& target : Input::Targets()) reached.push_back(Clicked(Screen::ToCanvas(target.point)));
  EXPECT_THAT(reached, testing::ElementsAre("top", "half covered"));
}

TEST_F(Pressing, TogglesOfAGroupSwitchEachOtherOff) {
  auto& first = Box(canvas, {0, 0}, {100, 100}).Add<Toggle>();
  auto& second = Box(canvas, {0, 200}, {100, 100}).Add<Toggle>();
  first.group = second.group = canvas;
  first.mark = first.node().AddChild("Mark");
  first.changed.Add(canvas, [&](bool on) { clicks += on ? "1+" : "1-"; });
  second.changed.Add(canvas, [&](bool on) { clicks += on ? "2+" : "2-"; });
  EXPECT_EQ(Clicked(), "1+");
  // The one switched off reports before the one switched on.
  EXPECT_EQ(Clicked({0, 200}), "1-2+");
  EXPECT_FALSE(first.mark->ActiveSelf());
  // A tap on the active toggle switches it off, so a group may have none on.
  EXPECT_EQ(Clicked({0, 200}), "2-");
}

TEST_F(Pressing, AFieldTakesCharactersOnlyWhileItHasTheKeyboard) {
  auto& field = Box(canvas, {0, 0}, {300, 80}).Add<InputField>();
  field.label = Box(field.node(), {0, 0}, {50, 80}).Add<Text>();
  field.maxLength = 6;
  Input::Type("early");
  Tap({0, 0});
  // The line break is dropped and the limit of 6 leaves "abcdéü", counted in characters and not
  // bytes. Backspace then removes the whole "ü".
  Input::Type("a\nbcdéüxyz");
  Input::Strike(Input::Key::Backspace);
  Input::Strike(Input::Key::Enter);
  Input::Type("late");
  Frames(1);
  EXPECT_EQ(field.Value(), "abcdé");
  EXPECT_THAT(field.label->text, testing::EndsWith("é"));
  // The label is only 50 wide, so it shows the end of the text, where typing goes on, and not its
  // beginning.
  EXPECT_FALSE(field.label->Overflows());

  Tap({0, 0});
  EXPECT_TRUE(Input::WantsText());
  Tap({0, 400});
  EXPECT_FALSE(Input::WantsText());
}

TEST_F(Pressing, ADragScrollsInsteadOfClickingAndCoastsToRest) {
  ScrollView& list = AddList(canvas);
  // At the top of the list the content's centre lies at 200 - 1000 = -800, so a row 800 above it
  // appears in the middle of the view.
  AddButton(*list.content, "row", {0, 800});
  Drag({0, 0}, {0, 5}, 2);
  EXPECT_EQ(std::exchange(clicks, ""), "row");

  Drag({0, -50}, {0, 50}, 6);
  EXPECT_EQ(clicks, "");
  Wait(3);
  // The finger moved only 100; the rest is coasting, which must have come to a full stop by now.
  EXPECT_GT(list.content->AnchoredPosition().y, 300);
  EXPECT_EQ(list.velocity, Vec2(0));
}

TEST_F(Pressing, AListGivesAtItsEndsAndSpringsBack) {
  ScrollView& list = AddList(canvas);
  Hold({0, 100}, {0, -100}, 10);
  // Pulled 200 beyond its upper end, the content follows only part of the way.
  EXPECT_THAT(list.content->AnchoredPosition().y, testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  Input::Cancel();
  Wait(1.5);
  EXPECT_EQ(list.NormalizedPosition().y, 1);

  Input::Wheel(Screen::FromCanvas({0, 0}), -100);
  Frames(1);
  // The wheel stops dead at the end, without the give that a drag has.
  EXPECT_EQ(list.content->AnchoredPosition().y, 1600);
  EXPECT_EQ(list.NormalizedPosition().y, 0);

  // Content shorter than the view has no range to scroll and returns to the top.
  list.content->SetSize({400, 100});
  Wait(1.5);
  EXPECT_EQ(list.content->AnchoredPosition().y, 0);
}

TEST_F(Pressing, ATweenOfTheContentIsReportedAndNotFought) {
  ScrollView& list = AddList(canvas);
  Vec2 reported{-1};
  list.moved.Add(canvas, [&](Vec2 position) { reported = position; });
  list.velocity = {0, 900};
  Frames(3);
  // In local coordinates the top of the list is at 200, half the height of the view. Another 800
  // of the 1600 make the reported 0.5, which leftover velocity must not disturb.
  tween::LocalMoveY(*list.content, 200 + 800, 0.2f);
  Wait(1);
  EXPECT_FLOAT_EQ(reported.y, 0.5f);
}

TEST_F(Pressing, ASidewaysDragOnAListGoesToTheRowAroundIt) {
  auto& row = Box(canvas, {0, 0}, {400, 400}).Add<ScrollView>();
  row.content = Box(row.node(), {0, 0}, {4000, 400});
  row.horizontal = true;
  row.vertical = false;
  ScrollView& list = AddList(*row.content);
  // Mostly sideways, so the outer row gets the drag, and the inner list does not even take the 30
  // upwards.
  Hold({0, 0}, {-100, 30}, 2);
  EXPECT_NEAR(row.content->AnchoredPosition().x, -100, 0.01);
  EXPECT_EQ(list.content->AnchoredPosition(), Vec2(0));
}

}  // namespace
}  // namespace pellora
