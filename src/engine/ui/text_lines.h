#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/gfx/font.h"

namespace pellora {

/// A character of a text. Lengths here are fractions of the font size.
struct Letter {
  char32_t character;
  /// Set by markup.
  std::optional<Color> color;
  float advance = 0;
  /// Against the letter before it; it does not count at the start of a line.
  float kerning = 0;
};

/// With `markup`, colour tags are applied and removed; anything that is not a well-formed tag stays as text.
std::vector<Letter> ReadLetters(std::string_view text, bool markup);
void MeasureLetters(std::span<Letter> letters, Typeface face);

struct TextLines {
  struct Line {
    std::span<const Letter> letters;
    /// With the indent.
    float width;
    float indent;
  };

  /// Breaks at line feeds, at the last space that keeps a line within `limit`, or else inside the word. The further
  /// lines of a paragraph that opens with a number, as in "2. Tap", start below its first word.
  TextLines(std::span<const Letter> letters, float limit);
  /// As many lines as `limit` gives, but of even lengths, so that no word is left alone on the last.
  static TextLines Balanced(std::span<const Letter> letters, float limit);

  std::vector<Line> lines;
  /// Of the longest line.
  float width = 0;
  bool splitsWord = false;
};

}  // namespace pellora
