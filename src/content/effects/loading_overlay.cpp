/*
 * Covers the canvas with a dark sheet that takes presses, and on it sets a panel with a caption
 * and a chip that flips inside a turning ring of dots.
 */
#include <cmath>

#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "ui/loading_dialog.h"

namespace pellora::content {

void AddLoadingDialog(Node& canvas) {
  Node& overlay = kit::Layer(canvas, "LoadingDialog");
  overlay.Add<Image>(nullptr, kit::kInk.WithAlpha(0.7f)).takesPresses = true;

  Node& panel = kit::Frame(overlay, "Panel", {0, 0}, {340, 360});
  Node& spinner = kit::Box(panel, "Spinner", {0, 36});
  kit::Glow(spinner, {0, 0}, 220, kit::kGold.WithAlpha(0.35f));
  Node& ring = kit::Spin(kit::Box(spinner, "Ring"), -300);
  constexpr int kDots = 10;
  for (int i = 0; i < kDots; ++i) {
    const float along = static_cast<float>(i) / kDots;
    const Vec2 position = 80.0f * Vec2(std::cos(2 * kPi * along), std::sin(2 * kPi * along));
    // Dots shrink and fade along the ring, like a comet's tail: the first is 24 wide and opaque,
    // the last, at 0.9 of the way, 11.4 wide with an alpha of 0.28.
    kit::Picture(ring, "Dot", kit::RoundedSprite(), position, Vec2(24 - 14 * along),
                 kit::kGold.WithAlpha(1 - along * 0.8f));
  }
  kit::Flip(kit::Picture(spinner, kit::Icon::Chip, {0, 0}, 100).node(), 1.4f);
  kit::Label(panel, "@10002", kit::Bold(40), {0, -102}, 250);

  overlay.Add<LoadingDialog>();
}

}  // namespace pellora::content
