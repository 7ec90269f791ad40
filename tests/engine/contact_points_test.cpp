#include "engine/physics/contact_points.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/random.h"

namespace pellora {
namespace {

constexpr float kMargin = 0.02f;
const btVector3 kCoinHalfSize(0.4f, 0.08f, 0.4f);
/// Of a note, and of a slab as broad as a wall.
const btVector3 kNoteHalfSize(0.6f, 0.05f, 0.3f);
const btVector3 kSlabHalfSize(3, 1, 0.5f);
/// Stands for the gap where no point was found.
constexpr float kNoGap = 1;

/// A core of a coin or a box, turned at random.
struct Piece {
  std::unique_ptr<btConvexShape> shape;
  Core core;

  Piece(RandomSource& random, Shape::Kind kind, const btVector3& halfSize, const btVector3& centre) {
    if (kind == Shape::Kind::Cylinder) {
      shape = std::make_unique<btCylinderShape>(halfSize);
    } else {
      shape = std::make_unique<btBoxShape>(halfSize);
    }
    shape->setMargin(kMargin);
    btQuaternion turn(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                      random.Range(-1.0f, 1.0f));
    turn.normalize();
    const btMatrix3x3 axes(turn);
    core = {kind,    shape.get(), halfSize - btVector3(kMargin, kMargin, kMargin),
            kMargin, centre,      {axes.getColumn(0), axes.getColumn(1), axes.getColumn(2)}};
  }
};

/// Bullet's general search: the distance between the cores, or minus their overlap.
float GeneralGap(const Core& first, const Core& second) {
  btGjkEpaSolver2::sResults result;
  const btTransform a = first.Placement({0, 0, 0}), b = second.Placement({0, 0, 0});
  const btVector3 guess(0, 1, 0);
  if (btGjkEpaSolver2::Distance(first.shape, a, second.shape, b, guess, result)) return result.distance;
  btGjkEpaSolver2::Penetration(first.shape, a, second.shape, b, guess, result, false);
  return result.distance;
}

TEST(ContactPointsTest, TheNearestPointOfACoinAtAnyTiltIsWhereTheGeneralSearchFindsIt) {
  using Kind = Shape::Kind;
  const struct {
    Kind kind;
    btVector3 halfSize;
  } others[] = {{Kind::Cylinder, kCoinHalfSize}, {Kind::Box, kNoteHalfSize}, {Kind::Box, kSlabHalfSize}};
  for (const auto& [kind, halfSize] : others) {
    for (const bool coinFirst : {true, false}) {
      SCOPED_TRACE(testing::Message() << "a coin and a box of " << halfSize.x() << " by " << halfSize.y() << " by "
                                      << halfSize.z() << (coinFirst ? "" : ", the box first"));
      RandomSource random(7);
      constexpr int kCases = 2000;
      int disagreeing = 0;
      for (int i = 0; i < kCases; ++i) {
        const Piece coin(random, Kind::Cylinder, kCoinHalfSize, {0, 0, 0});
        btVector3 direction(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        direction.safeNormalize();
        Piece other(random, kind, halfSize, direction);
        const Core& first = coinFirst ? coin.core : other.core;
        const Core& second = coinFirst ? other.core : coin.core;
        // Slid along the direction until the cores are this far apart, or overlap by as much.
        const float wanted = random.Range(-0.015f, 0.03f);
        float near = 0, far = 4;
        for (int step = 0; step < 30; ++step) {
          const float middle = (near + far) / 2;
          other.core.centre = direction * middle;
          (GeneralGap(first, second) < wanted ? near : far) = middle;
        }
        const float gap = GeneralGap(first, second);
        // Cores that only just touch leave no direction to part them along.
        if (std::abs(gap) < 0.001f) continue;

        const ContactPoints found = FindContactPoints(first, second, 0.05f);
        float least = kNoGap;
        for (size_t p = 0; p < found.count; ++p) least = std::min(least, found.points[p].gap);
        // The general search itself is good to about a thousandth.
        if (std::abs(least - gap) > 0.002f) ++disagreeing;
      }
      EXPECT_LE(disagreeing, kCases / 100);
    }
  }
}

}  // namespace
}  // namespace pellora
