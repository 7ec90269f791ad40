#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pellora::KV {

/// Covers everything, across scene loads, with the launch image that suits the screen best.
class StaticSplash final : public Component {
 public:
  /// `splashPath` is the images' folder below the assets, or a web address.
  static void Show(const std::string& splashPath);
  static void Hide(float delayTime);
  /// The name of the launch image for a screen of that many pixels.
  static std::string ChooseImage(Vec2 screen);

 private:
  void Cover(const std::string& imageBytes);
};

}  // namespace pellora::KV
