/*
 * Builds the five steps of the tutorial and the tips of the guide, all hidden at first. A step is
 * a layer over the whole screen that darkens everything except one spot, points a hand at it and
 * explains it on a card. Each step's button calls the method of TutoNew that leads to the next
 * step, and the last one calls HideTuto. The components only receive references to these nodes;
 * which one shows, and when, is up to them.
 */
#include "content/kit/kit.h"
#include "content/looks/piece_sprites.h"
#include "content/menu/menu.h"
#include "content/scenes/layout.h"
#include "features/guild.h"
#include "features/tuto_new.h"

namespace pellora::content {
namespace {

constexpr Color kShade = Color::Hex(0x10032a, 0.68f);

/// A part of the screen: between two heights, which are fractions of the screen's, grown by a size around a position.
struct Spot {
  // On a screen 1000 high, 0.52 and 0.745 with no extra height give a spot from 520 to 745. When
  // both fractions are equal, the height comes from the size alone.
  float bottom;
  float top;
  Vec2 position;
  Vec2 size;
};

/// Darkens everything but the spot, and returns the spot's object.
Node& Spotlight(Node& step, const Spot& spot) {
  // The shade must reach past the screen's edges from wherever the spot is, so this has to be
  // larger than any distance between the two.
  constexpr float kFar = 2000;
  Node& hole =
      kit::Picture(step, "Spot", sprite::Svg("ui/hole", {40, 40, 40, 40}), spot.position, spot.size, kShade).node();
  hole.SetAnchors({0.5f, spot.bottom}, {0.5f, spot.top});
  // The sides are anchored to the edges of the hole, so they follow it when its height changes
  // with the screen.
  const auto shade = [&hole](Vec2 anchorMin, Vec2 anchorMax, Vec2 min, Vec2 max) {
    Node& side = hole.AddChild("Shade").Add<Image>(nullptr, kShade).node();
    side.SetAnchors(anchorMin, anchorMax);
    side.SetOffsets(min, max);
  };
  shade({0, 1}, {1, 1}, {-kFar, 0}, {kFar, kFar});
  shade({0, 0}, {1, 0}, {-kFar, -kFar}, {kFar, 0});
  // The strips above and below run the full width, corners included. The left and right ones are
  // only as high as the hole, so no two overlap and the half-transparent shade is equally dark
  // everywhere.
  shade({0, 0}, {0, 1}, {-kFar, 0}, {0, 0});
  shade({1, 0}, {1, 1}, {0, 0}, {kFar, 0});
  kit::Layer(hole, "Ring").Add<Image>(sprite::Svg("ui/ring", {40, 40, 40, 40}));
  return hole;
}

/// A hand whose finger rests at the position, from above or from below.
void Point(Node& spot, Vec2 position, bool fromAbove) {
  Node& pointer = kit::Box(spot, "Pointer", position);
  // The picture is placed by its middle, so it is moved by 60 away from the target to bring the
  // fingertip to it.
  const Vec2 palm{0, fromAbove ? 60 : -60};
  // A yellow hand would be lost among the gold coins.
  kit::Picture(pointer, "Shadow", kit::GlowSprite(), palm, {250, 250}, kit::kInk);
  pointer.Add<GuildRotation>().mObjToRot =
      kit::Picture(pointer, "Star", kit::RaysSprite(), {0, 0}, {190, 190}, kit::kGold).node();
  const std::string hand = fromAbove ? "👇" : "👆";
  // The hand is part of the sprite's name, so the two directions do not share one picture. The
  // painter captures a copy of the string and so does not depend on this call's local variable.
  const Sprite outlined = sprite::Painted("hand/" + hand, {140, 140}, [hand](Painter& painter) {
    // Three shadows laid over one another, each tighter than the last, add up to a dark outline.
    // An emoji of 116 in a square of 140 leaves 12 on each side for the blur.
    for (const float blur : {5.0f, 3.0f, 2.0f}) {
      painter.Shadowed(kit::kInk, {0, 1}, blur, [&hand](Painter& layer) { layer.Emoji(hand, {70, 70}, 116); });
    }
  });
  kit::Bob(kit::Picture(pointer, "Hand", outlined, palm, outlined->size).node(), 12, 0.9f);
}

/// The whole step is its button.
Node& AddStep(TutoNew& tutorial, int number, void (TutoNew::*next)()) {
  Node& step = kit::Layer(tutorial.node(), "Step" + std::to_string(number));
  step.Add<Button>().OnClick(tutorial, next).reacts = false;
  step.SetActive(false);
  return step;
}

/// The step's card, with a button that moves on as a press anywhere does.
void Explain(Node& step, float y, const std::string& headline, const std::string& text, const std::string& caption) {
  Node& card = kit::Frame(step, "Card", {0, y}, {640, 250});
  if (!headline.empty()) kit::Label(card, headline, kit::Golden(38), {0, 66}, 550);
  // Without a headline the text moves up from -8 to 22 and gets a height of 140 instead of 90,
  // filling the place that the headline would take.
  kit::Paragraph(card, text, {0, headline.empty() ? 22 : -8}, {550, headline.empty() ? 140 : 90}, kit::Prose(34));
  // The step must already have its button, which AddStep provides. The card's button fires that
  // button's own event, so what comes next is stated in one place only.
  Button& whole = *step.Get<Button>();
  kit::Button(card, "Next", caption, kit::kGreen, {0, -118}, {250, 92}).OnClick(whole, [&whole] { whole.clicked(); });
}

Node& GuideTip(Node& guide, std::string name, Sprite picture, std::string text, float y) {
  Node& tip = kit::Frame(guide, std::move(name), {0, y}, {620, 190});
  kit::Picture(tip, "Icon", std::move(picture), {-216, 2}, {112, 112}).keepAspect = true;
  kit::Paragraph(tip, std::move(text), {66, 2}, {410, 124});
  tip.SetActive(false);
  return tip;
}

}  // namespace

void BuildTutorial(Node& canvas) {
  auto& tutorial = kit::Layer(canvas, "Tutorial").Add<TutoNew>();

  // The table takes the same share of every screen, so its parts are found by fractions of the height.
  tutorial.tuto1 = AddStep(tutorial, 1, &TutoNew::ShowTuto2);
  Point(Spotlight(*tutorial.tuto1, {0.52f, 0.745f, {0, 0}, {600, 0}}), {0, 0}, false);
  Explain(*tutorial.tuto1, -190, "", "@10016", "@10054");

  tutorial.tuto2 = AddStep(tutorial, 2, &TutoNew::ShowTuto3);
  Point(Spotlight(*tutorial.tuto2, {0.165f, 0.32f, {0, 0}, {712, 0}}), {0, -36}, true);
  Explain(*tutorial.tuto2, 60, "", "@10017", "@10054");

  tutorial.tuto3 = AddStep(tutorial, 3, &TutoNew::ShowTuto4);
  Point(Spotlight(*tutorial.tuto3, {0.1f, 0.195f, {0, 0}, {660, 0}}), {0, 56}, true);
  Explain(*tutorial.tuto3, -40, "@10020", "@10010", "@10054");

  tutorial.tuto4 = AddStep(tutorial, 4, &TutoNew::ShowTuto5);
  // Both fractions are 0 because the skill buttons hang at a fixed distance from the bottom edge,
  // whatever the screen's height.
  Node& skills = Spotlight(*tutorial.tuto4, {0, 0, {0, layout::kButtonRow + 2}, {720, 144}});
  // The spot is centred at x 0, so the x of each button in the layout can be used inside it
  // unchanged.
  for (const Vec2 skill : {layout::kWallSkill, layout::kShakeSkill}) Point(skills, {skill.x, 56}, true);
  Explain(*tutorial.tuto4, -120, "", "@10030", "@10054");

  tutorial.tuto5 = AddStep(tutorial, 5, &TutoNew::HideTuto);
  // Here the spot hangs from the top edge. It is 144 high, so a finger at -76 rests 4 below its
  // lower edge and points up at it.
  Point(Spotlight(*tutorial.tuto5, {1, 1, layout::kRedeem, {128, 144}}), {0, -76}, false);
  Explain(*tutorial.tuto5, 90, "@10011", "@10033", "@10051");
}

void BuildGuideTips(Node& canvas) {
  Node& node = kit::Layer(canvas, "Guide");
  auto& guide = node.Add<Guild>();
  // These tips all stand at the same height and would cover one another if several were shown at
  // once.
  const auto pieceTip = [&node](const std::string& id, std::string text) {
    return &GuideTip(node, "Got" + id, looks::PieceSprite(id), std::move(text), 100);
  };
  guide.mTipGetCoin = pieceTip("chip01", "@10017");
  guide.mTipGetCash = pieceTip("Dollar1", "@20035");
  guide.mTipGetClub = pieceTip("Club", "@20051");
  guide.mTipGetSpade = pieceTip("Spade", "@20051");
  guide.mTipGetHeart = pieceTip("Heart", "@20051");
  guide.mTipGetDiamond = pieceTip("Diamond", "@20051");
  guide.mTipGetJacckpot = pieceTip("Jackpot", "@20053");
  guide.mTipGetMoney = pieceTip("Gift", "@20052");
  guide.mTipGetCollection = pieceTip("1_1", "@20036");
  // These two stand 200 below the tips about pieces. Tips are 190 high, so one of each kind can be
  // seen together.
  guide.mTipCoin = GuideTip(node, "Coins", kit::IconSprite(kit::Icon::Chip), "@20018", -100);
  guide.mTipCash = GuideTip(node, "Cash", kit::IconSprite(kit::Icon::Cash), "@20017", -100);
}

}  // namespace pellora::content
