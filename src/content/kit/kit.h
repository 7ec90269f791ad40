#pragma once

#include <string>
#include <string_view>

#include "content/kit/motion.h"
#include "content/kit/style.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"

/// The parts that every screen is made from. Positions are canvas units from the centre of the parent, y up. A text
/// that begins with "@" is a key of the text table: its object takes the key as its name and shows the row.
namespace pellora::kit {

/// No control is smaller than this to the touch.
constexpr float kTouchSize = 80;
constexpr Vec2 kButtonSize{300, 100};

// Anchors.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};

// Plain parts

/// An empty rectangle.
Node& Box(Node& parent, std::string name, Vec2 position = {0, 0}, Vec2 size = {0, 0});
/// An empty rectangle that fills its parent.
Node& Layer(Node& parent, std::string name);
/// A line across the parent at an anchor such as kTop, for parts that keep their distance from that edge.
Node& Edge(Node& parent, std::string name, Vec2 anchor);
Image& Picture(Node& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size, Color tint = kWhite);
Image& Picture(Node& parent, Icon icon, Vec2 position, float size);
Image& Emoji(Node& parent, std::string_view emoji, Vec2 position, float size);
/// One line, which shrinks to fit the width.
Text& Label(Node& parent, std::string text, const TextStyle& style, Vec2 position, float width);
/// Wrapped prose, which shrinks to fit the box.
Text& Paragraph(Node& parent, std::string text, Vec2 position, Vec2 size, const TextStyle& style = Prose());

// Surfaces

/// A dark, sunken field.
Node& Well(Node& parent, std::string name, Vec2 position, Vec2 size);
/// A raised, glossy tile: a list row, a shop cell, an offer.
Node& Card(Node& parent, std::string name, Vec2 position, Vec2 size, const Palette& palette = kViolet);
/// A gold-framed board, as dialogs have.
Node& Frame(Node& parent, std::string name, Vec2 position, Vec2 size);
/// A banner with a title on it.
Text& Ribbon(Node& parent, std::string title, Vec2 position, float width, const Palette& palette = kPink);

// Ornaments

Image& Glow(Node& parent, Vec2 position, float size, Color color = kGold);
/// Slowly turning rays of light.
Node& Rays(Node& parent, Vec2 position, float size, Color color = kGold);
/// Twinkles that come and go within the rectangle.
Node& Sparkles(Node& parent, Vec2 position, Vec2 size, float perSecond = 5);
/// A dialog's illustration, floating in front of rays and sparkles.
Image& Hero(Node& parent, Sprite sprite, Vec2 position, float size);
/// The pulsing dot that says something is new.
Node& RedDot(Node& parent, Vec2 position);

// Values

/// An icon and a golden number in a well; the code fills in the number.
Text& Amount(Node& parent, Icon icon, Vec2 position, float width = 340);
/// A track with a bar that fills from the left; returns the bar.
Image& Bar(Node& parent, Vec2 position, Vec2 size, const Palette& palette = kGreen);

// Controls. A control's name is what the driver clicks it by.

/// An invisible button, at least kTouchSize each way.
pellora::Button& Hotspot(Node& parent, std::string name, Vec2 position, Vec2 size);
/// Its caption is the one Text below it (Caption).
pellora::Button& Button(Node& parent, std::string name, std::string caption, const Palette& palette, Vec2 position,
                        Vec2 size = kButtonSize);
/// With an icon before the caption.
pellora::Button& Button(Node& parent, std::string name, Icon icon, std::string caption, const Palette& palette,
                        Vec2 position, Vec2 size = kButtonSize);
Text& Caption(const pellora::Button& button);
pellora::Button& RoundButton(Node& parent, std::string name, Icon icon, const Palette& palette, Vec2 position,
                             float size = kTouchSize);
/// A gold-rimmed medallion of the main screen with its caption on a plate below; the picture is its child "Icon".
pellora::Button& Medallion(Node& parent, std::string name, Sprite picture, std::string caption, const Palette& palette,
                           Vec2 position);
InputField& Field(Node& parent, std::string name, std::string hint, Vec2 position, Vec2 size, int maxLength);
/// A list that scrolls up and down. Returns its content, which hangs from the top: anchor rows at kTop.
Node& ScrollList(Node& parent, Vec2 position, Vec2 size, float contentHeight);

// Dialogs

/// Gives a dialog's root its "mask" and a bare "content", which it returns.
Node& Backdrop(Node& root, Vec2 contentSize);
/// The same with a framed panel under a title ribbon. Keep the top 70 units of the panel free.
Node& Panel(Node& root, std::string title, Vec2 size, const Palette& ribbon = kPink);
/// The same with a full-screen page under a title bar, kPageHeader high. Screens are 1280 to 1680 units high.
Node& Page(Node& root, std::string title);
constexpr float kPageHeader = 120;
/// The wallpaper and title bar of a page, filling `page`.
void DressPage(Node& page, std::string title);
/// "Close", on a panel's upper right corner.
pellora::Button& CloseButton(Node& panel);
/// "Back", at the left of a page's title bar.
pellora::Button& BackButton(Node& page);

/// Registers a dialog's builder under "Prefabs/Dialog/" + name.
void RegisterDialog(std::string_view name, Builder builder);

}  // namespace pellora::kit
