#pragma once

#include <vector>

#include "engine/gfx/canvas_list.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"

namespace pellora {

/// Makes a top-level object the root of an interface that covers the screen. World positions below it are canvas units
/// from the centre of the screen.
class Canvas final : public Component {
 public:
  /// The quads of every active canvas.
  static CanvasList Collect();
  /// Has the pictures painted that the canvases would show if the inactive objects `shown` were active, so that they
  /// are whole in their first frame. The objects must lie below a canvas, and be laid out as they will show. With
  /// `keep`, the pictures stay painted whether drawn or not, for a screen that opens again and again; without, for a
  /// while, for what shows soon.
  static void PaintAhead(const std::vector<const Node*>& shown, bool keep = true);
  /// Has the pictures that the active object `shown` and what lies below it would show painted at once, without a
  /// frame waiting for them. Returns whether all of them are painted.
  static bool Hurry(const Node& shown);

  /// Canvases of a higher order lie on top.
  int order = 0;

 private:
  void OnEnable() override;
  void Update() override;
};

/// Fades, and can switch off, everything at and below its object.
class CanvasGroup final : public Component {
 public:
  /// At 0 the controls below its object do not react, though they still cover what lies below.
  float alpha = 1;
  /// When false its controls do not react, though they still cover what lies below.
  bool interactable = true;
};

/// Cuts off the drawing and the presses of everything below its object at the object's rectangle.
class Mask final : public Component {};

/// Something drawn in its object's rectangle. Parents are drawn before their children; a disabled one is not drawn.
class Graphic : public Component {
 public:
  /// Adds its quads in the object's local space; the canvas places, fades and clips them.
  virtual void Emit(CanvasList& quads) const = 0;

  /// A press within the rectangle stops here and goes to the nearest control at or above this object.
  bool takesPresses = false;
};

class Image final : public Graphic {
 public:
  enum class Fill { Whole, FromLeft };

  Image() = default;
  /// A sprite with a border is sliced.
  explicit Image(Sprite picture, Color tint = kWhite) : sprite(std::move(picture)), color(tint) {}

  void SetNativeSize();
  void Emit(CanvasList& quads) const override;

  /// None for a plain colour.
  Sprite sprite;
  Color color = kWhite;
  CanvasQuad::Mode mode = CanvasQuad::Mode::Normal;
  Fill fill = Fill::Whole;
  float fillAmount = 1;
  /// Fits the sprite into the rectangle instead of stretching it.
  bool keepAspect = false;
};

namespace tween {
Tween& Fade(CanvasGroup& group, float to, float seconds);
}

}  // namespace pellora
