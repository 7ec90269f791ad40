#pragma once

namespace pellora {

/// Where pieces are let go, in world units: over the pusher, just ahead of the back wall.
struct DropZone {
  static constexpr float kMinX = -26.7f;
  static constexpr float kMaxX = -23.7f;
  static constexpr float kMinZ = -80.43f;
  static constexpr float kMaxZ = -78.07f;
  /// The y of a tapped piece: a little above the pusher's top and below the fever bar, so that the piece is seen
  /// the moment it is let go.
  static constexpr float kTapHeight = -6.8f;
  /// Units a second downwards that a tapped piece is let go at: as fast as it would pass that height after falling
  /// from y = -0.3 above the screen, so that it lands as hard as one that did.
  static constexpr float kTapSpeed = 16;
  /// The y of one that the game drops, which falls from above the screen.
  static constexpr float kPrizeHeight = 2;
};

}  // namespace pellora
