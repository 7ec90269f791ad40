/*
 * Turns a UTF-8 string into measured letters and breaks them into lines. ReadLetters decodes the
 * text and takes the colour tags out, MeasureLetters fills in advances and kerning, and the
 * TextLines constructor walks the result to split it. The letters must be measured before they are
 * broken, as their widths are 0 until then. Lines hold spans into the caller's letters, which must
 * therefore outlive them.
 */
#include "engine/ui/text_lines.h"

#include <algorithm>
#include <charconv>

#include "engine/core/utf8.h"

namespace pellora {
namespace {

constexpr std::u32string_view kOpenTag = U"<color=#";
constexpr std::u32string_view kCloseTag = U"</color>";

/// From RRGGBB or RRGGBBAA.
std::optional<Color> ParseColor(const std::string& digits) {
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  // from_chars stops at the first character that is no hex digit, so a stop short of the end
  // refuses the tag. An empty or overlong string gets past this and fails the length checks.
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  if (digits.size() == 6) return Color::Hex(value);
  // The alpha is the lowest byte: FF000080 gives FF0000 at 128/255, about half.
  if (digits.size() == 8) return Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
  return std::nullopt;
}

/// Applies the tag that `rest` starts with and returns its length; 0 when it starts with none.
size_t ReadTag(std::u32string_view rest, std::vector<Color>& open) {
  // Tags nest: closing one brings back the colour around it. A closing tag with none open stays as
  // text.
  if (rest.starts_with(kCloseTag) && !open.empty()) {
    open.pop_back();
    return kCloseTag.size();
  }
  if (!rest.starts_with(kOpenTag)) return 0;
  const size_t end = rest.find(U'>');
  if (end == rest.npos) return 0;
  const auto color = ParseColor(utf8::Encode(rest.substr(kOpenTag.size(), end - kOpenTag.size())));
  if (!color) return 0;
  open.push_back(*color);
  return end + 1;
}

/// Control characters, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t c) {
  // The line feed is kept, since TextLines breaks there.
  return (c < U' ' && c != U'\n') || (c >= 0x200b && c <= 0x200f) || (c >= 0xfe00 && c <= 0xfe0f);
}

float Width(std::span<const Letter> letters) {
  // Starting from minus the first kerning cancels it, as a line's first letter has nothing to its
  // left.
  float width = letters.empty() ? 0 : -letters.front().kerning;
  for (const Letter& letter : letters) width += letter.kerning + letter.advance;
  return width;
}

/// The width of the "2. " that the letters open with, or 0.
float NumberWidth(std::span<const Letter> letters) {
  size_t digits = 0;
  while (digits < letters.size() && letters[digits].character >= U'0' && letters[digits].character <= U'9') ++digits;
  // Both the point and the space must be there: "12. Tap" measures four letters, "12.5" none.
  const bool numbered = digits > 0 && digits + 2 <= letters.size() && letters[digits].character == U'.' &&
                        letters[digits + 1].character == U' ';
  return numbered ? Width(letters.first(digits + 2)) : 0;
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool markup) {
  const std::u32string characters = utf8::Decode(text);
  std::vector<Letter> letters;
  std::vector<Color> open;
  for (std::u32string_view rest = characters; !rest.empty();) {
    if (const size_t length = markup ? ReadTag(rest, open) : 0) {
      rest.remove_prefix(length);
      continue;
    }
    const char32_t character = rest.front() == U'\t' ? U' ' : rest.front();
    rest.remove_prefix(1);
    if (IsInvisible(character)) continue;
    letters.push_back({character, open.empty() ? std::nullopt : std::optional(open.back())});
  }
  return letters;
}

void MeasureLetters(std::span<Letter> letters, Typeface face) {
  char32_t previous = U'\n';
  for (Letter& letter : letters) {
    if (letter.character != U'\n') {
      letter.advance = Font::Get(face, letter.character).advance;
      // Neither the first letter nor one after a line feed has a neighbour to kern against.
      if (previous != U'\n') letter.kerning = Font::Kerning(face, previous, letter.character);
    }
    previous = letter.character;
  }
}

TextLines::TextLines(std::span<const Letter> letters, float limit) {
  size_t start = 0;
  float indent = 0;
  // Closes the line [start, end) and begins another at `next`; the spaces or the line feed between
  // the two belong to no line.
  const auto endLine = [&](size_t end, size_t next) {
    const auto line = letters.subspan(start, end - start);
    lines.push_back({line, indent + Width(line), indent});
    width = std::max(width, lines.back().width);
    if (indent == 0) indent = NumberWidth(line);
    start = next;
  };

  float pen = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    const Letter& letter = letters[i];
    if (letter.character == U'\n') {
      endLine(i, i + 1);
      indent = 0;
      continue;
    }
    // The width from `start` up to and including this letter, without the indent.
    pen = letter.advance + (i == start ? 0 : pen + letter.kerning);
    // A space may hang over the limit. `i > start` gives each line at least one letter, so this
    // ends even when the limit is narrower than a letter. With advances of 1 and a limit of 5, "ab
    // cdef" goes over at "e": "ab" is closed, and "cde" opens the next line with a pen of 3.
    while (indent + pen > limit && i > start && letter.character != U' ') {
      size_t word = i;
      while (word > start && letters[word - 1].character != U' ' && letters[word - 1].character != U'-') --word;
      size_t end = word;
      while (end > start && letters[end - 1].character == U' ') --end;
      // No break point since the line's start, so the word is cut before this letter.
      if (end == start) {
        splitsWord = true;
        end = word = i;
      }
      endLine(end, word);
      pen = Width(letters.subspan(start, i + 1 - start));
    }
  }
  // A text that ends in a line feed gets an empty last line here; an empty text gets no line at
  // all.
  if (!letters.empty()) endLine(letters.size(), letters.size());
}

TextLines TextLines::Balanced(std::span<const Letter> letters, float limit) {
  /// Just enough to push the last word off the longest line.
  constexpr float kNarrowing = 0.01f;
  TextLines best(letters, limit);
  while (best.lines.size() > 1) {
    TextLines narrower(letters, best.width - kNarrowing);
    // A limit just under the longest line forces a word down. The last try that costs no extra
    // line and splits no word wins. Spaces over the limit can keep a try as wide as before, and
    // stopping then keeps the loop finite.
    if (narrower.splitsWord || narrower.lines.size() > best.lines.size() || narrower.width >= best.width) break;
    best = std::move(narrower);
  }
  return best;
}

}  // namespace pellora
