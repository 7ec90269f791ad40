/*
 * Builds the fever display: the power bar with its flame and gain marker, two flashing titles, and
 * light along the screen's sides. HotMode receives references to all of these parts, and GameMain
 * also gets the bar's widget. The decoration, the marker and the titles start inactive. Colour
 * changes come from frame animations, which are given one sprite or one markup string for each
 * palette.
 */
#include <fmt/format.h>

#include <array>
#include <span>

#include "board/game_main.h"
#include "content/kit/kit.h"
#include "content/slots/slots.h"
#include "engine/ui/particles.h"
#include "slots/hot_mode.h"
#include "ui/frame_animation.h"

namespace pellora::content {
namespace {

/// The colours that the bar and the title run through during a fever.
constexpr std::array kRainbow{kit::kRed, kit::kOrange, kit::kGreen, kit::kBlue, kit::kViolet, kit::kPink};
constexpr float kFrameTime = 0.14f;

Sprite BarSprite(const kit::Palette& palette) { return kit::Recolored("ui/bar", palette, {16, 0, 16, 0}); }

TextFrameAnimation& BuildTitle(Node& parent, std::span<const kit::Palette> colors) {
  Text& text = kit::Label(parent, "@20010", kit::Bold(84), {0, -72}, 420);
  // The colours are applied as tags inside the text, so without markup the tags themselves would
  // be shown.
  text.markup = true;
  // The sway's 0.94 is twice the pulse's 0.47, so the title swings once for every two beats and
  // stays in step.
  auto& title = kit::Sway(kit::Pulse(text.node(), 0.07f, 0.47f), 4, 0.94f).Add<TextFrameAnimation>();
  title.text = text;
  title.FrameTime_ = kFrameTime;
  // The doubled braces leave a literal {0} as the slot for the text: a light of 0xff7a5a gives
  // <color=#ff7a5a>{0}</color>. The 06 pads with zeros, so a colour with little red still has six
  // digits.
  for (const kit::Palette& palette : colors)
    title.Colors_.push_back(fmt::format("<color=#{:06x}>{{0}}</color>", palette.light));
  title.node().SetActive(false);
  return title;
}

/// Light along both sides of the screen, with sparks and stars rising through it.
Node& BuildDecoration(Node& fever) {
  Node& decoration = kit::Layer(fever, "Decoration");
  for (const float side : {0.0f, 1.0f}) {
    Node& edge = decoration.AddChild("Edge");
    // Both anchors share one x, so the strip stands on the screen's edge and spans 10 to 92
    // percent of its height. The size then adds 90 of width and no height.
    edge.SetAnchors({side, 0.1f}, {side, 0.92f});
    edge.SetSize({90, 0});

    // The size of 0 is only a placeholder, since Stretch sets the extent from the strip.
    Image& glow = kit::Glow(edge, {0, 0}, 0, Color::Hex(0xff5a1e));
    glow.node().Stretch({-90, -160});
    kit::Pulse(glow.node(), 0.15f, 0.47f);
    kit::Layer(edge, "Sparks")
        .Add<Particles>(Particles::Settings{.sprites = {kit::SparkleSprite(), kit::IconSprite(kit::Icon::Star)},
                                            .colors = {kWhite, kit::kGold},
                                            .rate = 26,
                                            .life = {0.7f, 1.3f},
                                            .size = {20, 46},
                                            .speed = {140, 320},
                                            .heading = side == 0 ? Vec2(62, 90) : Vec2(90, 118)});
  }
  decoration.SetActive(false);
  return decoration;
}

}  // namespace

void BuildFever(GameMain& main) {
  Node& node = kit::Layer(main.node(), "Fever");
  auto& fever = node.Add<HotMode>();
  // Comes before the widget, so the light and sparks stay behind the bar and the titles.
  fever.EffObj_ = BuildDecoration(node);

  Node& widget = kit::Box(node, "HotBar", {0, 320});
  // HotMode and GameMain refer to the same widget, so hiding it through either also hides the
  // titles and the marker inside it.
  fever.HotObj_ = main.gameHotBar = widget;
  Image& bar = kit::Bar(widget, {8, 0}, {380, 34}, kit::kOrange);
  fever.PowerBar_ = widget.Add<Slider>();
  fever.PowerBar_->fill = bar;
  kit::Label(widget, "@20010", kit::Bold(24), {8, 0}, 200);
  kit::Emoji(widget, "🔥", {-184, 4}, 52);

  auto& frames = widget.Add<ImageFrameAnimation>();
  frames.Image_ = bar;
  // Taken while the bar still has its orange sprite, which keeps the normal look apart from the
  // rainbow frames.
  frames.NorSprite_ = bar.sprite;
  frames.FrameTime_ = kFrameTime;
  for (const kit::Palette& palette : kRainbow) frames.Sprites_.push_back(BarSprite(palette));
  fever.BarFgAnim_ = frames;

  Node& marker = kit::Picture(widget, "Gain", kit::IconSprite(kit::Icon::Plus), {200, 0}, {36, 36}, kit::kGold).node();
  kit::Pulse(marker, 0.2f, 0.5f).SetActive(false);
  fever.BarP_ = marker;

  fever.FoverAnim_ = BuildTitle(widget, kRainbow);
  // The second title alternates between just the first two colours, red and orange.
  fever.FoverAnim2_ = BuildTitle(widget, std::span(kRainbow).first(2));
}

}  // namespace pellora::content
