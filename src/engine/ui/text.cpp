/*
 * Lays out a text and turns it into quads. Laid keeps one Layout and replaces it when the text's
 * inputs or rectangle have changed, so measuring and Emit share one result. A Layout reads and
 * measures the letters, settles the size and the line breaks, and passes them through Typeset and
 * Draw. Letter and line measures are fractions of the font size until they are multiplied by it.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/core/utf8.h"
#include "engine/gfx/canvas_pass.h"
#include "engine/ui/text_lines.h"

namespace pellora {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// A wrapping text shrinks by this fraction of its size at a time until it fits.
constexpr float kShrinkStep = 0.04f;
/// Canvas units by which a text may exceed its rectangle and still fit.
constexpr float kSlack = 0.5f;

/// Everything that a text's layout depends on, apart from its rectangle.
auto Inputs(const Text& t) {
  // The tie only refers to the members, while Layout::inputs holds copies in the same order. A new
  // member that affects the layout must be added to both, or Laid keeps an outdated result.
  return std::tie(t.text, t.style, t.horizontal, t.vertical, t.lineSpacing, t.wrap, t.minScale, t.markup);
}

/// The share of the spare room that lies before the text.
float Share(Text::Align align) { return align == Text::Align::Start ? 0 : align == Text::Align::Centre ? 0.5f : 1; }

/// As a fraction of the font size, with the outline.
Vec2 Extent(const Text& text, const TextLines& block) {
  if (block.lines.empty()) return {0, 0};
  // Three lines at a spacing of 1.2 are 1 + 2 * 1.2 = 3.4 high. The outline counts towards the
  // width only.
  return {block.width + 2 * text.style.outline, 1 + static_cast<float>(block.lines.size() - 1) * text.lineSpacing};
}

/// A letter with the place of its pen on the baseline.
struct SetLetter {
  // This refers to the letter without copying it, so the measured letters must outlive the set.
  const Letter& letter;
  Vec2 pen;
};

std::vector<SetLetter> Typeset(const Text& text, const TextLines& block, const Rect& rect, float size) {
  // With a rectangle 100 high and a centred text 40 high, half of the spare 60 goes above, and the
  // text starts 30 below the top.
  const float top = rect.max.y - (rect.Size().y - Extent(text, block).y * size) * Share(text.vertical);
  // Capitals are centred in a first line one font size high: a cap height of 0.7 puts the baseline
  // 0.85 sizes below the top.
  float baseline = top - (1 + Font::CapHeight(text.style.face)) / 2 * size;
  const float inset = text.style.outline * size;

  std::vector<SetLetter> set;
  for (const auto& line : block.lines) {
    // If the line is too wide the spare room is negative, and a centred line sticks out equally on
    // both sides.
    float x = rect.min.x + inset + (rect.Size().x - 2 * inset - line.width * size) * Share(text.horizontal);
    x += line.indent * size;
    for (const Letter& letter : line.letters) {
      // Kerning adjusts the gap to the letter before, which the first letter of a line does not
      // have.
      if (&letter != line.letters.data()) x += letter.kerning * size;
      set.push_back({letter, {x, baseline}});
      x += letter.advance * size;
    }
    baseline -= text.lineSpacing * size;
  }
  return set;
}

void AddGlyph(CanvasList& quads, const Glyph& glyph, Vec2 pen, float size, Color head, Color foot) {
  if (!glyph.sprite) return;
  const Vec2 low = pen + glyph.bounds.min * size;
  const Vec2 high = pen + glyph.bounds.max * size;
  quads.push_back({.corners = {low, {low.x, high.y}, high, {high.x, low.y}},
                   .colors = {foot, head, head, foot},
                   .sprite = glyph.sprite,
                   .detail = high - low});
}

/// All shadows, then all outlines, then all fills, so that no letter's edge cuts into its neighbour.
CanvasList Draw(const std::vector<SetLetter>& set, const TextStyle& style, float size) {
  CanvasList quads;
  const Color edge = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a);
  const auto addEdges = [&](float drop) {
    for (const auto& [letter, pen] : set) {
      const Glyph& glyph = Font::Get(style.face, letter.character, style.outline);
      // Colored glyphs get neither shadow nor outline.
      if (!glyph.colored) AddGlyph(quads, glyph, pen - Vec2(0, drop), size, edge, edge);
    }
  };
  if (style.shadow != 0) addEdges(style.shadow * size);
  if (style.outline > 0) addEdges(0);

  const float capHeight = Font::CapHeight(style.face);
  for (const auto& [letter, pen] : set) {
    const Glyph& glyph = Font::Get(style.face, letter.character);
    // The fade runs from cap height to the baseline, so that short and tall letters share it.
    const auto colorAt = [&, marked = glyph.colored ? kWhite : letter.color](float height) {
      // Colored glyphs and letters with a color of their own skip the fade, and take only the
      // alpha from the style.
      if (marked) return marked->WithAlpha(marked->a * style.color.a);
      if (!style.footColor) return style.color;
      const Color foot = style.footColor->WithAlpha(style.footColor->a * style.color.a);
      // With a cap height of 0.7, an edge at 0.35 gets an even mix. Parts below the baseline are
      // clamped to the foot color.
      return Color::Mix(foot, style.color, std::clamp(height / capHeight, 0.0f, 1.0f));
    };
    AddGlyph(quads, glyph, pen, size, colorAt(glyph.bounds.max.y), colorAt(glyph.bounds.min.y));
  }
  return quads;
}

}  // namespace

struct Text::Layout {
  explicit Layout(const Text& text);

  std::tuple<std::string, TextStyle, Align, Align, float, bool, float, bool> inputs;
  Rect rect;
  Vec2 preferred{0};
  float shown = 0;
  bool overflows = false;
  CanvasList quads;
};

Text::Layout::Layout(const Text& text) : inputs(Inputs(text)), rect(text.node().LocalRect()) {
  const TextStyle& style = text.style;
  // The measures stay zero and there are no quads.
  if (text.text.empty() || style.size <= 0) return;
  std::vector<Letter> letters = ReadLetters(text.text, text.markup);
  MeasureLetters(letters, style.face);

  // A side of no length sets no limit: the text then only aligns to it.
  Vec2 room = rect.Size();
  for (const int axis : {0, 1}) room[axis] = room[axis] > 0 ? room[axis] + kSlack : kUnlimited;
  // At size 40 and a minScale of 0.5 this is 20, or kLegibleSize if that is larger, but never more
  // than 40.
  const float smallest =
      std::min(style.size, std::max(kLegibleSize, style.size * std::clamp(text.minScale, kShrinkStep, 1.0f)));

  float size = style.size;
  TextLines block(letters, kUnlimited);
  preferred = Extent(text, block) * size;
  bool wrap = text.wrap;
  if (!wrap && (preferred.x > room.x || preferred.y > room.y)) {
    // The extent grows in proportion to the size, so one division gives the size that fits.
    // Leaving out half the slack keeps rounding from pushing the result over the limit.
    const Vec2 fitting = (room - kSlack / 2) / Extent(text, block);
    size = std::clamp(std::min(fitting.x, fitting.y), smallest, size);
    const float lines = room.y / (size * text.lineSpacing);
    // A single line that is too wide even at the smallest allowed size may still wrap, if
    // shrinking is permitted and the height has room for two lines of that size.
    wrap = text.minScale < 1 && Extent(text, block).x * size > room.x + kSlack && lines >= 2 && block.lines.size() == 1;
    // Broken lines may fit at a larger size, so the search starts again from the full one.
    if (wrap) size = style.size;
  }
  if (wrap) {
    // The lambda reads the current size, so each call breaks the lines for the size reached so
    // far.
    const auto wrapped = [&] { return TextLines(letters, room.x / size - 2 * style.outline); };
    block = wrapped();
    // The preferred height is taken before shrinking, at the full size. The preferred width
    // remains that of the unwrapped text.
    if (text.wrap) preferred.y = Extent(text, block).y * size;
    // Size 50 goes to 48, then 46, until no word is split and the height fits. At the smallest
    // size the loop ends even if the text does not fit.
    while (size > smallest && (block.splitsWord || Extent(text, block).y * size > room.y)) {
      size = std::max(smallest, size - style.size * kShrinkStep);
      block = wrapped();
    }
    if (text.horizontal == Align::Centre) block = TextLines::Balanced(letters, room.x / size - 2 * style.outline);
  }

  shown = size;
  // The room already includes the slack, so a side of 200 reports an overflow only above 201.
  overflows = glm::any(glm::greaterThan(Extent(text, block) * size, room + kSlack));
  quads = Draw(Typeset(text, block, rect, size), style, size);
}

void Text::Warm(std::u32string_view characters, const TextStyle& style) {
  CanvasList quads;
  const auto add = [&](const Glyph& glyph) {
    // The detail matches what AddGlyph computes for the same glyph and size. These quads have no
    // corners.
    if (glyph.sprite) quads.push_back({.sprite = glyph.sprite, .detail = glyph.bounds.Size() * style.size});
  };
  for (const char32_t character : characters) {
    add(Font::Get(style.face, character));
    if (style.outline > 0) add(Font::Get(style.face, character, style.outline));
  }
  CanvasPass::Warm(std::move(quads));
}

// The constructors and the destructor are defined here because the owned Layout is a complete type
// only in this file.
Text::Text() = default;
Text::Text(std::string content, TextStyle look) : text(std::move(content)), style(look) {}
Text::~Text() = default;

const Text::Layout& Text::Laid() const {
  // Comparing on each request means that nobody has to report a change. A rebuild invalidates
  // references returned earlier.
  if (!mLayout || mLayout->inputs != Inputs(*this) || mLayout->rect != node().LocalRect()) {
    mLayout = std::make_unique<Layout>(*this);
  }
  return *mLayout;
}

float Text::PreferredWidth() const { return Laid().preferred.x; }
float Text::PreferredHeight() const { return Laid().preferred.y; }
bool Text::Overflows() const { return Laid().overflows; }
float Text::ShownSize() const { return Laid().shown; }

std::string Text::Plain() const {
  std::u32string characters;
  for (const Letter& letter : ReadLetters(text, markup)) characters += letter.character;
  return utf8::Encode(characters);
}

void Text::Emit(CanvasList& quads) const {
  const CanvasList& own = Laid().quads;
  quads.insert(quads.end(), own.begin(), own.end());
}

}  // namespace pellora
