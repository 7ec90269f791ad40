/*
 * Shows a launch image over the game and later fades it out. Showing picks the image by the
 * screen's shape, fetches its bytes from the assets or the web, and stretches it over a canvas
 * that survives scene changes. One splash is registered at a time, and hiding it frees that place
 * before the fade begins.
 */
#include "board/static_splash.h"

#include <algorithm>
#include <chrono>
#include <future>

#include "backend/http_helper.h"
#include "engine/core/assets.h"
#include "engine/core/run_local.h"
#include "engine/core/screen.h"
#include "engine/core/workers.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/logger.h"

namespace pellora::KV {
namespace {

struct LaunchImage {
  const char* name;
  float width;
  float height;
};

constexpr LaunchImage kImages[] = {{"Default", 320, 480},
                                   {"Default@2x", 640, 960},
                                   {"Default-568h@2x", 640, 1136},
                                   {"Default-667h@2x", 750, 1334},
                                   {"Default-Landscape", 1024, 768},
                                   {"Default-Landscape@2x", 2048, 1536},
                                   {"Default-Landscape@3x", 2048, 1152},
                                   {"Default-Landscape@4x", 2436, 1125},
                                   {"Default-Portrait", 768, 1024},
                                   {"Default-Portrait@2x", 1536, 2048},
                                   {"Default-Portrait@3x", 1152, 2048}};
/// By how much an image's ratio of width to height may differ from the screen's.
constexpr float kRatioTolerance = 0.05f;
/// Pixels.
constexpr int kMaxImageSide = 4096;
/// Above every other canvas.
constexpr int kCanvasOrder = 99;
/// Seconds.
constexpr float kFadeTime = 0.3f;
// The calling thread waits this long at most, so a slow server delays the launch by three seconds
// and no more.
constexpr std::chrono::seconds kDownloadLimit{3};

RunLocal<Ref<StaticSplash>> sSplash;

/// Empty when it cannot be had in time.
std::string Fetch(const std::string& file) {
  if (file.find("://") == std::string::npos) return assets::Read(file).value_or("");
  // Shared between this call and the worker, so that a download which outlasts the wait still has
  // a live task to finish in.
  const auto download = std::make_shared<std::packaged_task<std::string()>>([=] { return HttpHelper::Download(file); });
  auto bytes = download->get_future();
  Workers::Post([download] { (*download)(); });
  try {
    // `get` throws again here what the download threw on the worker, and the catch below turns it
    // into an empty result.
    return bytes.wait_for(kDownloadLimit) == std::future_status::ready ? bytes.get() : "";
  } catch (const std::exception& failure) {
    Logger::Error(failure.what());
    return {};
  }
}

}  // namespace

// Of the images with nearly the screen's shape, the one closest in width wins. For 1080 x 1920
// those are 640, 750 and 1152 wide, and 1152 is only 72 off, so "Default-Portrait@3x" is chosen.
std::string StaticSplash::ChooseImage(Vec2 screen) {
  const LaunchImage* best = nullptr;
  for (const LaunchImage& image : kImages) {
    if (std::abs(image.width / image.height - screen.x / screen.y) > kRatioTolerance) continue;
    if (!best || std::abs(image.width - screen.x) < std::abs(best->width - screen.x)) best = &image;
  }
  // For 1080 x 2400 the ratio is 0.45 and no image comes within the tolerance, so the orientation
  // alone decides. A square screen counts as portrait.
  return best ? best->name : screen.x > screen.y ? "Default-Landscape" : "Default-Portrait";
}

void StaticSplash::Show(const std::string& splashPath) {
  if (*sSplash) return Logger::Error("仅能存在一个静态Splash!");
  Node& root = Scene::Create("__StaticSplash__");
  root.KeepAcrossScenes();
  root.Add<Canvas>().order = kCanvasOrder;
  // What `Hide` fades; it must be there before then.
  root.Add<CanvasGroup>();
  *sSplash = root.Add<StaticSplash>();
  (*sSplash)->Cover(Fetch(splashPath + "/" + ChooseImage(Screen::Size()) + ".png"));
}

void StaticSplash::Cover(const std::string& imageBytes) {
  Node& quad = node().AddChild("__splashQuad");
  Image& image = quad.Add<Image>();
  const Vec2 screen = Screen::CanvasSize();
  quad.SetSize(screen);
  // If the bytes cannot be decoded, the quad keeps the canvas size and gets no sprite.
  if (auto bitmap = Bitmap::Decode(imageBytes, kMaxImageSide)) {
    const Vec2 size(bitmap->width, bitmap->height);
    // The larger factor fills the screen and lets the rest hang over: 768 x 1024 on a 1080 x 1920
    // canvas grows by 1.875 to 1440 x 1920.
    quad.SetSize(size * std::max(screen.x / size.x, screen.y / size.y));
    image.sprite = sprite::FromBitmap(std::move(*bitmap));
  }
}

void StaticSplash::Hide(float delayTime) {
  // Emptied at once, so a second call during the fade reports an error instead of starting another
  // one.
  const Ref<StaticSplash> splash = std::exchange(*sSplash, nullptr);
  if (!splash) return Logger::Error("需要先调用StaticSplash.Show");
  Node& root = splash->node();
  tween::Fade(*root.Get<CanvasGroup>(), 0, kFadeTime).Delay(delayTime).With(Ease::Linear).OnComplete(root, [&root] {
    root.Destroy();
  });
}

}  // namespace pellora::KV
