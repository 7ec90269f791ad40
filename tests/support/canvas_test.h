/*
 * Feeds touches to a canvas in steps of one frame: Drag is a Hold followed by a release, and Tap a
 * Drag that stays in place.
 */
#pragma once

#include "engine/ui/controls.h"
#include "support/engine_test.h"

namespace pellora {

/// A run with an empty canvas. Points are canvas units from the centre of the screen.
class CanvasTest : public EngineTest {
 protected:
  CanvasTest() { canvas.Add<Canvas>(); }

  static Node& Box(Node& parent, Vec2 position, Vec2 size, std::string name = "Box") {
    Node& node = parent.AddChild(std::move(name));
    node.SetSize(size);
    node.SetAnchoredPosition(position);
    return node;
  }

  void Tap(Vec2 point) { Drag(point, point, 1); }

  // Leaves the finger down at the end. With four frames the moves go to 1/4, 1/2, 3/4 and the
  // whole way.
  void Hold(Vec2 from, Vec2 to, int frames) {
    Input::Press(Screen::FromCanvas(from));
    for (int i = 1; i <= frames; ++i) {
      Input::Move(Screen::FromCanvas(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames))));
      Frames(1);
    }
  }

  void Drag(Vec2 from, Vec2 to, int frames) {
    Hold(from, to, frames);
    Input::Release(Screen::FromCanvas(to));
    Frames(1);
  }

  Node& canvas = Scene::Create("Canvas");
};

}  // namespace pellora
