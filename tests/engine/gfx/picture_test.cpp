/*
 * Paints small pictures in memory and checks single pixels or the box that the ink fills. Painting
 * turns a drawing function into a bitmap, with sizes in the drawing's own units stretched onto the
 * pixels asked for. Ink measures the result, which lets shapes, letters and emoji be tested
 * without stored reference pictures.
 */
#include <gmock/gmock.h>

#include "engine/gfx/sprite.h"
#include "support/pixels.h"

namespace pellora {
namespace {

Bitmap Painting(Vec2 size, glm::ivec2 pixels, std::function<void(Painter&)> paint) {
  return SpriteData{.size = size, .paint = std::move(paint)}.Paint(pixels.x, pixels.y);
}

/// The box around the pixels that are mostly covered.
Rect Ink(const Bitmap& picture) {
  // Starts inside out, so the first covered pixel sets both corners. A picture without ink keeps a
  // minimum beyond its maximum. The far edge is exclusive: a lone pixel at (3, 4) gives (3, 4) to
  // (4, 5).
  Rect ink{Vec2(picture.width, picture.height), {0, 0}};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y)[3] > 127) ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
    }
  }
  return ink;
}

TEST(Bitmap, DecodesWhatItEncodedAndRefusesOversizedOrBrokenFiles) {
  Bitmap picture = Bitmap::Blank(40, 3);
  std::ranges::copy(std::array<uint8_t, 4>{200, 100, 50, 128}, picture.At(39, 2));
  const std::string png = picture.EncodePng();
  // The limit is inclusive: a width of 40 passes at 40 and is refused at 39.
  EXPECT_EQ(Bitmap::Decode(png, 40).value().pixels, picture.pixels);
  EXPECT_FALSE(Bitmap::Decode(png, 39));
  for (const std::string& broken :
       {std::string(), png.substr(0, 20), png.substr(0, 45), std::string("\xff\xd8\xff\xe0"),
        std::string(R"(<svg width="4" height="4"></svg>)")}) {
    EXPECT_FALSE(Bitmap::Decode(broken, 40));
  }
}

TEST(Painter, StretchesShapesAndReadsGradientsInFractions) {
  const Bitmap picture = Painting({10, 10}, {200, 20}, [](Painter& painter) {
    painter.Shapes(R"svg(<linearGradient id="g" x1="0" x2="1"><stop offset="0" stop-color="#000"/>
      <stop offset="1" stop-color="#f00"/></linearGradient><rect x="5" y="5" width="5" height="5" fill="url(#g)"/>)svg");
  });
  // One unit is 20 pixels across but 2 down, so the square from 5 to 10 becomes 100 to 200 by 10
  // to 20. Pixel 150 is halfway through the gradient, hence half red.
  EXPECT_EQ(Ink(picture), (Rect{{100, 10}, {200, 20}}));
  EXPECT_THAT(PixelAt(picture, 150, 15), IsAbout(Color{0.5f, 0, 0}));
}

TEST(Painter, TransparentPixelsLendNoColourAndShadowsFallAtTheirOffset) {
  // An opaque red pixel beside a fully transparent green one. Shrunk to a single pixel they must
  // give pure red at half alpha; a plain average of the channels would let the green in.
  const Bitmap half{2, 1, {255, 0, 0, 255, 0, 255, 0, 0}};
  const Bitmap shrunk = Painting({1, 1}, {1, 1}, [&](Painter& painter) { painter.Picture(half); });
  EXPECT_THAT(PixelAt(shrunk, 0, 0), IsAbout(Color{1, 0, 0, 0.5f}));

  const Bitmap shadowed = Painting({50, 50}, {100, 100}, [](Painter& painter) {
    painter.Shadowed(kBlack, {0, 10}, 4, [](Painter& layer) {
      layer.Shapes(R"(<rect x="10" y="10" width="30" height="20" fill="#fff"/>)");
    });
  });
  // Two pixels to the unit put the shape at rows 20 to 60 and its shadow 20 lower, at 40 to 80.
  // Row 65 is shadow alone, row 79 lies in the blur just inside its edge, and row 15 is above
  // both.
  EXPECT_THAT(PixelAt(shadowed, 50, 55), IsAbout(kWhite));
  EXPECT_THAT(PixelAt(shadowed, 50, 65), IsAbout(kBlack));
  EXPECT_THAT(PixelAt(shadowed, 50, 79), IsAbout(kBlack.WithAlpha(0.55f)));
  EXPECT_THAT(PixelAt(shadowed, 50, 15), IsAbout(kClear));
}

TEST(Painter, CentresTextAndGrowsItByItsOutline) {
  // The letters are drawn from one distance field at small sizes, and from another at large ones.
  for (const int side : {60, 400}) {
    const auto inkWith = [side](float outline) {
      return Ink(Painting({100, 100}, {side, side}, [=](Painter& painter) {
        painter.Text("H", {50, 50}, {.size = 80, .outline = outline});
      }));
    };
    const float scale = static_cast<float>(side) / 100;
    // The face leaves a little more room to the right of a letter than to its left.
    EXPECT_NEAR(inkWith(0).Centre().x, 49 * scale, scale + 0.5f);
    EXPECT_NEAR(inkWith(0).Centre().y, 50 * scale, 1);
    EXPECT_NEAR(inkWith(0).Size().y, Font::CapHeight(Typeface::Display) * 80 * scale, 1.5f);
    // An outline of 0.1 of the size 80 is 8 units on either side, so 16 in all.
    EXPECT_NEAR(inkWith(0.1f).Size().x - inkWith(0).Size().x, 16 * scale, 1.5f);
  }
}

TEST(Font, FallsBackToOtherFontsAndThenToABox) {
  const auto glyph = [](char32_t character) { return Font::Get(Typeface::Body, character); };
  EXPECT_TRUE(Font::Has(U'Ж') && glyph(U'Ж').sprite && !glyph(U'Ж').colored);
  EXPECT_TRUE(glyph(U'😀').colored);
  EXPECT_GT(Ink(glyph(U'😀').sprite->Paint(32, 32)).Size().x, 24);
  // Has tells whether a real glyph exists, while Get still returns a sprite to draw, the box.
  EXPECT_FALSE(Font::Has(U'漢'));
  EXPECT_TRUE(glyph(U'漢').sprite);
  EXPECT_TRUE(!glyph(U' ').sprite && glyph(U' ').advance > 0);
  // A variation selector draws nothing and takes no room, unlike the space, which still moves the
  // text on.
  EXPECT_TRUE(!glyph(0xfe0f).sprite && glyph(0xfe0f).advance == 0);
  EXPECT_LT(Font::Kerning(Typeface::Display, U'A', U'V'), -0.02f);
  EXPECT_NEAR(Font::Kerning(Typeface::Display, U'H', U'H'), 0, 0.003f);
}

}  // namespace
}  // namespace pellora
