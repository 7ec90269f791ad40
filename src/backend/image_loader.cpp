#include "backend/image_loader.h"

#include <atomic>

#include "backend/http_helper.h"
#include "engine/core/workers.h"
#include "engine/engine.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "foundation/tools.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;

/// A long list of slow pictures must leave workers for the game's own requests.
constexpr int kMaxBusy = 2;

/// Shared by a routine and its worker. `picture` belongs to the worker until `done` is set.
struct Load {
  std::optional<Bitmap> picture;
  std::atomic<bool> done = false;
};

std::optional<Bitmap> ReadCached(const fs::path& file) {
  std::error_code ignored;
  const auto bytes = fs::exists(file, ignored) ? Tools::ReadByteToFile(file) : std::nullopt;
  return bytes ? Bitmap::Decode(*bytes, ImageLoader::kMaxSide) : std::nullopt;
}

void CacheFile(const fs::path& file, const Bitmap& picture) {
  // Two loads of one address would write the same file.
  static std::mutex writing;
  const std::string bytes = picture.EncodePng();
  const std::scoped_lock lock(writing);
  Tools::WriteByteToFile(bytes, file);
}

/// On a worker.
std::optional<Bitmap> Fetch(const std::string& url, const fs::path& file) {
  try {
    if (auto cached = ReadCached(file)) return cached;
    auto picture = Bitmap::Decode(HttpHelper::Download(url), ImageLoader::kMaxSide);
    if (picture) CacheFile(file, *picture);
    return picture;
  } catch (const std::exception& error) {
    Logger::Error(std::string("ImageLoader: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace

fs::path ImageLoader::GetCacheDirectory() { return Application::DataFolder() / "ImageCache"; }

void ImageLoader::OnAwake() {
  std::error_code ignored;  // Writing a picture reports it.
  fs::create_directories(GetCacheDirectory(), ignored);
}

void ImageLoader::LoadImage(const std::string& url, ImageHandler callback) {
  StartRoutine(LoadTexture(url, std::move(callback)));
}

void ImageLoader::LoadSprite(const std::string& url, std::function<void(Sprite)> callback) {
  LoadImage(url, [callback = std::move(callback)](std::optional<Bitmap> picture) {
    if (callback) callback(picture ? sprite::FromBitmap(std::move(*picture)) : nullptr);
  });
}

Routine ImageLoader::LoadTexture(std::string url, ImageHandler callback) {
  while (mBusy >= kMaxBusy) co_await NextFrame();

  const auto load = std::make_shared<Load>();
  ++mBusy;
  Workers::Post([load, url, file = GetCacheDirectory() / (PUtils::MD5Encrypt(url) + ".png")] {
    load->picture = Fetch(url, file);
    load->done = true;
  });
  do {
    co_await NextFrame();
  } while (!load->done);
  --mBusy;

  if (callback) callback(std::move(load->picture));
}

}  // namespace pellora
