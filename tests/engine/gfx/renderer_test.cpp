/*
 * Draws small scenes and canvases off screen and checks single pixels, draw-call counts and
 * numbers of paintings. Each test places its nodes first, then calls Draw or Capture, and reads
 * DrawCalls or LastMissing straight afterwards, since the tests take those to describe the latest
 * frame. The later tests hold a sprite's paint function on a promise, so that a frame can be drawn
 * while a picture is known to be unfinished. Those waits have a time limit, and results that
 * painting threads write are read only once the painting has ended.
 */
#include <array>
#include <atomic>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/gfx/camera.h"
#include "engine/gfx/canvas_pass.h"
#include "engine/gfx/display.h"
#include "engine/gfx/mesh_builder.h"
#include "engine/gfx/paint_queue.h"
#include "engine/ui/canvas.h"
#include "support/drawing_test.h"
#include "support/pixels.h"

namespace pellora {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

class RendererTest : public DrawingTest {
 protected:
  static Node& Place(const Mesh& mesh, const Material& material, Vec3 position) {
    Node& node = Scene::Create("Thing");
    node.SetPosition(position);
    node.Add<MeshRenderer>(mesh, material);
    return node;
  }

  // Finds the pixel through the main camera as it stands now, so the camera must not move between
  // the capture and this call. WorldToScreen counts rows from the bottom and a bitmap counts them
  // from the top: in a picture 640 high, screen row 0 is bitmap row 639.
  static Color Seen(const Bitmap& picture, Vec3 point) {
    const glm::ivec2 pixel = Camera::Main()->WorldToScreen(point);
    return PixelAt(picture, pixel.x, picture.height - 1 - pixel.y);
  }
};

TEST_F(RendererTest, DrawsMeshesTheirShadowsAndAClippedCanvas) {
  Scene::Create("Sun").Add<Lighting>().direction = {1, 0, 1};
  Place(MeshBuilder().Quad({20, 20}).Build(), {.gloss = 0}, {0, 0, 6});
  Place(MeshBuilder().Box(Vec3(0.6f)).Build(), {.picture = Plain(kRed, 16), .glow = 1}, {0, 0, 5});
  Node& mask = canvas.AddChild("Mask");
  // At half a pixel a unit, the mask spans columns 155 to 205 and rows 25 to 75 from the top. The
  // turned image reaches well past it on every side, so only clipping can keep blue out of column
  // 207.
  mask.SetAnchoredPosition({0, 540});
  mask.SetSize({100, 100});
  mask.Add<Mask>();
  Node& image = mask.AddChild("Image");
  image.SetSize({400, 400});
  image.SetLocalRotation(FromEuler({0, 0, 30}));
  image.Add<Image>(Plain(kBlue, 16));

  const Bitmap picture = offscreen.Capture();
  EXPECT_THAT(Seen(picture, {0, 0, 5}), IsAbout(kRed));
  // Sunlight moves one unit in x for each unit in z, so the box at z = 5 throws its shadow around
  // x = 1 on the wall at z = 6. Its corners put the edges at -0.3 + 0.7 = 0.4 and 0.3 + 1.3 = 1.6.
  // The point at x = -1 is lit and serves as the measure, so no absolute brightness is assumed.
  EXPECT_LT(Seen(picture, {1, 0, 6}).r, Seen(picture, {-1, 0, 6}).r * 0.7f);
  EXPECT_THAT(PixelAt(picture, 203, 27), IsAbout(kBlue));
  EXPECT_THAT(PixelAt(picture, 207, 27), IsAbout(PixelAt(picture, 350, 27)));
}

TEST_F(RendererTest, ACasterThrowsTheShadowAndIsNotSeen) {
  Scene::Create("Sun").Add<Lighting>().direction = {1, 0, 1};
  Place(MeshBuilder().Quad({20, 20}).Build(), {.gloss = 0}, {0, 0, 6});
  Node& small = Place(MeshBuilder().Box(Vec3(0.2f)).Build(), {.picture = Plain(kRed, 16), .glow = 1}, {0, 0, 5});
  small.Get<MeshRenderer>()->caster = MeshBuilder().Box(Vec3(0.6f)).Build();

  const Bitmap picture = offscreen.Capture();
  EXPECT_THAT(Seen(picture, {0, 0, 5}), IsAbout(kRed));
  // This point lies inside the caster, which reaches x = 0.3, but outside the drawn box, which
  // ends at 0.1. Red here would mean that the caster itself had been drawn. The shadow of the
  // small box would end at x = 0.1 + 1.1 = 1.2, just short of the point checked next.
  EXPECT_THAT(Seen(picture, {0.25f, 0, 5}), testing::Not(IsAbout(kRed)));
  // Only the caster reaches this far in the sun's way.
  EXPECT_LT(Seen(picture, {1.25f, 0, 6}).r, Seen(picture, {-1, 0, 6}).r * 0.7f);
}

TEST_F(RendererTest, ATopsideStandsInForItsMeshOnlyWhereTheEyeIsAboveTheBase) {
  const Mesh red = MeshBuilder().Box(Vec3(0.6f), {.color = kRed}).Build();
  const Mesh blue = MeshBuilder().Box(Vec3(0.6f), {.color = kBlue}).Build();
  Node& thing = Place(red, {.glow = 1}, {0, 0, 5});
  thing.Get<MeshRenderer>()->topside = blue;
  // Turned a quarter either way, the object's up points at the eye or away from it.
  for (const float turn : {-90.0f, 90.0f}) {
    thing.SetRotation(FromEuler({turn, 0, 0}));
    // The camera looks along +z, so an up vector with a negative z points back at the eye.
    // Deriving the expectation from the rotation keeps the test independent of which way a
    // positive angle turns.
    const bool upFacesEye = (thing.Rotation() * Vec3(0, 1, 0)).z < 0;
    EXPECT_THAT(Seen(offscreen.Capture(), {0, 0, 5}), IsAbout(upFacesEye ? kBlue : kRed)) << turn;
  }
}

TEST_F(RendererTest, ACastersTopsideThrowsTheShadowOnlyWhereTheSunIsAboveTheBase) {
  const Vec3 way{1, 0, 1};
  Scene::Create("Sun").Add<Lighting>().direction = way;
  Place(MeshBuilder().Quad({20, 20}).Build(), {.gloss = 0}, {0, 0, 6});
  Node& thing = Place(MeshBuilder().Box(Vec3(0.2f)).Build(), {.picture = Plain(kRed, 16), .glow = 1}, {0, 0, 5});
  MeshRenderer& renderer = *thing.Get<MeshRenderer>();
  renderer.caster = MeshBuilder().Box(Vec3(0.6f)).Build();
  renderer.casterTopside = MeshBuilder().Box(Vec3(0.2f)).Build();
  for (const float turn : {-90.0f, 90.0f}) {
    thing.SetRotation(FromEuler({0, 0, turn}));
    // The sun's direction is the way its light travels, so a negative dot product means that up
    // points against the light, towards the sun. The small topside then throws the shadow, which
    // ends at x = 1.2 and leaves 1.25 lit. Otherwise the whole caster's shadow reaches 1.6 and
    // covers it.
    const bool upFacesSun = glm::dot(thing.Rotation() * Vec3(0, 1, 0), way) < 0;
    const Bitmap picture = offscreen.Capture();
    // Only the whole caster reaches this far in the sun's way.
    EXPECT_EQ(Seen(picture, {1.25f, 0, 6}).r < Seen(picture, {-1, 0, 6}).r * 0.7f, !upFacesSun) << turn;
  }
}

TEST_F(RendererTest, AFrameKeepsTheShadowsOfTheLastUntilACasterMoves) {
  Scene::Create("Sun").Add<Lighting>().direction = {1, 0, 1};
  Place(MeshBuilder().Quad({20, 20}).Build(), {.gloss = 0}, {0, 0, 6});
  // The floor comes after the box, which only the depth test keeps in front.
  Node& box = Place(MeshBuilder().Box(Vec3(0.6f)).Build(), {.picture = Plain(kRed, 16), .glow = 1}, {0, 0, 5});
  const auto shaded = [](const Bitmap& picture, Vec3 point) {
    return Seen(picture, point).r < 0.7f * Seen(picture, {-1.5f, 0, 6}).r;
  };

  const Bitmap first = offscreen.Capture();
  const int calls = offscreen.DrawCalls();
  const Bitmap kept = offscreen.Capture();
  // Nothing moved, so the second frame reuses the shadows and saves the calls that drew them. The
  // pictures are compared exactly below, because reuse must not change a single pixel.
  EXPECT_LT(offscreen.DrawCalls(), calls);
  for (const Bitmap* picture : {&first, &kept}) {
    EXPECT_THAT(Seen(*picture, {0, 0, 5}), IsAbout(kRed));
    EXPECT_TRUE(shaded(*picture, {1, 0, 6}));
  }
  EXPECT_TRUE(kept.pixels == first.pixels);

  box.SetPosition({0, 2.5f, 5});
  const Bitmap moved = offscreen.Capture();
  // Moving the caster costs the full number of calls again. The shadow must also leave its old
  // place and turn up 2.5 units higher, which a stale or merely added shadow would fail.
  EXPECT_EQ(offscreen.DrawCalls(), calls);
  EXPECT_FALSE(shaded(moved, {1, 0, 6}));
  EXPECT_TRUE(shaded(moved, {1, 2.5f, 6}));
}

TEST_F(RendererTest, AShadowThatWasStillForLongFollowsItsCasterWhenItMovesOrGoes) {
  Scene::Create("Sun").Add<Lighting>().direction = {1, 0, 1};
  Place(MeshBuilder().Quad({20, 20}).Build(), {.gloss = 0}, {0, 0, 6});
  Node& box = Place(MeshBuilder().Box(Vec3(0.6f)).Build(), {.glow = 1}, {0, 0, 5});
  Node& other = Place(MeshBuilder().Box(Vec3(0.6f)).Build(), {.glow = 1}, {-2, 0, 5});
  // Each call captures a frame of its own, so every check also advances the renderer by one frame.
  // The reference point at (-1.5, 1.5) lies clear of the shadows of both boxes wherever the test
  // puts them.
  const auto shaded = [this](Vec3 point) {
    const Bitmap picture = offscreen.Capture();
    return Seen(picture, point).r < 0.7f * Seen(picture, {-1.5f, 1.5f, 6}).r;
  };
  for (int frame = 0; frame < 40; ++frame) offscreen.Capture();
  EXPECT_TRUE(shaded({1, 0, 6}));

  box.SetPosition({0, 2.5f, 5});
  EXPECT_FALSE(shaded({1, 0, 6}));
  EXPECT_TRUE(shaded({1, 2.5f, 6}));
  // The moved box has to count as still once more before the other one goes. Hiding the other must
  // then remove only its own shadow, around x = -2 + 1 = -1, and leave the box's in place.
  for (int frame = 0; frame < 40; ++frame) offscreen.Capture();
  EXPECT_TRUE(shaded({-1, 0, 6}));
  other.SetActive(false);
  EXPECT_FALSE(shaded({-1, 0, 6}));
  EXPECT_TRUE(shaded({1, 2.5f, 6}));
}

/// 720 by 200 units: opaque white in its upper 120 units, half-transparent blue below.
Sprite Bar() {
  const auto paint = [](Painter& painter) {
    painter.Shade([](Vec2 point) { return point.y < 120 ? kWhite : Color{0, 0, 1, 0.5f}; });
  };
  return std::make_shared<const SpriteData>(SpriteData{.size = {720, 200}, .paint = paint});
}

TEST_F(RendererTest, TheCanvasCoversTheScreenWhereItIsOpaqueAndSomeDistanceFromWhatShows) {
  const auto quad = [](float left, float right) {
    // Corners run from the lower left to the upper left, upper right and lower right, and the
    // colours follow the same order. The cases below change single entries by index, so they
    // depend on it.
    return CanvasQuad{.corners = {{{left, 440}, {left, 640}, {right, 640}, {right, 440}}},
                      .colors = {kWhite, kWhite, kWhite, kWhite},
                      .sprite = Bar()};
  };
  // The copies are made from left to right before any of them is changed, so each case differs
  // from the plain quad in one respect only.
  CanvasQuad tinted = quad(-360, 360), additive = tinted, turned = tinted, clipped = tinted, lowerPart = tinted;
  tinted.colors[2].a = 0.9f;
  additive.mode = CanvasQuad::Mode::Additive;
  turned.corners[1].x += 1;
  clipped.clip = {{-100, -1e5f}, {100, 1e5f}};
  // The opaque part takes up the first 120 / 200 = 0.6 of the picture's height. Starting at 0.7
  // leaves only half-transparent rows to show, so nothing may count as covered.
  lowerPart.uv.min.y = 0.7f;
  // At half a pixel a unit, the opaque rows reach from y = 580 to the top, 640.
  const std::vector<std::pair<CanvasQuad, std::vector<glm::ivec4>>> cases{
      {quad(-360, 360), {{0, 582, 360, 638}}},
      {quad(-100, 100), {{131, 582, 229, 638}}},
      {clipped, {{131, 582, 229, 638}}},
      {tinted, {}},
      {additive, {}},
      {turned, {}},
      {lowerPart, {}},
  };
  // Each rectangle is left, bottom, right, top in pixels, with rows counted from the bottom. The
  // narrow quad spans columns 130 to 230, yet only 131 to 229 count, and rows 580 to 640 shrink to
  // 582 to 638: the covered area stays inside what is opaque, as a pixel wrongly left out of the
  // scene would show.
  for (const auto& [shown, covered] : cases) {
    CanvasPass pass;
    pass.Prepare({shown}, true);
    EXPECT_EQ(pass.Covered(), covered) << shown.corners[0].x << ", " << shown.colors[2].a;
  }
}

TEST_F(RendererTest, TheSceneShowsThroughTheCanvasRightUpToWhereItIsOpaque) {
  Node& backdrop = Place(MeshBuilder().Quad({40, 40}).Build(), {.color = kRed, .glow = 1}, {0, 0, 6});
  Node& bar = canvas.AddChild("Bar");
  bar.SetAnchoredPosition({0, 540});
  bar.SetSize({720, 200});
  bar.Add<Image>(Bar());
  offscreen.Capture();
  offscreen.Draw();
  // Rows that the canvas covers keep what they held, so the scene changes to show where it is drawn anew.
  backdrop.Get<MeshRenderer>()->material.color = Color{0, 1, 0};
  offscreen.Draw();

  const Bitmap picture = offscreen.Drawn();
  // The bar fills rows 0 to 99 from the top and is opaque down to row 59. Both edges of the screen
  // and its middle are checked, since a covered area that is too wide would leave old red at the
  // sides.
  for (const int x : {0, 180, 359}) {
    EXPECT_THAT(PixelAt(picture, x, 30), IsAbout(kWhite));
    // Just below the opaque rows, half of what the scene shows.
    EXPECT_THAT(PixelAt(picture, x, 61), IsAbout({0, 0.5f, 0.5f})) << x;
    EXPECT_THAT(PixelAt(picture, x, 99), IsAbout({0, 0.5f, 0.5f})) << x;
    EXPECT_THAT(PixelAt(picture, x, 101), IsAbout({0, 1, 0})) << x;
  }
}

TEST_F(RendererTest, MorePiecesWithOtherPicturesTakeNoMoreDrawCalls) {
  const Mesh coin = MeshBuilder().Cylinder(0.4f, 0.16f).Build();
  Place(coin, {}, {0, 0, 5});
  offscreen.Draw();
  const int calls = offscreen.DrawCalls();
  // Each coin shares the mesh but has a picture made for it alone, so a draw call for each picture
  // would raise the count by up to 40.
  for (int i = 0; i < 40; ++i) Place(coin, {.picture = Plain(kRed, 256)}, {0, i * 0.1f, 5});
  offscreen.Draw();
  EXPECT_EQ(offscreen.DrawCalls(), calls);
}

TEST_F(RendererTest, AFullAtlasDropsOldPicturesAndKeepsThoseInUse) {
  const Mesh quad = MeshBuilder().Quad({1, 1}).Build();
  Node& changing = Place(quad, {.glow = 1}, {0, 1, 5});
  // Holding every sprite here keeps them all alive, so a picture that has to be painted again was
  // dropped by the atlas and not because its sprite had gone. It also lets the first one be shown
  // again at the end.
  std::vector<Sprite> passing{Plain(kBlue, 480)};
  changing.Get<MeshRenderer>()->material.picture = passing.back();
  // It is far enough away to be drawn from a mipmap.
  Place(quad, {.picture = Plain(kRed, 200), .glow = 1}, {0, -2, 15});
  // The second keeps the shadows of the first, as do those below.
  offscreen.Draw();
  offscreen.Draw();
  const int calls = offscreen.DrawCalls();

  constexpr int kMoreThanFit = 24;
  for (int i = 0; i < kMoreThanFit; ++i) {
    changing.Get<MeshRenderer>()->material.picture = passing.emplace_back(Plain(kBlue, 480));
    offscreen.Draw();
    ASSERT_EQ(offscreen.DrawCalls(), calls);
  }
  // The two pictures from before the loop and one for each of its 24 rounds make 26. The red
  // picture was in use throughout, so painting it a second time would show as a 27th. Resetting
  // the counter lets the next check see only the first blue picture being painted anew.
  EXPECT_EQ(paintings.exchange(0), kMoreThanFit + 2);

  changing.Get<MeshRenderer>()->material.picture = passing.front();
  const Bitmap picture = offscreen.Capture();
  EXPECT_EQ(paintings, 1);
  EXPECT_THAT(Seen(picture, {0, 1, 5}), IsAbout(kBlue));
  EXPECT_THAT(Seen(picture, {0, -2, 15}), IsAbout(kRed));
}

TEST_F(RendererTest, AFrameGoesOnWithoutAPictureStillBeingPaintedAndACaptureWaitsForIt) {
  std::promise<void> release;
  const auto painted = release.get_future().share();
  const auto paint = [painted](Painter& painter) {
    // Bounded, so that a frame that waits for it fails the test rather than hanging it.
    painted.wait_for(std::chrono::seconds(10));
    painter.Shade([](Vec2) { return kBlue; });
  };
  Node& plain = canvas.AddChild("Plain");
  plain.SetPosition({0, 300, 0});
  plain.SetSize({100, 100});
  plain.Add<Image>(Plain(kRed, 16));
  offscreen.Capture();
  const int withoutIt = offscreen.DrawCalls();

  // Drawn below the other, and large enough for a texture of its own, and so for a draw call of its own.
  Node& image = canvas.AddChild("Slow");
  image.SetSize({1440, 1440});
  image.Add<Image>(std::make_shared<const SpriteData>(SpriteData{.size = Vec2(64), .paint = paint}));
  // At 1440 units the image is 720 pixels a side and covers the whole screen. It has to lie
  // beneath the red one, or the last check would find blue at row 170, where 300 units up is 150
  // pixels above the middle row, 320.
  image.SetSiblingIndex(0);
  offscreen.Draw();
  EXPECT_EQ(offscreen.DrawCalls(), withoutIt);
  release.set_value();
  const Bitmap picture = offscreen.Capture();
  EXPECT_EQ(offscreen.DrawCalls(), withoutIt + 1);
  EXPECT_THAT(PixelAt(picture, 180, 500), IsAbout(kBlue));
  EXPECT_THAT(PixelAt(picture, 180, 320 - 150), IsAbout(kRed));
}

TEST_F(RendererTest, APaintedSizeStandsInForAnotherAndAWarmedPictureShowsInItsFirstFrame) {
  std::promise<void> release;
  const auto painted = release.get_future().share();
  std::atomic<int> started = 0;
  const auto paint = [painted, &started](Painter& painter) {
    // Only the first painting, for the small size, passes at once. Later ones wait for the
    // release, so the frame after the image grows has nothing but the small painting to show.
    if (started++ > 0) painted.wait_for(std::chrono::seconds(10));
    painter.Shade([](Vec2) { return kBlue; });
  };
  Node& image = canvas.AddChild("Growing");
  image.SetSize({40, 40});
  image.Add<Image>(std::make_shared<const SpriteData>(SpriteData{.size = Vec2(16), .paint = paint}));
  offscreen.Capture();
  image.SetSize({300, 300});
  offscreen.Draw();
  EXPECT_EQ(CanvasPass::LastMissing(), 0) << "the small painting stands in for the large one";
  release.set_value();

  const Sprite warmed = Plain(kRed, 16);
  CanvasPass::Warm({{.sprite = warmed, .detail = Vec2(100)}});
  offscreen.Draw();
  // Gives the painter up to five seconds. The growing image has a paint function of its own that
  // leaves this counter alone, so the one painting counted is the warmed picture's.
  for (int wait = 0; wait < 1000 && paintings == 0; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(paintings, 1);
  offscreen.Draw();
  Node& later = canvas.AddChild("Later");
  later.SetSize({100, 100});
  later.Add<Image>(warmed);
  offscreen.Draw();
  EXPECT_EQ(CanvasPass::LastMissing(), 0);
  EXPECT_EQ(paintings, 1);
}

TEST_F(RendererTest, AHurriedPictureIsPaintedBeforeThoseForLaterAndFoundByTheNextFrame) {
  std::array<std::promise<void>, 2> releases;
  std::mutex lock;
  std::string order;
  std::atomic<int> waiting = 0;
  const auto sprite = [&](char name, std::promise<void>* release = nullptr) {
    std::optional<std::shared_future<void>> painted;
    // A promise gives out its future only once, so each release can serve a single sprite.
    if (release) painted = release->get_future().share();
    const auto paint = [&, painted, name](Painter& painter) {
      // Bounded, so that a fault fails the test rather than hanging it.
      if (painted) {
        ++waiting;
        painted->wait_for(std::chrono::seconds(10));
      }
      // Two painters may append at the same time, and the letter is added after the wait, so the
      // string records the order in which paintings went ahead rather than the order in which they
      // were taken up.
      const std::scoped_lock hold(lock);
      order += name;
      painter.Shade([](Vec2) { return kBlue; });
    };
    return std::make_shared<const SpriteData>(SpriteData{.size = Vec2(16), .paint = paint});
  };
  const auto quad = [](const Sprite& picture) { return CanvasQuad{.sprite = picture, .detail = Vec2(100)}; };
  // Both painters wait on the first two, so the others queue up behind them; then one painter goes on alone.
  const Sprite later = sprite('L');
  const Sprite hurried = sprite('H');
  // L is queued ahead of H on purpose: without the hurry below, the freed painter would take them
  // in that order and give 1LH2.
  CanvasPass::Warm({quad(sprite('1', &releases[0])), quad(sprite('2', &releases[1])), quad(later), quad(hurried)});
  offscreen.Draw();
  for (int wait = 0; wait < 1000 && waiting < 2; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(CanvasPass::Hurry({quad(hurried)}));
  releases[0].set_value();
  // Asks again until both are painted, while the second painter is still held. That makes 2 the
  // last letter for certain.
  for (int wait = 0; wait < 1000 && !CanvasPass::Hurry({quad(hurried), quad(later)}); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  releases[1].set_value();
  // Once the queue is idle no painter touches the string any more, so it can be read without the
  // lock.
  ASSERT_TRUE(PaintQueue::Idle(PaintQueue::Clock::now() + std::chrono::seconds(10)));
  EXPECT_EQ(order, "1HL2");

  Node& image = canvas.AddChild("Hurried");
  image.SetSize({100, 100});
  image.Add<Image>(hurried);
  offscreen.Draw();
  EXPECT_EQ(CanvasPass::LastMissing(), 0) << "the next frame finds it";
  EXPECT_EQ(order.size(), 4U) << "nothing is painted twice";
}

}  // namespace
}  // namespace pellora
