#include <atomic>
#include <chrono>

#include "engine/gfx/canvas_pass.h"
#include "engine/gfx/paint_queue.h"
#include "engine/gfx/texture_store.h"
#include "engine/ui/canvas.h"
#include "support/drawing_test.h"
#include "support/pixels.h"

namespace pellora {
namespace {

constexpr Color kBlue{0, 0, 1};
/// Longer than a large picture is kept while nothing draws it.
constexpr double kLongIdle = 31;

class TextureStoreTest : public DrawingTest {
 protected:
  /// Large enough on the screen for a texture of its own.
  Sprite Large() { return Plain(kBlue, 1440); }

  static int Textures() { return TextureStore::InUse().textures; }

  /// A sprite of `side` units that counts its paintings apart from the others'.
  static Sprite Counted(std::atomic<int>& count, float side) {
    const auto paint = [&count](Painter& painter) {
      ++count;
      painter.Shade([](Vec2) { return kBlue; });
    };
    return std::make_shared<const SpriteData>(SpriteData{.size = Vec2(side), .paint = paint});
  }

  /// The same, painted ahead at `detail` units and left painted.
  Sprite PaintedAhead(std::atomic<int>& count, float side, float detail) {
    Sprite warmed = Counted(count, side);
    CanvasPass::Warm({{.sprite = warmed, .detail = Vec2(detail)}});
    offscreen.Draw();
    EXPECT_TRUE(PaintQueue::Idle(PaintQueue::Clock::now() + std::chrono::seconds(10)));
    offscreen.Draw();
    EXPECT_EQ(count, 1);
    return warmed;
  }

  /// The colour that the sprite, shown at last on a small image, is drawn in in the next frame.
  auto ColourShown(const char* name, const Sprite& sprite) {
    Node& shown = canvas.AddChild(name);
    shown.SetSize({128, 128});
    shown.Add<Image>(sprite);
    return PixelAt(offscreen.Capture(), 180, 320);
  }

  /// More pictures than an atlas of the first size holds, all on the screen.
  std::vector<Node*> Crowd() {
    std::vector<Node*> crowd;
    for (int i = 0; i < 30; ++i) {
      Node& node = *crowd.emplace_back(&canvas.AddChild("Crowd"));
      node.SetSize({800, 800});
      node.Add<Image>(mCrowdPictures.emplace_back(Plain(kBlue, 800)));
    }
    return crowd;
  }

  std::vector<Sprite> mCrowdPictures;
};

TEST_F(TextureStoreTest, ALargePictureThatNoLongerShowsIsGivenBackAndPaintedAgainWhenItShows) {
  offscreen.Capture();
  const int bare = Textures();
  Node& image = canvas.AddChild("Large");
  image.SetSize({1440, 1440});
  image.Add<Image>(Large());
  offscreen.Capture();
  ASSERT_EQ(Textures(), bare + 1);

  image.SetActive(false);
  offscreen.Draw();
  Wait(kLongIdle / 2);
  offscreen.Draw();
  EXPECT_EQ(Textures(), bare + 1) << "a dialog that opens again soon finds it";
  Wait(kLongIdle / 2);
  offscreen.Draw();
  EXPECT_EQ(Textures(), bare);

  image.SetActive(true);
  const Bitmap picture = offscreen.Capture();
  EXPECT_THAT(PixelAt(picture, 180, 320), IsAbout(kBlue));
  EXPECT_EQ(paintings, 2);
}

TEST_F(TextureStoreTest, LargePicturesThatNoLongerShowKeepAtMostFourMegabytesOfTextures) {
  offscreen.Capture();
  const int bare = Textures();
  std::vector<Node*> shown;
  for (int i = 0; i < 3; ++i) {
    Node& image = *shown.emplace_back(&canvas.AddChild("Large"));
    image.SetSize({1440, 1440});
    image.Add<Image>(Large());
  }
  offscreen.Capture();
  ASSERT_EQ(Textures(), bare + 3);
  for (Node* image : shown) image->SetActive(false);
  offscreen.Draw();
  offscreen.Draw();
  // Each is 720 pixels a side on this screen: two fit.
  EXPECT_EQ(Textures(), bare + 2);
}

TEST_F(TextureStoreTest, ALargePicturePaintedAheadIsKeptWhetherItShowsOrNot) {
  offscreen.Capture();
  const int bare = Textures();
  // Held, as a screen's recipes are for the whole run.
  const Sprite warmed = Large();
  CanvasPass::Warm({{.sprite = warmed, .detail = Vec2(1440)}});
  offscreen.Draw();
  ASSERT_TRUE(PaintQueue::Idle(PaintQueue::Clock::now() + std::chrono::seconds(10)));
  offscreen.Draw();
  ASSERT_EQ(Textures(), bare + 1);
  Wait(kLongIdle);
  offscreen.Draw();
  EXPECT_EQ(Textures(), bare + 1) << "kept for the screen that it was painted for";

  Node& image = canvas.AddChild("Large");
  image.SetSize({1440, 1440});
  image.Add<Image>(warmed);
  offscreen.Capture();
  image.SetActive(false);
  offscreen.Draw();
  Wait(kLongIdle);
  offscreen.Draw();
  EXPECT_EQ(Textures(), bare + 1) << "and kept after it showed, for the next opening";
  EXPECT_EQ(paintings, 1);
}

TEST_F(TextureStoreTest, ASmallPicturePaintedAheadOutlivesTheAtlasFillingUp) {
  std::atomic<int> warmedPaintings = 0;
  const Sprite warmed = PaintedAhead(warmedPaintings, 64, 128);

  // Each shares the atlas, and more of them pass through than it holds.
  Node& passing = canvas.AddChild("Passing");
  passing.SetSize({800, 800});
  auto& image = passing.Add<Image>();
  std::vector<Sprite> passed;
  for (int i = 0; i < 40; ++i) {
    image.sprite = passed.emplace_back(Plain(kBlue, 800));
    offscreen.Capture();
  }
  passing.SetActive(false);

  EXPECT_THAT(ColourShown("Warmed", warmed), IsAbout(kBlue));
  EXPECT_EQ(warmedPaintings, 1) << "still in the atlas, for the screen that it was painted for";
}

TEST_F(TextureStoreTest, APicturePaintedAheadOutlivesACrowdedScreenThatLeavesTheAtlasLittleRoom) {
  std::atomic<int> warmedPaintings = 0;
  const Sprite warmed = PaintedAhead(warmedPaintings, 500, 500);

  // A celebration's screen, whose pictures take nearly all of what a repacked atlas of the first size keeps...
  std::vector<Sprite> pictures;
  std::vector<Node*> crowd;
  for (int i = 0; i < 14; ++i) {
    const float side = i < 13 ? 800 : 620;
    Node& node = *crowd.emplace_back(&canvas.AddChild("Crowd"));
    node.SetSize(Vec2(side));
    node.Add<Image>(pictures.emplace_back(Plain(kBlue, side)));
  }
  // ...while a picture passes in each frame, until the atlas is full and packed anew.
  Node& passing = canvas.AddChild("Passing");
  passing.SetSize({800, 800});
  auto& image = passing.Add<Image>();
  for (int frame = 0; frame < 30; ++frame) {
    image.sprite = pictures.emplace_back(Plain(kBlue, 800));
    offscreen.Draw();
    ASSERT_TRUE(PaintQueue::Idle(PaintQueue::Clock::now() + std::chrono::seconds(10)));
    offscreen.Draw();
  }
  for (Node* node : crowd) node->SetActive(false);
  passing.SetActive(false);

  Node& menu = canvas.AddChild("Warmed");
  menu.SetSize(Vec2(500));
  menu.Add<Image>(warmed);
  offscreen.Draw();
  EXPECT_EQ(CanvasPass::LastMissing(), 0) << "whole in the first frame of the screen that it was painted for";
  EXPECT_EQ(warmedPaintings, 1);
}

TEST_F(TextureStoreTest, AnAtlasThatGrewForACrowdedScreenShrinksTenSecondsLaterHoweverFewTheDraws) {
  offscreen.Capture();
  const int side = TextureStore::InUse().atlasSide;
  const std::vector<Node*> crowd = Crowd();
  offscreen.Capture();
  ASSERT_GT(TextureStore::InUse().atlasSide, side);

  for (Node* node : crowd) node->SetActive(false);
  offscreen.Draw();
  // A game that draws seldom, as one in the background or the monkey does, still gives the memory back, on the run's
  // own clock.
  Wait(9);
  offscreen.Draw();
  EXPECT_GT(TextureStore::InUse().atlasSide, side) << "a crowded moment that comes back soon finds the room";
  Wait(1.5);
  offscreen.Draw();
  offscreen.Draw();
  EXPECT_EQ(TextureStore::InUse().atlasSide, side);
}

// What is painted for a dialog that waits to show is kept until it first shows, although the atlas shrinks meanwhile
// and more recent pictures than it fill what the smaller atlas keeps.
TEST_F(TextureStoreTest, APicturePaintedForAWaitingDialogOutlivesTheAtlasShrinking) {
  std::atomic<int> heldPaintings = 0;
  const Sprite held = Counted(heldPaintings, 64);
  offscreen.Capture();
  const int side = TextureStore::InUse().atlasSide;
  const std::vector<Node*> crowd = Crowd();
  offscreen.Capture();
  ASSERT_GT(TextureStore::InUse().atlasSide, side);
  CanvasPass::Hurry({{.sprite = held, .detail = Vec2(128)}});
  ASSERT_TRUE(PaintQueue::Idle(PaintQueue::Clock::now() + std::chrono::seconds(10)));
  offscreen.Draw();

  for (Node* node : crowd) node->SetActive(false);
  offscreen.Draw();
  Wait(10.5);
  offscreen.Draw();
  ASSERT_EQ(TextureStore::InUse().atlasSide, side);

  EXPECT_THAT(ColourShown("Held", held), IsAbout(kBlue));
  EXPECT_EQ(heldPaintings, 1) << "painted again when its dialog showed";
}

// A dialog held for its pictures waits for the white of its plain quads too: a store asked for none yet paints it first
// when the dialog shows, and the dialog's first frame went without its plain panels and bars.
TEST_F(TextureStoreTest, APlainQuadOfAWaitingDialogIsPaintedBeforeItShows) {
  offscreen.Capture();
  EXPECT_FALSE(CanvasPass::Hurry({{.detail = Vec2(64)}})) << "the white is not painted yet";
  ASSERT_TRUE(PaintQueue::Idle(PaintQueue::Clock::now() + std::chrono::seconds(10)));
  offscreen.Draw();
  EXPECT_TRUE(CanvasPass::Hurry({{.detail = Vec2(64)}}));
}

}  // namespace
}  // namespace pellora
