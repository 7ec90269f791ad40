#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/gfx/sprite.h"
#include "foundation/singleton.h"

namespace pellora {

/// Loads pictures by their http or https address, and keeps each in a file so that it is downloaded only once.
/// An object of the game scene. Callbacks run on the main thread in a later frame, and never once the loader is gone.
class ImageLoader final : public MonoSingleton<ImageLoader> {
 public:
  /// Pixels; a picture with a longer side is refused.
  static constexpr int kMaxSide = 1024;

  using ImageHandler = std::function<void(std::optional<Bitmap>)>;

  /// The callback gets nothing on failure.
  void LoadImage(const std::string& url, ImageHandler callback);
  /// The callback gets null on failure.
  void LoadSprite(const std::string& url, std::function<void(Sprite)> callback);

  static std::filesystem::path GetCacheDirectory();

 private:
  void OnAwake() override;
  Routine LoadTexture(std::string url, ImageHandler callback);

  /// Loads that occupy a worker.
  int mBusy = 0;
};

}  // namespace pellora
