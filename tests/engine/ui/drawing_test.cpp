/*
 * Checks what the interface draws by collecting the canvas into a list of quads and measuring
 * their corners, clips, texture coordinates and colours, without looking at pixels. A test builds
 * nodes with Box, changes a field or a size and collects again, so the drawing has to follow the
 * present state. The order of the list matters as well, since later quads lie on top. Text is also
 * tested below the canvas, through its broken lines.
 */
#include "engine/ui/particles.h"
#include "engine/ui/text_lines.h"
#include "support/canvas_test.h"

namespace pellora {
namespace {

using Drawing = CanvasTest;

// Starts inside out, so the first corner sets both ends. An empty list gives back that inverted
// rectangle, which is why callers must have quads.
Rect Bounds(const CanvasList& quads) {
  Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
  for (const CanvasQuad& quad : quads) {
    for (const Vec2 corner : quad.corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  }
  return bounds;
}

TEST_F(Drawing, PlacesFadesAndClipsChildrenAndOrdersCanvases) {
  Node& below = Scene::Create("Below");
  below.Add<Canvas>().order = -1;
  below.Add<Image>(nullptr, kBlack);
  Node& window = Box(canvas, {100, 0}, {50, 50});
  window.SetLocalScale(2);
  window.Add<Mask>();
  window.Add<CanvasGroup>().alpha = 0.5f;
  Box(window, {20, 0}, {20, 20}).Add<Image>();
  // Lies at 100 + 2 * 90 = 280 and spans 260 to 300, while the mask ends at 150, so it yields no
  // quad at all.
  Box(window, {90, 0}, {20, 20}, "Masked away").Add<Image>();
  Box(window, {0, 0}, {20, 20}, "Disabled").Add<Image>().SetEnabled(false);

  const CanvasList quads = Canvas::Collect();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(Bounds({quads[0]}).Size(), Screen::CanvasSize());
  // The window's scale of 2 applies to offset and size: 100 + 2 * 20 = 140, and 20 becomes 40. The
  // mask grows from 50 to 100 likewise.
  EXPECT_EQ(Bounds({quads[1]}), Rect::Around({140, 0}, {40, 40}));
  EXPECT_EQ(quads[1].clip, Rect::Around({100, 0}, {100, 100}));
  EXPECT_EQ(quads[1].colors[0].a, 0.5f);
}

TEST_F(Drawing, SlicedImagesKeepTheirBordersWhenFilledAndShrinkThemWhenSmall) {
  auto& image = Box(canvas, {0, 0}, {200, 100}).Add<Image>(sprite::Painted("s", {80, 80}, {}, {20, 20, 20, 20}));
  ASSERT_EQ(Canvas::Collect().size(), 9u);
  // The first of the nine pieces is the upper left corner: a border of 20 out of 80 pixels is a
  // quarter of the texture.
  EXPECT_EQ(Canvas::Collect()[0].uv, (Rect{{0, 0.75f}, {0.25f, 1}}));

  image.fill = Image::Fill::FromLeft;
  image.fillAmount = 0.05f;
  // 0.05 of 200 is 10, so the picture ends at -100 + 10 = -90. That cuts the border of 20 in half,
  // and its texture is cut with it, from 0.25 to 0.125, not squeezed.
  EXPECT_NEAR(Bounds(Canvas::Collect()).max.x, -90, 1e-3);
  EXPECT_NEAR(Canvas::Collect()[0].uv.max.x, 0.125, 1e-3);

  image.fillAmount = 1;
  image.node().SetSize({200, 20});
  // Two borders of 20 need 40 but find only 20, so they shrink by half in both directions.
  EXPECT_EQ(Bounds({Canvas::Collect()[0]}).Size(), Vec2(10, 10));
}

TEST_F(Drawing, AButtonLooksPressedAndDimmedWithoutMoving) {
  Node& node = Box(canvas, {0, 0}, {100, 100});
  // With the pivot in a corner, shrinking about the pivot would shift the centre away from 50; the
  // pressed look must shrink about the middle.
  node.SetPivot({0, 0});
  node.Add<Image>();
  auto& button = node.Add<Button>();
  Hold({50, 50}, {50, 50}, 1);
  EXPECT_LT(Bounds(Canvas::Collect()).Size().x, 98);
  EXPECT_NEAR(Bounds(Canvas::Collect()).Centre().x, 50, 1e-3);
  EXPECT_EQ(node.LocalScale(), Vec3(1));

  Input::Cancel();
  // Gives the button time to grow back, as the width is compared exactly below.
  Wait(0.3);
  button.interactable = false;
  EXPECT_EQ(Bounds(Canvas::Collect()).Size().x, 100);
  EXPECT_LT(Canvas::Collect()[0].colors[0].r, 0.7f);
}

TEST_F(Drawing, ALongListEmitsOnlyTheRowsNearTheView) {
  // Emits nothing and only counts how often it is asked to, so skipped rows can be told from rows
  // drawn outside the clip.
  struct Counter : Graphic {
    explicit Counter(int& count) : emitted(count) {}
    void Emit(CanvasList&) const override { ++emitted; }
    int& emitted;
  };
  Node& view = Box(canvas, {0, 0}, {300, 300});
  view.Add<Mask>();
  Node& content = Box(view, {0, 0}, {300, 300});
  view.Add<ScrollView>().content = content;
  int emitted = 0;
  // The view spans -150 to 150 and so shows just the rows at -100, 0 and 100. The upper bound of 9
  // leaves room for neighbours, yet is far below 2000. The counter sits one level below its row,
  // so whole branches are at stake.
  for (int i = -1000; i < 1000; ++i) Box(Box(content, {0, i * 100}, {300, 100}), {0, 0}, {9, 9}).Add<Counter>(emitted);
  Canvas::Collect();
  EXPECT_THAT(emitted, testing::AllOf(testing::Ge(3), testing::Le(9)));
}

TEST_F(Drawing, MarkupColoursLettersAndMalformedTagsShowAsText) {
  auto& text = Box(canvas, {0, 0}, {0, 0}).Add<Text>("a<color=#ff0000>ä</color>c", TextStyle{});
  EXPECT_EQ(text.Plain(), text.text);
  text.markup = true;
  EXPECT_EQ(text.Plain(), "aäc");
  const CanvasList quads = Canvas::Collect();
  // The "ä" is two bytes long but one letter, hence three quads.
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[1].colors[0], Color::Hex(0xff0000));
  EXPECT_EQ(quads[2].colors[0], kWhite);

  // Covers a tag without an end, one without digits, wrong digits, a sign that a number parser
  // might accept, a closing tag without an opening one, and a lone bracket.
  for (const char* malformed :
       {"<color=#ff00", "<color=#>x", "<color=#gg0000>x", "<color=#-f0000>", "x</color>", "<"}) {
    text.text = malformed;
    EXPECT_EQ(text.Plain(), malformed);
  }
  // Neither byte is valid UTF-8 here: the first never occurs in it, and the second announces
  // another that does not follow.
  text.text = "\xff\xc3";
  EXPECT_FALSE(Canvas::Collect().empty());
}

TEST_F(Drawing, TextIsCentredOnItsCapitalsWithAllOutlinesBelowTheFills) {
  auto& text = Box(canvas, {0, 0}, {300, 200}).Add<Text>("HH", TextStyle{.size = 80, .outline = 0.1f});
  const CanvasList quads = Canvas::Collect();
  // Two letters with an outline and a fill each. Both outlines come first, so the outline of one
  // letter cannot cover the fill of its neighbour.
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[1].colors[0], kBlack);
  EXPECT_EQ(quads[2].colors[0], kWhite);
  EXPECT_LT(glm::length(Bounds(quads).Centre()), 3);

  text.text = "H";
  EXPECT_EQ(Canvas::Collect().size(), 2u);
}

TEST_F(Drawing, TextShrinksNoFurtherThanReadsAndThenBreaksIntoLines) {
  auto& text = Box(canvas, {0, 0}, {0, 0}).Add<Text>("Disponível em breve", TextStyle{.size = 44});
  text.minScale = 0.25f;
  const float width = text.PreferredWidth();
  text.node().SetSize({width * 0.3f, 30});
  EXPECT_TRUE(text.Overflows()) << "one line high, it may not shrink to a quarter";
  // The scale alone would allow 44 * 0.25 = 11, but shrinking stops at the legible size, even if
  // the text then overflows.
  EXPECT_FLOAT_EQ(text.ShownSize(), Text::kLegibleSize);

  text.node().SetSize({width * 0.3f, 120});
  EXPECT_FALSE(text.Overflows());
  EXPECT_GE(text.ShownSize(), Text::kLegibleSize);
  EXPECT_LT(Bounds(Canvas::Collect()).Size().x, width * 0.3f + 1);

  text.style.size = 18;
  EXPECT_FLOAT_EQ(text.ShownSize(), 18) << "a small style keeps its own size";
}

TEST_F(Drawing, TextWrapsAndShrinksIntoItsRectangle) {
  auto& text = Box(canvas, {0, 0}, {0, 0}).Add<Text>("word word word word", TextStyle{.size = 40});
  const float width = text.PreferredWidth();
  text.node().SetSize({width * 0.6f, 200});
  EXPECT_FALSE(text.Overflows());
  EXPECT_NEAR(Bounds(Canvas::Collect()).Size().x, width * 0.6f, 12);
  // A minimum scale of 1 forbids shrinking, so the text that just fitted no longer does.
  text.minScale = 1;
  EXPECT_TRUE(text.Overflows());

  text.wrap = true;
  EXPECT_FALSE(text.Overflows());
  // Two lines: the full size for the first and one line spacing for the second.
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 40 * (1 + text.lineSpacing));
  text.node().SetSize({width * 0.6f, 70});
  EXPECT_TRUE(text.Overflows());
  text.minScale = 0.5f;
  EXPECT_FALSE(text.Overflows());

  // One word without a space must be broken between its letters, and none of the 60 may get lost.
  text.text = std::string(60, 'W');
  text.node().SetSize({200, 600});
  EXPECT_FALSE(text.Overflows());
  EXPECT_EQ(Canvas::Collect().size(), 60u);
}

TEST_F(Drawing, LinesAreEvenedOutAndNumberedParagraphsHang) {
  using Widths = std::vector<float>;
  const auto widths = [](std::string_view text, bool balanced) {
    std::vector<Letter> letters = ReadLetters(text, false);
    // With an advance of 1 a width is simply a number of characters, spaces included, and a line
    // holds 11.
    for (Letter& letter : letters) letter.advance = 1;
    const TextLines block = balanced ? TextLines::Balanced(letters, 11) : TextLines(letters, 11);
    Widths all;
    for (const auto& line : block.lines) all.push_back(line.width);
    return all;
  };
  EXPECT_EQ(widths("aa bb cc dd ee", false), (Widths{11, 2}));
  // Greedy breaking fills the first line to 11 and leaves 2; balancing moves "cc" down, so the
  // lines are 8 and 5 wide. There are still two lines.
  EXPECT_EQ(widths("aa bb cc dd ee", true), (Widths{8, 5}));
  EXPECT_EQ(widths("aaaaaaaaa bb", true), (Widths{9, 2}));
  // "1. " is a list number 3 wide, so the lines that follow are indented by 3 and measure 3 + 4.
  // "1.5 " is no list number, so its second line starts at the edge and is 4 wide.
  EXPECT_EQ(widths("1. aaaa bbbb cccc\n1.5 aaaa bbbb", false), (Widths{7, 3 + 4, 3 + 4, 8, 4}));
}

TEST_F(Drawing, ATrailStaysBehindDiesOutAndDrawsNoGameRandomness) {
  Random::Seed(7);
  const float expected = Random::Value();
  // Seeding again makes 'expected' the next value due. Had the particles drawn from the same
  // generator, the last check would get a later one.
  Random::Seed(7);
  Node& node = Box(canvas, {-200, 0}, {0, 0});
  node.Add<Particles>(Particles::Settings{.burst = 5, .speed = {0, 0}, .trail = true});
  Frames(2);
  node.SetAnchoredPosition({200, 0});
  EXPECT_EQ(Canvas::Collect().size(), 5u);
  // The five particles stay where they were born although their node has moved on to 200.
  EXPECT_NEAR(Bounds(Canvas::Collect()).Centre().x, -200, 0.1);
  Wait(1);
  EXPECT_TRUE(Canvas::Collect().empty());
  EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace pellora
