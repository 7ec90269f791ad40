/*
 * Paints onto a caller's bitmap in units of the painter's own size, which Scale() turns into
 * target pixels. Vector art is rasterised at its final pixel size and laid on one to one by
 * Overlay, while letters, emoji and pictures go through Stamp, which turns, resamples and tints
 * them. Alpha is kept straight in the bitmaps, so code that averages pixels weights their colours
 * by alpha and divides it out afterwards. The painter holds the target by reference: calls build
 * up in the order they are made, and the bitmap has to outlive the painter.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/gfx/emoji.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/svg.h"

namespace pellora {
namespace {

/// The most samples, along each side of a pixel, that a shrunken picture is averaged from.
constexpr int kMostSamples = 6;
/// Three box blurs are as good as a Gaussian one.
constexpr int kBlurPasses = 3;
/// A blur needs no more grid cells than this within one standard deviation.
constexpr float kCellsPerSpread = 2;

Color ColorOf(const uint8_t* pixel) {
  const Vec4 value = Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) * (1.0f / 255);
  return {value.r, value.g, value.b, value.a};
}

uint8_t ByteOf(float value) { return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, value + 0.5f))); }

// Lays a colour over a pixel, both with straight alpha. The new colour's share is its part of the
// resulting alpha: 0.5 over a pixel of alpha 0.5 leaves 0.25 of the old one showing, so the share
// is 0.5 / 0.75, two thirds, and the alpha becomes 0.75. Over an empty pixel the share is 1, so
// whatever colour lay hidden there does not leak in.
void Blend(uint8_t* pixel, Color color) {
  if (!(color.a > 0)) return;
  const float own = std::min(color.a, 1.0f);
  const float below = static_cast<float>(pixel[3]) * (1.0f / 255) * (1 - own);
  const float share = below > 0 ? own / (own + below) : 1;
  pixel[0] = ByteOf(glm::mix<float>(pixel[0], color.r * 255, share));
  pixel[1] = ByteOf(glm::mix<float>(pixel[1], color.g * 255, share));
  pixel[2] = ByteOf(glm::mix<float>(pixel[2], color.b * 255, share));
  pixel[3] = ByteOf((own + below) * 255);
}

/// Lays `layer` on `target` pixel for pixel, with its top left at `corner`.
void Overlay(Bitmap& target, const Bitmap& layer, glm::ivec2 corner) {
  // Clips the layer to the target, in the layer's own pixels: with a corner at -3 the copy starts
  // at the layer's column 3.
  const glm::ivec2 from = glm::max(-corner, 0);
  const glm::ivec2 to =
      glm::min(glm::ivec2(layer.width, layer.height), glm::ivec2(target.width, target.height) - corner);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const uint8_t* above = layer.At(x, y);
      if (above[3] == 0) continue;
      uint8_t* below = target.At(corner.x + x, corner.y + y);
      // Here blending would give the upper pixel anyway, so copying saves the work and the
      // rounding.
      if (above[3] == 255 || below[3] == 0) {
        std::copy_n(above, 4, below);
      } else {
        Blend(below, ColorOf(above));
      }
    }
  }
}

/// The colour between pixels, from 0 to 255 and weighted by an alpha that also runs to 255. The edges continue.
Vec4 Sample(const Bitmap& picture, Vec2 point) {
  // Pixel centres lie at halves, hence the shift: in a row of four pixels, point 2.0 becomes 1.5
  // and takes half each of pixels 1 and 2. The clamp keeps `low` from going negative and continues
  // the edge pixels outwards.
  const glm::ivec2 last(picture.width - 1, picture.height - 1);
  point = glm::clamp(point - 0.5f, Vec2(0), Vec2(last));
  const glm::ivec2 low(point);
  const glm::ivec2 high = glm::min(low + 1, last);
  const Vec2 t = point - Vec2(low);
  const auto weighted = [&](int x, int y, float weight) {
    const uint8_t* pixel = picture.At(x, y);
    // Weighting by alpha keeps the colour of transparent pixels out of the mix. The caller has to
    // divide it out again.
    return Vec4(pixel[0], pixel[1], pixel[2], 1) * (weight * static_cast<float>(pixel[3]));
  };
  return weighted(low.x, low.y, (1 - t.x) * (1 - t.y)) + weighted(high.x, low.y, t.x * (1 - t.y)) +
         weighted(low.x, high.y, (1 - t.x) * t.y) + weighted(high.x, high.y, t.x * t.y);
}

/// Blurs the rows of a grid to a standard deviation of about `spread` cells, and swaps rows for columns.
std::vector<float> BlurAndTranspose(const std::vector<float>& grid, int width, int height, float spread) {
  // The box's radius; its outermost cells count in part, so that small blurs keep their width.
  const float radius = std::sqrt(spread * spread + 0.25f) - 0.5f;
  // Three boxes of 2r + 1 cells have a variance of about r² + r together, which the radius above
  // solves for spread². A spread of 2 gives about 1.56: one whole cell on each side and 0.56 of
  // the next.
  const int whole = static_cast<int>(radius);
  const float part = radius - static_cast<float>(whole);
  const float weight = 1 / (2 * radius + 1);
  std::vector<float> result(grid.size());
  std::vector<float> row(width);
  // The zeros on both sides let the window run past the row's ends without checks, and count what
  // lies there as empty.
  std::vector<float> padded(width + 2 * (whole + 1));
  float* const cells = padded.data() + whole + 1;
  for (int y = 0; y < height; ++y) {
    std::copy_n(&grid[static_cast<size_t>(y) * width], width, row.begin());
    for (int pass = 0; pass < kBlurPasses; ++pass) {
      std::ranges::copy(row, cells);
      float sum = 0;
      // Primes the sum with the window around cell -1, so that the first step below can slide it
      // to cell 0.
      for (int x = 0; x < whole; ++x) sum += cells[x];
      for (int x = 0; x < width; ++x) {
        sum += cells[x + whole] - cells[x - whole - 1];
        row[x] = (sum + part * (cells[x - whole - 1] + cells[x + whole + 1])) * weight;
      }
    }
    // Row y becomes column y, so a second call with width and height exchanged blurs the other
    // direction and restores the layout.
    for (int x = 0; x < width; ++x) result[static_cast<size_t>(x) * height + y] = row[x];
  }
  return result;
}

/// Gives a white letter its colour: `top` down to the row `from`, fading to `foot` at the row `to`.
void Dye(Bitmap& letter, Color top, Color foot, float from, float to) {
  for (int y = 0; y < letter.height; ++y) {
    const Color color = Color::Mix(top, foot, std::clamp((static_cast<float>(y) - from) / (to - from), 0.0f, 1.0f));
    for (int x = 0; x < letter.width; ++x) {
      uint8_t* pixel = letter.At(x, y);
      const Vec4 dyed = Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) * Vec4(color.r, color.g, color.b, color.a);
      for (int channel = 0; channel < 4; ++channel) pixel[channel] = ByteOf(dyed[channel]);
    }
  }
}

}  // namespace

Painter::Painter(Vec2 size, Bitmap& target) : mSize(size), mTarget(target) {}

Vec2 Painter::Scale() const { return Vec2(mTarget.width, mTarget.height) / mSize; }

void Painter::Svg(std::string_view art, std::optional<Rect> area, const Substitutions& swaps) {
  Rasterise(svg::Load(art, swaps), area.value_or(Rect{{0, 0}, mSize}));
}

void Painter::Shapes(std::string_view elements) {
  // The view box is in the painter's units, so the elements use the same coordinates as the other
  // methods.
  Rasterise(fmt::format(R"(<svg viewBox="0 0 {} {}">{}</svg>)", mSize.x, mSize.y, elements), {{0, 0}, mSize});
}

void Painter::Rasterise(const std::string& document, Rect area) {
  // Rounds both edges rather than the size, so that areas which share an edge meet without gap or
  // overlap. At scale 1.5, areas 0 to 1 and 1 to 2 cover pixels 0 to 2 and 2 to 3.
  const glm::ivec2 corner = glm::round(area.min * Scale());
  const glm::ivec2 size = glm::ivec2(glm::round(area.max * Scale())) - corner;
  if (size.x > 0 && size.y > 0) Overlay(mTarget, svg::Rasterise(document, size), corner);
}

// Measures the line first, then paints it in layers from back to front. Pens and glyph bounds are
// in units of the font size, with glyph heights counted upwards from the baseline.
void Painter::Text(std::string_view text, Vec2 centre, const TextStyle& style, float degrees) {
  const std::u32string characters = utf8::Decode(text);
  std::vector<float> pens;
  float width = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (i > 0) width += Font::Kerning(style.face, characters[i - 1], characters[i]);
    pens.push_back(width);
    width += Font::Get(style.face, characters[i]).advance;
  }
  const float capHeight = Font::CapHeight(style.face);
  // Letters are painted for the finer axis, and Stamp fits them to the other.
  const float pixelsPerSize = style.size * std::max(Scale().x, Scale().y);

  // Each layer covers the whole line before the next begins, so a letter's outline cannot lie over
  // its neighbour's face. Coloured glyphs have no backing and are not dyed.
  const auto layer = [&](bool backing, float drop, Color top, Color foot) {
    for (size_t i = 0; i < characters.size(); ++i) {
      const Glyph& glyph = Font::Get(style.face, characters[i], backing ? style.outline : 0);
      if (!glyph.sprite || (backing && glyph.colored)) continue;
      const glm::ivec2 pixels = glm::max(glm::ceil(glyph.bounds.Size() * pixelsPerSize), 1.0f);
      Bitmap letter = glyph.sprite->Paint(pixels.x, pixels.y);
      const float baseline = glyph.bounds.max.y * pixelsPerSize;
      // The fade runs from cap height to baseline, so parts that hang below the baseline are
      // wholly `foot`.
      if (!glyph.colored) Dye(letter, top, foot, baseline - capHeight * pixelsPerSize, baseline);
      const Vec2 corner(pens[i] - width / 2 + glyph.bounds.min.x, capHeight / 2 + drop - glyph.bounds.max.y);
      // All letters turn about the text's centre, so the line turns as one.
      Stamp(letter, {centre + corner * style.size, centre + (corner + glyph.bounds.Size()) * style.size}, centre,
            degrees, kWhite);
    }
  };
  if (style.shadow != 0) layer(true, style.shadow, style.outlineColor, style.outlineColor);
  if (style.outline > 0) layer(true, 0, style.outlineColor, style.outlineColor);
  layer(false, 0, style.color, style.footColor.value_or(style.color));
}

// `size` is the width; the height follows from the picture's proportions.
void Painter::Emoji(std::string_view emoji, Vec2 centre, float size, float degrees, Color tint) {
  const Bitmap picture = EmojiPicture(emoji);
  if (picture.pixels.empty()) return;
  const float height = size * static_cast<float>(picture.height) / static_cast<float>(picture.width);
  Stamp(picture, Rect::Around(centre, {size, height}), centre, degrees, tint);
}

void Painter::Picture(const Bitmap& picture, std::optional<Rect> area) {
  Stamp(picture, area.value_or(Rect{{0, 0}, mSize}), {0, 0}, 0, kWhite);
}

// Works backwards: for each target pixel within the turned area's bounds it finds the matching
// point of the picture, which leaves no holes at any angle or scale.
void Painter::Stamp(const Bitmap& picture, Rect area, Vec2 pivot, float degrees, Color tint) {
  if (picture.pixels.empty() || area.Size().x == 0 || area.Size().y == 0) return;
  const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
  const glm::mat2 turn(cosine, sine, -sine, cosine);
  const Vec2 scale = Scale();
  const Vec2 pictureSize(picture.width, picture.height);

  const Vec2 middle = (pivot + turn * (area.Centre() - pivot)) * scale;
  // Half the extent of the box around the turned area. An area of 40 by 10 turned by 90 degrees
  // reaches 5 across and 20 down at scale 1.
  const Vec2 reach = (glm::abs(turn[0] * area.Size().x) + glm::abs(turn[1] * area.Size().y)) * scale / 2.0f;
  const glm::ivec2 from = glm::max(glm::floor(middle - reach), 0.0f);
  const glm::ivec2 to = glm::min(glm::ceil(middle + reach), Vec2(mTarget.width, mTarget.height));

  // From a step on the target to a step on the picture, both in pixels.
  const Vec2 density = pictureSize / area.Size();
  // Read from the right: target pixels to painter units, the turn undone (a rotation's transpose
  // is its inverse), then units to picture pixels. The order matters when the two scales differ.
  const glm::mat2 back =
      glm::mat2(density.x, 0, 0, density.y) * glm::transpose(turn) * glm::mat2(1 / scale.x, 0, 0, 1 / scale.y);
  const float shrink = std::max(glm::length(back[0]), glm::length(back[1]));
  // A picture shrunk to a quarter gets 4 by 4 samples a pixel; one shrunk by less than 1.3 gets a
  // single sample.
  const int samples = std::clamp(static_cast<int>(shrink + 0.7f), 1, kMostSamples);
  const Rect inside{{0, 0}, pictureSize};

  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      Vec4 sum(0);
      for (int i = 0; i < samples * samples; ++i) {
        const Vec2 spot = Vec2(x, y) + (Vec2(i % samples, i / samples) + 0.5f) / static_cast<float>(samples);
        const Vec2 point = pictureSize / 2.0f + back * (spot - middle);
        // Spots outside the picture add nothing but still count in the divisor below, which
        // smooths the edges: with two of four samples on opaque pixels, the alpha is 0.5.
        if (inside.Contains(point)) sum += Sample(picture, point);
      }
      if (sum.a <= 0) continue;
      const Vec3 color = Vec3(sum) / (sum.a * 255);
      Blend(mTarget.At(x, y),
            Color{color.r, color.g, color.b, sum.a / static_cast<float>(255 * samples * samples)} * tint);
    }
  }
}

// Asks for a colour at each pixel's centre, in the painter's units, and blends it over what is
// there.
void Painter::Shade(const std::function<Color(Vec2 point)>& shade) {
  const Vec2 step = 1.0f / Scale();
  for (int y = 0; y < mTarget.height; ++y) {
    for (int x = 0; x < mTarget.width; ++x) Blend(mTarget.At(x, y), shade((Vec2(x, y) + 0.5f) * step));
  }
}

// Paints the layer on a blank bitmap first, so that its shapes cast one common shadow and none on
// each other.
void Painter::Shadowed(Color color, Vec2 offset, float blur, const std::function<void(Painter&)>& layer) {
  const int width = mTarget.width, height = mTarget.height;
  Bitmap above = Bitmap::Blank(width, height);
  Painter painter(mSize, above);
  layer(painter);

  // The shadow fades out over `blur`, which is two standard deviations. A wide one is worked out on a coarser grid.
  const Vec2 spread = blur / 2 * Scale();
  // With a blur of 16 at scale 1 the spread is 8 pixels, so cells are 4 pixels wide and the spread
  // is 2 cells.
  const int cell = std::max(static_cast<int>(std::min(spread.x, spread.y) / kCellsPerSpread), 1);
  const auto side = static_cast<float>(cell);
  // Leaves a margin cell on each side besides a partly filled last one, so that the interpolation
  // below stays within the grid.
  const int columns = width / cell + 3, rows = height / cell + 3;
  const glm::ivec2 shift = glm::round(offset * Scale());
  std::vector<float> shadow(static_cast<size_t>(columns) * rows);
  for (int y = std::max(shift.y, 0); y < std::min(height + shift.y, height); ++y) {
    // Cells gather sums, not averages; `strength` divides by the cell's area and by 255, so a
    // fully covered cell yields the shadow colour's own alpha.
    float* cells = &shadow[(y / cell + 1) * columns + 1];
    for (int x = std::max(shift.x, 0); x < std::min(width + shift.x, width); ++x) {
      cells[x / cell] += static_cast<float>(above.At(x - shift.x, y - shift.y)[3]);
    }
  }
  shadow = BlurAndTranspose(BlurAndTranspose(shadow, columns, rows, spread.x / side), rows, columns, spread.y / side);
  const float strength = color.a / (255 * side * side);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The layer will hide the shadow here.
      if (above.At(x, y)[3] == 255) continue;
      // The centre of cell k is stored at index k + 1 because of the margin, hence the added half.
      const Vec2 point = (Vec2(x, y) + 0.5f) / side + 0.5f;
      const glm::ivec2 corner(point);
      const Vec2 t = point - Vec2(corner);
      const float* top = &shadow[corner.y * columns + corner.x];
      const float depth = glm::mix(glm::mix(top[0], top[1], t.x), glm::mix(top[columns], top[columns + 1], t.x), t.y);
      if (depth >= 0.5f) Blend(mTarget.At(x, y), color.WithAlpha(depth * strength));
    }
  }
  Overlay(mTarget, above, {0, 0});
}

}  // namespace pellora
