#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace pellora {

struct SpriteData;

enum class Typeface { Display, Body };

struct TextStyle {
  /// The font size, in canvas units.
  float size = 32;
  Color color = kWhite;
  /// Width of the outline as a fraction of the size, so that it shrinks with the text.
  float outline = 0;
  Color outlineColor = kBlack;
  /// How far a copy in the outline's colour drops below the text, as a fraction of the size.
  float shadow = 0;
  /// Fades the letters to this colour at their foot.
  std::optional<Color> footColor;
  Typeface face = Typeface::Display;

  bool operator==(const TextStyle&) const = default;
};

/// One character. Lengths are fractions of the font size, from the pen on the baseline, y up.
struct Glyph {
  /// White, or in its own colours for an emoji. None for a blank.
  std::shared_ptr<const SpriteData> sprite;
  Rect bounds;
  float advance = 0;
  bool colored = false;
};

class Font {
 public:
  /// From the face, else from the fallback or the emoji font, else a replacement box. With an outline, the letter
  /// grown by that fraction of the size. The reference lasts for the run.
  static const Glyph& Get(Typeface face, char32_t character, float outline = 0);
  static bool Has(char32_t character);
  static float Kerning(Typeface face, char32_t left, char32_t right);
  /// The height of a capital letter; a line looks centred when that is.
  static float CapHeight(Typeface face);
};

}  // namespace pellora
