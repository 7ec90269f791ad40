#pragma once

#include <string_view>

#include "engine/core/math.h"

// Every dimension of the table and its pieces, in world units. The colliders and the looks are both made from these.
// x runs right, y up and z away from the player, so the front of anything is its lowest z.

namespace pellora::content::table {

/// A box along the axes.
struct Box {
  Vec3 min;
  Vec3 max;

  Vec3 Size() const { return max - min; }
  Vec3 Centre() const { return (min + max) / 2.0f; }
};

/// Degrees that the camera looks down. The game sets its position: about (-25.2, 2.1, -90.7), or (-25.2, 2.7, -90.9)
/// on tall screens, with a vertical field of view of about 60 degrees.
constexpr float kCameraPitch = 52;

constexpr float kCentreX = -25.2f;
constexpr float kWidth = 6.5f;
constexpr float kLeft = kCentreX - kWidth / 2;
constexpr float kRight = kCentreX + kWidth / 2;
/// The height of the surface that the pieces lie on.
constexpr float kTop = -8;
/// The edge that pieces are won over.
constexpr float kFront = -87.4f;
/// The face of the back wall.
constexpr float kBack = -77.6f;
/// Where the side rails end; from here to the front, pieces can fall off the sides. This sets the share that is lost.
constexpr float kRailEnd = -84.9f;

/// The slab under the pieces.
inline const Box kBed{{kLeft, kTop - 2, kFront}, {kRight, kTop, kBack + 2}};

/// The pusher's centre at rest, and how far it strokes either way. A long push goes 6.05 forward of here.
constexpr float kPusherStroke = 1.15f;
inline const Vec3 kPusherRest{kCentreX, kTop + 0.3f, -72.15f};
/// Its face sweeps from z = -78.85 to -81.15, and to -86.05 in a long push; the rest slides under the back wall.
inline const Vec3 kPusherSize{kWidth, 0.6f, 15.7f};
/// The height of the pusher's top, which dropped pieces land on.
constexpr float kShelf = kTop + 0.6f;

/// The back wall as it is seen. "HotLocation", which the fever bar is put over, is the middle of its upper front edge.
inline const Box kBackWall{{kLeft, kShelf + 0.02f, kBack}, {kRight, kShelf + 1.3f, kBack + 0.6f}};

/// The rails and the skill's walls stand just outside the bed. `side` is -1 for the left and 1 for the right.
inline Box BesideBed(int side, float thickness, float bottom, float top, float front, float back) {
  const float inner = side < 0 ? kLeft - thickness : kRight;
  return {{inner, bottom, front}, {inner + thickness, top, back}};
}
/// A side rail as it is seen. Like the back wall, it goes on upwards unseen, so that nothing can land on it.
inline Box Rail(int side) { return BesideBed(side, 0.5f, kTop - 2, kTop + 1.1f, kRailEnd, kBack + 0.6f); }
/// How far the skill lifts its walls.
constexpr float kWallRise = 1.45f;
/// A wall of the skill, lowered: its top lies just below the bed's.
inline Box Wall(int side) { return BesideBed(side, 0.2f, kTop - 1.8f, kTop - 0.25f, kFront - 0.1f, kRailEnd); }

/// Pieces that fall over the sides vanish at this height.
constexpr float kLosingLevel = kTop - 2;
/// Pieces that fall over the front are won at this height. The slot pocket has the room between it and the bed's top.
constexpr float kWinningLevel = kTop - 3.2f;

/// A piece lies flat around its origin: a disc about the y axis, or a slab with its long side along x.
struct PieceSize {
  bool round;
  /// A disc's x and z are its diameter.
  Vec3 size;

  float Radius() const { return size.x / 2; }
  float Thickness() const { return size.y; }
};

inline const PieceSize kCoin{true, {0.8f, 0.16f, 0.8f}};
inline const PieceSize kNote{false, {1.1f, 0.14f, 0.6f}};
inline const PieceSize kFruit{true, {1.0f, 0.3f, 1.0f}};
inline const PieceSize kSpecial{true, {1.1f, 0.26f, 1.1f}};
inline const PieceSize kBigChip{true, {1.7f, 0.32f, 1.7f}};

/// By item id: coins "chip01" to "chip05", notes "Dollar1" to "Dollar5", fruits "1_1" to "9_4", the big chips "Big"
/// and "Big1", and the specials "Spade", "Heart", "Club", "Diamond", "Gift" and "Jackpot".
inline const PieceSize& SizeOf(std::string_view id) {
  if (id.starts_with("chip")) return kCoin;
  if (id.starts_with("Dollar")) return kNote;
  if (id.starts_with("Big")) return kBigChip;
  return id.find('_') != std::string_view::npos ? kFruit : kSpecial;
}

/// What "chip01" to "chip05" are worth in chips, and "Dollar1" to "Dollar5" in dollars.
constexpr int kCoinValues[] = {10, 25, 50, 100, 500};
constexpr float kNoteValues[] = {0.01f, 0.02f, 0.05f, 0.1f, 0.2f};
/// "Big" in chips and "Big1" in dollars.
constexpr int kBigChipValue = 1000;
constexpr float kBigNoteValue = 1;

}  // namespace pellora::content::table
