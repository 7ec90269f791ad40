/*
 * Makes the controls that the dialogs share: buttons, input fields and scrolling lists. Each
 * button starts as a Hotspot, an area to press without a picture, and gets its face, icon and
 * caption as child nodes. Since the area can be larger than the face, a control's node may be
 * bigger than the size asked for.
 */
#include <algorithm>

#include "content/kit/kit.h"

namespace pellora::kit {
namespace {

/// How far a button's face stands above the middle of its picture, whose foot is its side.
constexpr float kFaceLift = 5;

// The face keeps the size asked for even where Hotspot has made the area around it larger.
pellora::Button& Blank(Node& parent, std::string name, const Palette& palette, Vec2 position, Vec2 size) {
  pellora::Button& button = Hotspot(parent, std::move(name), position, size);
  Picture(button.node(), "Face", Recolored("ui/button", palette, {40, 42, 40, 36}), {0, 0}, size);
  return button;
}

TextStyle CaptionStyle(const Palette& palette, Vec2 size) {
  // The caption grows with the button up to a limit: a height of 84 gives about 38.6, while 100
  // would give 46 and is held at 44.
  return Bold(std::min(44.0f, size.y * 0.46f), kWhite, Color::Hex(palette.edge));
}

}  // namespace

pellora::Button& Hotspot(Node& parent, std::string name, Vec2 position, Vec2 size) {
  // The maximum is taken for width and height separately, so a small control can still be hit.
  // Small controls set close together can therefore have overlapping areas.
  return Box(parent, std::move(name), position, glm::max(size, kTouchSize)).Add<pellora::Button>();
}

pellora::Button& Button(Node& parent, std::string name, std::string caption, const Palette& palette, Vec2 position,
                        Vec2 size) {
  pellora::Button& button = Blank(parent, std::move(name), palette, position, size);
  Label(button.node(), std::move(caption), CaptionStyle(palette, size), {0, kFaceLift}, size.x - 48);
  return button;
}

pellora::Button& Button(Node& parent, std::string name, Icon icon, std::string caption, const Palette& palette,
                        Vec2 position, Vec2 size) {
  pellora::Button& button = Blank(parent, std::move(name), palette, position, size);
  const float iconSize = size.y * 0.62f;
  // Puts the icon's left edge 20 units inside the button. At 260 by 78 the icon is about 48 wide,
  // with its middle near x = -86.
  Picture(button.node(), icon, {(iconSize - size.x) / 2 + 20, kFaceLift}, iconSize);
  // The label takes the room to the right of the icon: at 260 by 78 about 158 units, with its
  // middle near x = 24.
  Label(button.node(), std::move(caption), CaptionStyle(palette, size), {iconSize / 2, kFaceLift},
        size.x - iconSize - 54);
  return button;
}

// Returns the first text below the button's node, so there has to be one. Both forms of Button add
// a label even for an empty caption.
Text& Caption(const pellora::Button& button) { return *button.node().GetInChildren<Text>().at(0); }

pellora::Button& RoundButton(Node& parent, std::string name, Icon icon, const Palette& palette, Vec2 position,
                             float size) {
  pellora::Button& button = Hotspot(parent, std::move(name), position, Vec2(size));
  Picture(button.node(), "Face", Recolored("ui/round", palette), {0, 0}, Vec2(size));
  // The icon is set slightly above the middle, by 3% of the size.
  Picture(button.node(), icon, {0, size * 0.03f}, size * 0.56f);
  return button;
}

pellora::Button& Medallion(Node& parent, std::string name, Sprite picture, std::string caption, const Palette& palette,
                           Vec2 position) {
  pellora::Button& button = Hotspot(parent, std::move(name), position, {112, 120});
  Node& node = button.node();
  Picture(node, "Face", Recolored("ui/round", palette), {0, 8}, {104, 104});
  Picture(node, "Icon", std::move(picture), {0, 15}, {70, 70}).keepAspect = true;
  // A little wider than the medallion, for the longer German and Portuguese words.
  Node& plate = Picture(node, "Plate", sprite::Svg("ui/track", {22, 0, 22, 0}), {0, -42}, {120, 36}).node();
  Label(plate, std::move(caption), Bold(22), {0, 0}, 104);
  return button;
}

// Hint and typed text are two labels on the same spot. The field gets the hint as a node and the
// typed text as a label.
InputField& Field(Node& parent, std::string name, std::string hint, Vec2 position, Vec2 size, int maxLength) {
  Node& node = Box(parent, std::move(name), position, glm::max(size, kTouchSize));
  Picture(node, "Face", sprite::Svg("ui/field", {26, 26, 26, 26}), {0, 0}, size);
  const auto line = [&](std::string text, Color color) -> Text& {
    Text& label =
        Label(node, std::move(text), {.size = 32, .color = color, .face = Typeface::Body}, {0, 0}, size.x - 44);
    label.horizontal = Text::Align::Start;
    return label;
  };
  auto& field = node.Add<InputField>();
  field.placeholder = line(std::move(hint), Color::Hex(0x9a8cb8)).node();
  field.label = line("", kInk);
  // Keeps what is typed at full size, where other labels may shrink to fit their width.
  field.label->minScale = 1;
  field.maxLength = maxLength;
  return field;
}

// Returns the content and not the view, as the rows belong in the content. A height of 0 is
// allowed for a list that is filled later.
Node& ScrollList(Node& parent, Vec2 position, Vec2 size, float contentHeight) {
  Node& view = Box(parent, "List", position, size);
  view.Add<Mask>();
  Node& content = Box(view, "Content", {0, 0}, {size.x, contentHeight});
  content.SetAnchor(kTop);
  // With anchor and pivot both at the top, a change of height moves only the lower edge.
  content.SetPivot(kTop);
  view.Add<ScrollView>().content = content;
  return content;
}

}  // namespace pellora::kit
