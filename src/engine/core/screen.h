#pragma once

#include "engine/core/math.h"

namespace pellora {

/// The picture that the game is drawn in.
class Screen {
 public:
  /// The canvas is this many units wide on every screen.
  static constexpr float kCanvasWidth = 720;

  /// In pixels.
  static glm::ivec2 Size();
  static void SetSize(glm::ivec2 pixels);
  static Vec2 CanvasSize();
  /// From pixels counted from the lower left to canvas units counted from the centre, and back.
  static Vec2 ToCanvas(Vec2 screenPoint);
  static Vec2 FromCanvas(Vec2 canvasPoint);
};

/// What the game asks of the device. The window heeds those that a desktop has.
struct DeviceSettings {
  int targetFrameRate = 60;
  bool multiTouch = true;
  bool portraitOnly = false;
  bool neverSleep = false;
};

}  // namespace pellora
