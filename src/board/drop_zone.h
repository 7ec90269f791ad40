#pragma once

namespace pellora {

/// Where pieces are let go, in world units: over the pusher, just ahead of the back wall.
struct DropZone {
  static constexpr float kMinX = -26.7f;
  static constexpr float kMaxX = -23.7f;
  static constexpr float kMinZ = -80.43f;
  static constexpr float kMaxZ = -78.07f;
  /// The y of a tapped piece, and of one that the game drops.
  static constexpr float kTapHeight = -0.3f;
  static constexpr float kPrizeHeight = 2;
};

}  // namespace pellora
