#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/ui/canvas.h"

namespace pellora {

/// Sparkles, confetti and petals: small sprites born within the object's rectangle. They never touch the game's
/// random source.
class Particles final : public Graphic {
 public:
  /// Each pair is the range that a particle's value is drawn from.
  struct Settings {
    std::vector<Sprite> sprites;
    std::vector<Color> colors{kWhite};
    /// Born at once whenever the object becomes active.
    int burst = 0;
    /// Born each second.
    float rate = 0;
    /// In seconds. A particle grows in at its birth and fades at its end.
    Vec2 life{0.5f, 1};
    Vec2 size{20, 40};
    Vec2 speed{50, 200};
    /// Degrees counter-clockwise from the right.
    Vec2 heading{0, 360};
    /// Degrees a second.
    Vec2 spin{-180, 180};
    /// Units a second squared, downwards.
    float gravity = 0;
    CanvasQuad::Mode mode = CanvasQuad::Mode::Normal;
    /// Leaves the particles behind when the object moves.
    bool trail = false;
  };

  explicit Particles(Settings settings);

  void Emit(CanvasList& quads) const override;

 private:
  struct Particle {
    /// In the object's space, or on the canvas for a trail.
    Vec2 position;
    Vec2 velocity;
    float angle;
    float spin;
    float size;
    float life;
    float age;
    Sprite sprite;
    Color color;
  };

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void Spawn();

  Settings mSettings;
  RandomSource mRandom;
  std::vector<Particle> mParticles;
  /// Births that are due, with the fraction left over from earlier frames.
  float mDue = 0;
};

}  // namespace pellora
