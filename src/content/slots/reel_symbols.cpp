/*
 * Paints the pictures on the reels, each showing the prize that its symbol stands for. ReelSymbol
 * wraps the painting in a sprite with its own name for each value, and PaintSymbol picks the art.
 * Symbols that pay chips or notes also get a count from RLXMachine::PrizeOf, so the picture
 * follows the machine's prize table.
 */
#include <fmt/format.h>

#include "content/kit/style.h"
#include "content/slots/slots.h"
#include "slots/rlx_machine.h"

namespace pellora::content {
namespace {

const Vec2 kSize{112, 96};

void Sevens(Painter& painter, std::string_view text, float size, const kit::Palette& palette) {
  TextStyle style = kit::Bold(size, Color::Hex(palette.light), Color::Hex(palette.edge));
  style.footColor = Color::Hex(palette.base);
  TextStyle rim = kit::Bold(size, kit::kGold, kit::kGold);
  rim.outline = 0.14f;
  // The gold rim goes down first and the coloured text over it at the same place, so only its
  // wider outline shows around the figures.
  painter.Text(text, kSize / 2.0f, rim, -8);
  painter.Text(text, kSize / 2.0f, style, -8);
}

// Later centres are painted over earlier ones, so the order of the list decides which piece lies
// in front.
void Heap(Painter& painter, std::string_view art, float size, std::initializer_list<Vec2> centres) {
  for (const Vec2 centre : centres) painter.Svg(art, Rect::Around(centre, Vec2(size)));
}

void PaintSymbol(Painter& painter, int value) {
  // Cases that return have no count, while those that break go on to the count below. The art of
  // the latter is centred near y = 40 to leave room for the figure at 73.
  switch (value) {
    case 1: return Sevens(painter, "777", 52, {0xff7a5a, 0xd80f2a, 0, 0x4a0412});
    case 2: return painter.Emoji("🍒", kSize / 2.0f, 86);
    case 3: Heap(painter, "icons/chip", 70, {{56, 40}}); break;
    case 4: painter.Emoji("💰", {56, 41}, 80); break;
    case 5: Heap(painter, "icons/cash", 84, {{56, 38}}); break;
    case 6: return Sevens(painter, "$777", 40, kit::kGreen);
    case 7: Heap(painter, "icons/chip", 52, {{56, 28}, {33, 48}, {79, 48}}); break;
    // Meant for 8, but any other value outside 1 to 7 also ends up here.
    default: Heap(painter, "icons/cash", 68, {{42, 30}, {70, 42}}); break;
  }
  const RLXMachine::Prize prize = RLXMachine::PrizeOf(value);
  const kit::Palette& palette = prize.kind == RLXMachine::Prize::Kind::Notes ? kit::kGreen : kit::kRed;
  TextStyle style = kit::Bold(36, kWhite, Color::Hex(palette.edge));
  style.outline = 0.13f;
  painter.Text(fmt::format("x{}", prize.count), {56, 73}, style);
}

}  // namespace

Sprite ReelSymbol(int value) {
  // The value is captured by copy, so the painter doesn't depend on the argument still existing
  // when it runs.
  return sprite::Painted(fmt::format("reel/{}", value), kSize,
                         [value](Painter& painter) { PaintSymbol(painter, value); });
}

}  // namespace pellora::content
