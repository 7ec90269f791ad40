#include "engine/gfx/font.h"

#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

#include "engine/core/assets.h"
#include "engine/core/utf8.h"
#include "engine/gfx/distance_field.h"
#include "engine/gfx/emoji.h"
#include "engine/gfx/surface.h"

namespace pellora {
namespace {

/// Font sizes in pixels: for measuring, for the distance fields of small and of large letters, and the emoji's own.
constexpr int kMeasureSize = 1000;
constexpr int kSmallSize = 72;
constexpr int kLargeSize = 200;
constexpr int kEmojiSize = 109;
// Fractions of the font size.
/// How far a distance field reaches beyond its letter; wider outlines are estimated.
constexpr float kFieldMargin = 0.2f;
/// Room around a letter for its soft edge.
constexpr float kGlyphMargin = 0.06f;
constexpr Vec2 kEmojiBox{1.1f, 1.035f};
constexpr float kEmojiMiddle = 0.35f;

/// The native size of a letter's sprite is that at this font size.
constexpr float kNativeSize = 64;
/// From here on the fallback's plain drawings give way to the emoji.
constexpr char32_t kFirstPictograph = 0x1f000;
constexpr char32_t kReplacementBox = 0x25a1;

/// Guards the fonts, which sprites use as they paint on the paint queue's threads. Taken before LockSurfaces.
std::recursive_mutex gFonts;

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

/// One font file, opened at each size on first use.
class FontFile {
 public:
  explicit FontFile(const char* name, int measureSize = kMeasureSize) : mName(name), mMeasureSize(measureSize) {}

  TTF_Font* At(int size) {
    Handle& font = mSizes[size];
    if (font) return font.get();
    if (!TTF_WasInit()) TTF_Init();
    font.reset(TTF_OpenFont((assets::Folder() / "fonts" / mName).c_str(), size));
    if (!font) throw std::runtime_error("cannot open the font " + mName + ": " + TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font.get();
  }

  bool Has(char32_t character) { return TTF_GlyphIsProvided32(At(mMeasureSize), character) != 0; }

  Metrics Measure(char32_t character, int size = kMeasureSize) {
    Metrics m;
    TTF_GlyphMetrics32(At(size), character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
    return m;
  }

  /// Pair adjustments are only to be had by laying a text out. Straight letters at its ends keep overhangs out of it.
  float Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = mKerning.try_emplace({left, right}, 0.0f);
    if (isNew && Has(left) && Has(right)) {
      const auto width = [this](const std::u32string& middle) {
        int pixels = 0;
        TTF_SizeUTF8(At(kMeasureSize), utf8::Encode(U"H" + middle + U"H").c_str(), &pixels, nullptr);
        return pixels;
      };
      const int gap = width({left, right}) - width({}) - Measure(left).advance - Measure(right).advance;
      entry->second = static_cast<float>(gap) / kMeasureSize;
    }
    return entry->second;
  }

  /// Fills the bitmap with the part `bounds` of the letter, grown by `outline`.
  void Paint(char32_t character, Rect bounds, float outline, Bitmap& target) {
    const Vec2 step = bounds.Size() / Vec2(target.width, target.height);
    const float pixelsPerSize = 2 / (step.x + step.y);
    const int size = pixelsPerSize > kSmallSize * 1.25f ? kLargeSize : kSmallSize;
    const Letter& letter = [&]() -> const Letter& {
      const std::scoped_lock lock(gFonts);
      return LetterAt(character, size);
    }();
    const auto scale = static_cast<float>(size);
    for (int y = 0; y < target.height; ++y) {
      for (int x = 0; x < target.width; ++x) {
        const Vec2 point = Vec2(bounds.min.x, -bounds.max.y) + (Vec2(x, y) + 0.5f) * step;
        const float beyond = letter.field.At(letter.pen + point * scale) / scale - outline;
        uint8_t* pixel = target.At(x, y);
        pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[3] = static_cast<uint8_t>(std::lround(std::clamp(0.5f - beyond * pixelsPerSize, 0.0f, 1.0f) * 255));
      }
    }
  }

 private:
  using Handle = std::unique_ptr<TTF_Font, decltype([](TTF_Font* font) { TTF_CloseFont(font); })>;
  struct Letter {
    DistanceField field;
    Vec2 pen;
  };

  const Letter& LetterAt(char32_t character, int size) {
    if (const auto known = mLetters.find({character, size}); known != mLetters.end()) return known->second;
    const Metrics metrics = Measure(character, size);
    const auto surfaces = LockSurfaces();
    const auto shape = TakeSurface(TTF_RenderGlyph32_Blended(At(size), character, {255, 255, 255, 255}));
    // The picture is a line high, and larger where the letter sticks out of that.
    Letter letter{DistanceField(shape.value_or(Bitmap{}), static_cast<int>(kFieldMargin * static_cast<float>(size))),
                  Vec2(std::max(0, -metrics.left), std::max(TTF_FontAscent(At(size)), metrics.top))};
    return mLetters.emplace(std::pair{character, size}, std::move(letter)).first->second;
  }

  std::string mName;
  int mMeasureSize;
  std::map<int, Handle> mSizes;
  std::map<std::pair<char32_t, int>, Letter> mLetters;
  std::map<std::pair<char32_t, char32_t>, float> mKerning;
};

/// Letters are the same in every run, so they are kept for the life of the process.
struct Library {
  FontFile display{"LeagueSpartan-ExtraBold.otf"};
  FontFile body{"LeagueSpartan-SemiBold.otf"};
  FontFile fallback{"DejaVuSans-Bold.ttf"};
  FontFile emoji{"NotoColorEmoji.ttf", kEmojiSize};
  std::map<std::tuple<Typeface, char32_t, float>, Glyph> glyphs;

  FontFile& Of(Typeface face) { return face == Typeface::Display ? display : body; }

  FontFile* Source(Typeface face, char32_t character) {
    if (character >= kFirstPictograph && emoji.Has(character)) return &emoji;
    for (FontFile* file : {&Of(face), &fallback, &emoji}) {
      if (file->Has(character)) return file;
    }
    return nullptr;
  }
};

Library& Fonts() {
  static Library library;
  return library;
}

/// Control characters, joiners and variation selectors.
bool TakesNoRoom(char32_t c) { return c < U' ' || (c >= 0x200b && c <= 0x200f) || c == 0xfe0e || c == 0xfe0f; }

Sprite GlyphSprite(char32_t character, Rect bounds, std::function<void(Painter&)> paint) {
  return std::make_shared<const SpriteData>(
      SpriteData{utf8::Encode({&character, 1}), bounds.Size() * kNativeSize, {}, std::move(paint)});
}

Glyph EmojiGlyph(char32_t character) {
  const Rect bounds = Rect::Around({kEmojiBox.x / 2, kEmojiMiddle}, kEmojiBox);
  const auto paint = [character](Painter& painter) { painter.Picture(EmojiPicture(utf8::Encode({&character, 1}))); };
  return {GlyphSprite(character, bounds, paint), bounds, kEmojiBox.x, true};
}

Glyph LetterGlyph(FontFile& file, char32_t character, float outline) {
  const Metrics metrics = file.Measure(character);
  const float advance = static_cast<float>(metrics.advance) / kMeasureSize;
  if (metrics.right <= metrics.left || metrics.top <= metrics.bottom) return {.advance = advance};
  const float margin = outline + kGlyphMargin;
  const Rect bounds{Vec2(metrics.left, metrics.bottom) / float{kMeasureSize} - margin,
                    Vec2(metrics.right, metrics.top) / float{kMeasureSize} + margin};
  const auto paint = [=, &file](Painter& painter) { file.Paint(character, bounds, outline, painter.Target()); };
  return {GlyphSprite(character, bounds, paint), bounds, advance};
}

Glyph MakeGlyph(Typeface face, char32_t character, float outline) {
  if (TakesNoRoom(character)) return {};
  FontFile* file = Fonts().Source(face, character);
  if (!file) return Font::Get(face, kReplacementBox, outline);
  return file == &Fonts().emoji ? EmojiGlyph(character) : LetterGlyph(*file, character, outline);
}

}  // namespace

const Glyph& Font::Get(Typeface face, char32_t character, float outline) {
  const std::scoped_lock lock(gFonts);
  auto& glyphs = Fonts().glyphs;
  const std::tuple key{face, character, outline};
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
  return glyphs.emplace(key, MakeGlyph(face, character, outline)).first->second;
}

bool Font::Has(char32_t character) {
  const std::scoped_lock lock(gFonts);
  return TakesNoRoom(character) || Fonts().Source(Typeface::Display, character);
}

float Font::Kerning(Typeface face, char32_t left, char32_t right) {
  const std::scoped_lock lock(gFonts);
  return TakesNoRoom(left) || TakesNoRoom(right) ? 0 : Fonts().Of(face).Kerning(left, right);
}

float Font::CapHeight(Typeface face) { return Get(face, U'H').bounds.max.y - kGlyphMargin; }

Bitmap EmojiPicture(std::string_view emoji) {
  std::u32string characters = utf8::Decode(emoji);
  std::erase(characters, char32_t{0xfe0f});
  const std::scoped_lock lock(gFonts);
  const auto surfaces = LockSurfaces();
  TTF_Font* font = Fonts().emoji.At(kEmojiSize);
  return TakeSurface(TTF_RenderUTF8_Blended(font, utf8::Encode(characters).c_str(), {255, 255, 255, 255}))
      .value_or(Bitmap{});
}

}  // namespace pellora
