#pragma once

#include <atomic>
#include <memory>

#include "engine/gfx/camera.h"
#include "engine/gfx/display.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace pellora {

/// A run that draws offscreen, with a camera and an empty canvas, on a screen of 360 by 640 pixels.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    Screen::SetSize({360, 640});
    Scene::Create("Camera").Add<Camera>();
    canvas.Add<Canvas>();
  }

  /// A sprite of one colour that counts how often it is painted.
  Sprite Plain(Color color, float side) {
    const auto paint = [this, color](Painter& painter) {
      ++paintings;
      painter.Shade([color](Vec2) { return color; });
    };
    return std::make_shared<const SpriteData>(SpriteData{.size = Vec2(side), .paint = paint});
  }

  Node& canvas = Scene::Create("Canvas");
  Offscreen offscreen;
  /// Painted on the paint threads, read on this one.
  std::atomic<int> paintings = 0;
};

}  // namespace pellora
