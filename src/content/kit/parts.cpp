/*
 * Builds the visible parts by nesting: Box makes a node, Picture puts an image on one, and the
 * surfaces, ornaments and values are composed from these and Label. Each call adds to the parent
 * it is given and returns a node or component, sometimes an inner one, as Ribbon, Amount and Bar
 * do. A node is placed before its movement starts, since Bob takes the position it finds as the
 * resting one.
 */
#include "content/kit/kit.h"
#include "engine/ui/particles.h"
#include "tables/strings_template.h"

namespace pellora::kit {
namespace {

Text& AddText(Node& parent, std::string text, const TextStyle& style, Vec2 position, Vec2 size) {
  const bool isKey = text.starts_with('@');
  // A key is needed twice, as the node's name and to look up the row, so the name is a copy and
  // the text is still whole on the next line.
  Node& node = Box(parent, isKey ? text : "Text", position, size);
  return node.Add<Text>(isKey ? StringsTemplate::Text(text) : std::move(text), style);
}

}  // namespace

Node& Box(Node& parent, std::string name, Vec2 position, Vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  node.SetSize(size);
  node.SetAnchoredPosition(position);
  return node;
}

Node& Layer(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  node.Stretch();
  return node;
}

Node& Edge(Node& parent, std::string name, Vec2 anchor) {
  Node& node = parent.AddChild(std::move(name));
  // Only the anchor's y counts: kTop gives {0, 1} to {1, 1}, the full width of the parent.
  node.SetAnchors({0, anchor.y}, {1, anchor.y});
  return node;
}

Image& Picture(Node& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size, Color tint) {
  return Box(parent, std::move(name), position, size).Add<Image>(std::move(sprite), tint);
}

Image& Picture(Node& parent, Icon icon, Vec2 position, float size) {
  return Picture(parent, "Icon", IconSprite(icon), position, Vec2(size));
}

Image& Emoji(Node& parent, std::string_view emoji, Vec2 position, float size) {
  Image& image = Picture(parent, "Icon", sprite::Emoji(emoji), position, Vec2(size));
  image.keepAspect = true;
  return image;
}

Text& Label(Node& parent, std::string text, const TextStyle& style, Vec2 position, float width) {
  return AddText(parent, std::move(text), style, position, {width, style.size * 1.3f});
}

Text& Paragraph(Node& parent, std::string text, Vec2 position, Vec2 size, const TextStyle& style) {
  Text& paragraph = AddText(parent, std::move(text), style, position, size);
  paragraph.wrap = true;
  paragraph.markup = true;
  return paragraph;
}

Node& Well(Node& parent, std::string name, Vec2 position, Vec2 size) {
  return Picture(parent, std::move(name), sprite::Svg("ui/well", {26, 26, 26, 26}), position, size).node();
}

Node& Card(Node& parent, std::string name, Vec2 position, Vec2 size, const Palette& palette) {
  return Picture(parent, std::move(name), Recolored("ui/card", palette, {28, 32, 28, 28}), position, size).node();
}

Node& Frame(Node& parent, std::string name, Vec2 position, Vec2 size) {
  Image& frame = Picture(parent, std::move(name), sprite::Svg("ui/panel", {70, 70, 70, 70}), position, size);
  frame.takesPresses = true;
  return frame.node();
}

Text& Ribbon(Node& parent, std::string title, Vec2 position, float width, const Palette& palette) {
  Node& ribbon =
      Picture(parent, "Ribbon", Recolored("ui/ribbon", palette, {84, 0, 84, 0}), position, {width, 116}).node();
  // The outline takes the palette's edge shade to match the banner. A ribbon 600 wide leaves 460
  // for the title.
  return Label(ribbon, std::move(title), Bold(48, kWhite, Color::Hex(palette.edge)), {0, 11}, width - 140);
}

Image& Glow(Node& parent, Vec2 position, float size, Color color) {
  Image& glow = Picture(parent, "Glow", GlowSprite(), position, Vec2(size), color);
  glow.mode = CanvasQuad::Mode::Additive;
  return glow;
}

Node& Rays(Node& parent, Vec2 position, float size, Color color) {
  Image& rays = Picture(parent, "Rays", RaysSprite(), position, Vec2(size), color);
  rays.mode = CanvasQuad::Mode::Additive;
  return Spin(rays.node(), -18);
}

Node& Sparkles(Node& parent, Vec2 position, Vec2 size, float perSecond) {
  Node& node = Box(parent, "Sparkles", position, size);
  node.Add<Particles>(Particles::Settings{.sprites = {SparkleSprite()},
                                          .colors = {kWhite, Color::Hex(0xfff0a0)},
                                          .rate = perSecond,
                                          .life = {0.6f, 1.1f},
                                          .size = {18, 44},
                                          .speed = {0, 14},
                                          .spin = {-60, 60}});
  return node;
}

Image& Hero(Node& parent, Sprite sprite, Vec2 position, float size) {
  // Bob rewrites the picture's position at every update, so to move a hero, move this parent and
  // not the picture that is returned. A size of 200 gives rays of 420, a glow of 340 and sparkles
  // over 340 by 220.
  Node& hero = Box(parent, "Hero", position, Vec2(size));
  Rays(hero, {0, 0}, size * 2.1f, kGold.WithAlpha(0.55f));
  Glow(hero, {0, 0}, size * 1.7f, Color::Hex(0xff9ad5, 0.5f));
  Image& picture = Picture(hero, "Picture", std::move(sprite), {0, 0}, Vec2(size));
  picture.keepAspect = true;
  Bob(picture.node(), 5);
  Sparkles(hero, {0, 0}, {size * 1.7f, size * 1.1f});
  return picture;
}

Node& RedDot(Node& parent, Vec2 position) {
  // The pulse scales only the child, so the outer node's own scale and position stay free for
  // other code.
  Node& dot = Box(parent, "RedDot", position, {34, 34});
  Pulse(Picture(dot, "Dot", sprite::Svg("ui/dot"), {0, 0}, {34, 34}).node(), 0.12f);
  return dot;
}

Text& Amount(Node& parent, Icon icon, Vec2 position, float width) {
  Node& well = Well(parent, "Amount", position, {width, 76});
  // At a width of 340 the icon is centred at -144 and spans -190 to -98, which is 20 past the
  // well's left edge. The number's box spans -87 to 143, clear of the icon.
  Picture(well, icon, {-width / 2 + 26, 0}, 92);
  return Label(well, "", Golden(50), {28, 0}, width - 110);
}

Image& Bar(Node& parent, Vec2 position, Vec2 size, const Palette& palette) {
  Node& track = Picture(parent, "Bar", sprite::Svg("ui/track", {22, 0, 22, 0}), position, size).node();
  // The fill stops 6 short of the track at each end: a track of 300 by 40 holds a bar of 288 by
  // 28.
  Image& bar =
      Picture(track, "Fill", Recolored("ui/bar", palette, {16, 0, 16, 0}), {0, 0}, {size.x - 12, size.y * 0.7f});
  bar.fill = Image::Fill::FromLeft;
  return bar;
}

}  // namespace pellora::kit
