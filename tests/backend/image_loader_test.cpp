/*
 * Checks the loading of remote pictures end to end against a scripted host. A test asks
 * ImageLoader for a URL, steps frames until the callback has run, and judges the outcome by the
 * width delivered, the requests the host counted and the files left in the cache directory. The
 * fixture puts the loader into a scene of its own, and a test that relaunches adds it again before
 * use.
 */
#include "backend/image_loader.h"

#include "drive/scripted_host.h"
#include "engine/scene/node.h"
#include "foundation/putils.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace pellora {
namespace {

class RemoteImageTest : public EngineTest {
 protected:
  RemoteImageTest() { Scene::Create("Loader").Add<ImageLoader>(); }

  /// The width of the picture that arrives; 0 for a failure.
  int Load(const std::string& url) {
    // A result of -1 means that no callback ran within three frames, which differs from the 0 of a
    // failed load.
    int width = -1;
    ImageLoader::Instance()->LoadSprite(url, [&](Sprite sprite) { width = sprite ? sprite->size.x : 0; });
    Frames(3);
    return width;
  }

  static std::filesystem::path CacheFile(const std::string& url) {
    return ImageLoader::GetCacheDirectory() / (PUtils::MD5Encrypt(url) + ".png");
  }

  static constexpr char kPath[] = "/avatars/3.png";
  ScriptedHost host;
  const std::string avatar = host.Address() + kPath;
};

TEST_F(RemoteImageTest, DownloadsOnceUnlessTheCachedFileIsDamaged) {
  EXPECT_EQ(Load(avatar), 128);
  EXPECT_EQ(Load(avatar), 128);
  EXPECT_EQ(host.Count(kPath), 1);

  // Cut to 40 bytes, the file still exists but no longer holds the whole picture, so the third
  // load must go back to the host and the fourth is served from the renewed file.
  std::filesystem::resize_file(CacheFile(avatar), 40);
  EXPECT_EQ(Load(avatar), 128);
  EXPECT_EQ(Load(avatar), 128);
  EXPECT_EQ(host.Count(kPath), 2);
}

TEST_F(RemoteImageTest, RefusesAllButModestPicturesFromTheWeb) {
  ASSERT_EQ(Load(avatar), 128);
  constexpr int kTooWide = ImageLoader::kMaxSide + 1;
  host.Answer("/wide", Bitmap{kTooWide, 1, std::vector<uint8_t>(kTooWide * 4)}.EncodePng());
  host.Answer("/text", "no picture");
  // The file URL names a sound picture that the first load cached, so its refusal rests on the
  // scheme and not on the content.
  for (const std::string& url : {host.Address() + "/wide", host.Address() + "/text", host.Address() + "/missing",
                                 "file://" + CacheFile(avatar).string(), std::string()}) {
    EXPECT_EQ(Load(url), 0) << url;
    EXPECT_FALSE(std::filesystem::exists(CacheFile(url))) << url;
  }
}

TEST_F(RemoteImageTest, AnswersEveryLoadOfABurstButNoneOnceDestroyed) {
  settings.workers = Workers::Mode::Free;
  Relaunch();
  Scene::Create("Loader").Add<ImageLoader>();
  int answered = 0, arrived = 0;
  const auto count = [&](Sprite sprite) { ++answered, arrived += sprite != nullptr; };
  for (int i = 0; i < 9; ++i) ImageLoader::Instance()->LoadSprite(avatar, count);
  while (answered < 9) Frames(1);
  EXPECT_EQ(arrived, 9);

  ImageLoader::Instance()->LoadSprite(avatar, count);
  // The loader goes before a frame can deliver the tenth answer, so the count must stay at nine
  // even after the relaunch.
  ImageLoader::Instance()->node().DestroyNow();
  Frames(3);
  Relaunch();
  EXPECT_EQ(answered, 9);
}

}  // namespace
}  // namespace pellora
