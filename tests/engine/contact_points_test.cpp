#include "engine/physics/contact_points.h"

#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace pellora {
namespace {

constexpr float kMargin = 0.02f;
const btVector3 kHalfSize(0.4f, 0.08f, 0.4f);

/// A coin's core, turned at random.
struct Disc {
  btCylinderShape shape{kHalfSize};
  Core core;

  Disc(RandomSource& random, const btVector3& centre) {
    shape.setMargin(kMargin);
    btQuaternion turn(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                      random.Range(-1.0f, 1.0f));
    turn.normalize();
    const btMatrix3x3 axes(turn);
    core = {Shape::Kind::Cylinder,
            &shape,
            kHalfSize - btVector3(kMargin, kMargin, kMargin),
            kMargin,
            centre,
            {axes.getColumn(0), axes.getColumn(1), axes.getColumn(2)}};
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

TEST(ContactPointsTest, TheNearestPointOfTwoDiscsAtAnyTiltIsWhereTheGeneralSearchFindsIt) {
  RandomSource random(7);
  constexpr int kCases = 2000;
  int disagreeing = 0;
  for (int i = 0; i < kCases; ++i) {
    const Disc first(random, {0, 0, 0});
    btVector3 direction(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    direction.safeNormalize();
    Disc second(random, direction);
    // Slid along the direction until the cores are this far apart, or overlap by as much.
    const float wanted = random.Range(-0.015f, 0.03f);
    float near = 0, far = 1.2f;
    for (int step = 0; step < 30; ++step) {
      const float middle = (near + far) / 2;
      second.core.centre = direction * middle;
      (GeneralGap(first.core, second.core) < wanted ? near : far) = middle;
    }
    const float gap = GeneralGap(first.core, second.core);
    // Cores that only just touch leave no direction to part them along.
    if (std::abs(gap) < 0.001f) continue;

    const ContactPoints found = FindContactPoints(first.core, second.core, 0.05f);
    ASSERT_GT(found.count, 0u) << "case " << i << ", gap " << gap;
    float least = found.points[0].gap;
    for (size_t p = 1; p < found.count; ++p) least = std::min(least, found.points[p].gap);
    // The general search itself is good to about a thousandth.
    if (std::abs(least - gap) > 0.002f) ++disagreeing;
  }
  EXPECT_LE(disagreeing, kCases / 100);
}

}  // namespace
}  // namespace pellora
