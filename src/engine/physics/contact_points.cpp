#include "engine/physics/contact_points.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

namespace pellora {
namespace {

using Kind = Shape::Kind;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kTiny = 1e-6f;
/// Gaps that differ by less than this many units count as equal, so rounding never chooses between two answers.
constexpr float kSameGap = 0.0005f;
/// Points whose smallest gap is within this many units of the gap along their axis are the nearest there are.
constexpr float kNearEnough = 0.003f;
/// Points closer together than this many units hold no better than one.
constexpr float kSamePlace = 0.02f;
constexpr float kDiagonal = 0.70710678f;

/// The corners of the unit outlines, in order: a disc's face is an octagon with its corners on the rim.
constexpr float kDiscOutline[][2] = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                                     {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
constexpr float kBoxOutline[][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

/// Contact points before the best few are chosen.
class Candidates {
 public:
  void Add(const ContactPoint& point) {
    if (mCount < mPoints.size()) mPoints[mCount++] = point;
    mLeastGap = std::min(mLeastGap, point.gap);
  }
  std::span<const ContactPoint> All() const { return {mPoints.data(), mCount}; }
  float LeastGap() const { return mLeastGap; }

 private:
  std::array<ContactPoint, 32> mPoints;
  size_t mCount = 0;
  float mLeastGap = kInfinity;
};

/// A direction from one core, its owner, towards the other, and their gap along it.
struct Axis {
  const Core* owner = nullptr;
  const Core* other = nullptr;
  btVector3 direction{0, 1, 0};
  float gap = -kInfinity;
  /// For the normal of a face, which of the owner's axes it is.
  int index = 1;
};

/// A flat face: a disc, or a rectangle.
struct Face {
  btVector3 centre;
  btVector3 normal;
  btVector3 u;
  btVector3 v;
  float halfU;
  float halfV;
  bool round;

  /// The one of the two faces across a core's axis that looks towards `side`.
  Face(const Core& core, int axis, const btVector3& side)
      : normal(core.axes[axis].dot(side) < 0 ? -core.axes[axis] : core.axes[axis]),
        u(core.axes[(axis + 1) % 3]),
        v(core.axes[(axis + 2) % 3]),
        halfU(core.halfSize[(axis + 1) % 3]),
        halfV(core.halfSize[(axis + 2) % 3]),
        round(core.kind == Kind::Cylinder) {
    centre = core.centre + normal * core.halfSize[axis];
  }

  std::span<const float[2]> Outline() const {
    if (round) return kDiscOutline;
    return kBoxOutline;
  }
  btVector3 Corner(const float (&unit)[2]) const { return centre + u * (unit[0] * halfU) + v * (unit[1] * halfV); }

  /// The point in the face's own terms: x and y run from -1 to 1 across it, and z is the height above it.
  btVector3 Local(const btVector3& point) const {
    const btVector3 offset = point - centre;
    return {offset.dot(u) / halfU, offset.dot(v) / halfV, offset.dot(normal)};
  }
  btVector3 World(const btVector3& local) const { return Corner({local.x(), local.y()}) + normal * local.z(); }
  bool Covers(const btVector3& local) const {
    if (round) return local.x() * local.x() + local.y() * local.y() <= 1;
    return std::abs(local.x()) <= 1 && std::abs(local.y()) <= 1;
  }
};

/// A stretch of a line, in fractions of the way from its start to its end.
struct Stretch {
  float from = 0;
  float to = 1;

  bool Empty() const { return from > to; }
  /// Keeps the part where start + fraction * step lies between -limit and limit.
  void Confine(float start, float step, float limit) {
    if (std::abs(step) < kTiny) {
      if (std::abs(start) > limit) from = kInfinity;
      return;
    }
    const float toLimit = std::copysign(limit, step);
    from = std::max(from, (-toLimit - start) / step);
    to = std::min(to, (toLimit - start) / step);
  }
};

/// The part of a line, given in a face's terms, that the face covers.
Stretch CoveredStretch(const Face& face, const btVector3& start, const btVector3& step) {
  Stretch stretch;
  if (!face.round) {
    stretch.Confine(start.x(), step.x(), 1);
    stretch.Confine(start.y(), step.y(), 1);
    return stretch;
  }
  const float a = step.x() * step.x() + step.y() * step.y();
  const float b = start.x() * step.x() + start.y() * step.y();
  const float discriminant = b * b - a * (start.x() * start.x() + start.y() * start.y() - 1);
  if (discriminant <= 0) return {1, 0};
  stretch.Confine(b, a, std::sqrt(discriminant));
  return stretch;
}

btVector3 Perpendicular(const btVector3& vector, const btVector3& axis) { return vector - axis * axis.dot(vector); }

/// The point of a disc's rims that lies farthest in a direction, and the same point on its other rim.
std::array<btVector3, 2> LeadingSide(const Core& disc, const btVector3& direction) {
  const btVector3& axis = disc.axes[1];
  const btVector3 radial = Perpendicular(direction, axis);
  const btVector3 middle = disc.centre + radial * (disc.halfSize.x() / std::max(radial.length(), kTiny));
  const btVector3 toRim = axis * std::copysign(disc.halfSize.y(), axis.dot(direction));
  return {middle + toRim, middle - toRim};
}

int MostAlignedAxis(const Core& core, const btVector3& direction) {
  if (core.kind == Kind::Cylinder) return 1;
  return core.DirectionToLocal(direction).closestAxis();
}

/// One search for the contact points of two cores.
class Search {
 public:
  Search(const Core& first, const Core& second, float reach) : mFirst(first), mSecond(second), mReach(reach) {}

  ContactPoints Run() const {
    const Axis face = BestFace();
    if (face.gap > mReach) return Choose({}, Forward(face));
    Candidates onFace;
    if (face.gap > 0) {
      PressOnFace(face, onFace);
      if (AreNearest(onFace, face)) return Choose(onFace.All(), Forward(face));
    }

    const Axis side = BestSide();
    if (side.gap > mReach) return Choose({}, Forward(side));
    if (side.gap > face.gap) {
      Candidates onSide;
      PressOnSide(side, onSide);
      if (AreNearest(onSide, side)) return Choose(onSide.All(), Forward(side));
    }

    if (face.owner && face.gap <= 0) PressOnFace(face, onFace);
    const btVector3 guess = Forward(side.gap > face.gap ? side : face);
    const auto nearest = Nearest(guess);
    if (!nearest) return Choose(onFace.All(), guess);
    Candidates all;
    if (nearest->gap < mReach) all.Add(*nearest);
    for (const ContactPoint& point : onFace.All()) {
      // A point that seems nearer than the nearest lies behind the face, not on it.
      if (point.gap > nearest->gap - kNearEnough) all.Add(point);
    }
    return Choose(all.All(), nearest->normal);
  }

 private:
  btVector3 Forward(const Axis& axis) const { return axis.owner == &mSecond ? -axis.direction : axis.direction; }

  static bool AreNearest(const Candidates& candidates, const Axis& axis) {
    return candidates.LeastGap() < axis.gap + kNearEnough;
  }

  Axis BestFace() const {
    Axis best;
    for (const auto& [owner, other] : {std::pair(&mFirst, &mSecond), std::pair(&mSecond, &mFirst)}) {
      for (int index = 0; index < 3; ++index) {
        if (owner->kind == Kind::Hull || (owner->kind == Kind::Cylinder && index != 1)) continue;
        const float along = owner->axes[index].dot(other->centre - owner->centre);
        const btVector3 direction = along < 0 ? -owner->axes[index] : owner->axes[index];
        const float gap = std::abs(along) - owner->halfSize[index] - other->Extent(-direction);
        if (gap > best.gap + kSameGap) best = {owner, other, direction, gap, index};
      }
    }
    return best;
  }

  /// For two discs, the best direction straight out of the side of either.
  Axis BestSide() const {
    Axis best;
    if (mFirst.kind != Kind::Cylinder || mSecond.kind != Kind::Cylinder) return best;
    for (const auto& [owner, other] : {std::pair(&mFirst, &mSecond), std::pair(&mSecond, &mFirst)}) {
      const btVector3& axis = owner->axes[1];
      const btVector3 outwards = Perpendicular(other->centre - owner->centre, axis);
      if (outwards.length2() < kTiny) continue;
      btVector3 direction = outwards.normalized();
      // Aiming at the other's leading point overshoots by as much as the first guess was off, so go halfway.
      const btVector3 leading = Perpendicular(LeadingSide(*other, -direction)[0] - owner->centre, axis);
      direction = (direction * owner->halfSize.x() + leading).safeNormalize();
      const float gap = GapAlong(*owner, *other, direction);
      if (gap > best.gap + kSameGap) best = {owner, other, direction, gap};
    }
    return best;
  }

  /// The corners of the region in which the other core lies over the owner's face.
  void PressOnFace(const Axis& axis, Candidates& found) const {
    const Face face(*axis.owner, axis.index, axis.direction);
    const Core& other = *axis.other;
    const btVector3 normal = Forward(axis);
    const auto add = [&](const btVector3& local) {
      if (local.z() < mReach) found.Add({face.World({local.x(), local.y(), local.z() / 2}), normal, local.z()});
    };
    const auto addLine = [&](const btVector3& start, const btVector3& end, bool withEnd) {
      if (start.z() >= mReach && end.z() >= mReach) return;
      const bool whole = face.Covers(start) && face.Covers(end);
      const Stretch stretch = whole ? Stretch() : CoveredStretch(face, start, end - start);
      if (stretch.Empty()) return;
      add(start.lerp(end, stretch.from));
      if (withEnd || stretch.to < 1) add(start.lerp(end, stretch.to));
    };

    if (other.kind == Kind::Hull) {
      const auto& hull = static_cast<const btConvexHullShape&>(*other.shape);
      for (int i = 0; i < hull.getNumPoints(); ++i) {
        const btVector3 corner = face.Local(other.ToWorld(hull.getScaledPoint(i)));
        if (face.Covers(corner)) add(corner);
      }
      return;
    }

    const Face pressing(other, MostAlignedAxis(other, face.normal), -face.normal);
    const float facing = -pressing.normal.dot(face.normal);
    if (!pressing.round || facing > kDiagonal) {
      btVector3 previous = face.Local(pressing.Corner(pressing.Outline().back()));
      for (const auto& unit : pressing.Outline()) {
        const btVector3 corner = face.Local(pressing.Corner(unit));
        addLine(previous, corner, false);
        previous = corner;
      }
      for (const auto& unit : face.Outline()) {
        const btVector3 corner = face.Corner(unit);
        const float height = (corner - pressing.centre).dot(pressing.normal) / facing;
        if (height >= mReach || !pressing.Covers(pressing.Local(corner + face.normal * height))) continue;
        add({unit[0], unit[1], height});
      }
    }
    if (pressing.round) {
      const auto [lowest, opposite] = LeadingSide(other, -face.normal);
      const btVector3 local = face.Local(lowest);
      if (facing <= kDiagonal) {
        addLine(local, face.Local(opposite), true);
      } else if (face.Covers(local) && local.z() < found.LeastGap() - kSameGap) {
        add(local);
      }
    }
  }

  /// The ends of the line along which the other disc leans on the owner's side.
  void PressOnSide(const Axis& axis, Candidates& found) const {
    const Core& owner = *axis.owner;
    const btVector3& up = owner.axes[1];
    const auto [start, end] = LeadingSide(*axis.other, -axis.direction);
    Stretch stretch;
    stretch.Confine((start - owner.centre).dot(up), (end - start).dot(up), owner.halfSize.y());
    if (stretch.Empty()) return;
    for (const float fraction : {stretch.from, stretch.to}) {
      const btVector3 point = start.lerp(end, fraction);
      const float gap = Perpendicular(point - owner.centre, up).length() - owner.halfSize.x();
      if (gap < mReach) found.Add({point - axis.direction * (gap / 2), Forward(axis), gap});
    }
  }

  /// None when the cores only just touch, which leaves no direction to be found.
  std::optional<ContactPoint> Nearest(const btVector3& guess) const {
    if (mFirst.kind != Kind::Cylinder || mSecond.kind != Kind::Cylinder) return NearestByBullet(guess, false);
    // Neither a face nor a side holds the nearest point, so a rim does: one of either disc's rims meets the other.
    // Where they overlap, the deepest point of a rim may lie nearer to a face than to the other rim, which would
    // understate the overlap; Bullet's search for the least way out is left to find that.
    const ContactPoint onFirst = NearestOnRim(mFirst, mSecond);
    ContactPoint onSecond = NearestOnRim(mSecond, mFirst);
    onSecond.normal = -onSecond.normal;
    const ContactPoint& nearest = onFirst.gap <= onSecond.gap ? onFirst : onSecond;
    if (nearest.gap < 0) return NearestByBullet(guess, true);
    if (std::abs(nearest.gap) < kSameGap) return std::nullopt;
    return nearest;
  }

  /// The point of the disc's rims that lies deepest in, or nearest to, the other disc; its normal points from the disc
  /// to the other.
  static ContactPoint NearestOnRim(const Core& disc, const Core& other) {
    const btVector3& axis = disc.axes[1];
    const btVector3 radial = Perpendicular(other.centre - disc.centre, axis);
    const btVector3 u = radial.length2() < kTiny ? disc.axes[0] : radial.normalized();
    const btVector3 v = axis.cross(u);
    const float radius = disc.halfSize.x();
    // Either rim may be the nearer, and the gap along the half of a rim that faces the other may have two least
    // values: the search looks along both halves, and then closes in on the best.
    constexpr int kLooks = 7;
    constexpr float kLookApart = std::numbers::pi_v<float> / (kLooks - 1);
    struct Look {
      float angle;
      float cos;
      float sin;
    };
    // Worked out once, as they are the same for every rim.
    static const std::array<Look, kLooks> looks = [] {
      std::array<Look, kLooks> all;
      for (int look = 0; look < kLooks; ++look) {
        const float angle = static_cast<float>(look) * kLookApart - std::numbers::pi_v<float> / 2;
        all[look] = {angle, std::cos(angle), std::sin(angle)};
      }
      return all;
    }();
    btVector3 rimCentre;
    const auto at = [&](float angle) { return rimCentre + (u * std::cos(angle) + v * std::sin(angle)) * radius; };
    const auto gapAt = [&](float angle) { return GapTo(other, at(angle)); };
    float bestGap = kInfinity, bestAngle = 0;
    btVector3 bestRim;
    for (const float side : {-disc.halfSize.y(), disc.halfSize.y()}) {
      rimCentre = disc.centre + axis * side;
      for (const Look& look : looks) {
        const float gap = GapTo(other, rimCentre + (u * look.cos + v * look.sin) * radius);
        if (gap >= bestGap) continue;
        bestGap = gap, bestAngle = look.angle, bestRim = rimCentre;
      }
    }
    rimCentre = bestRim;
    constexpr float kGolden = 0.618034f;
    constexpr int kSteps = 10;
    float low = bestAngle - kLookApart, high = bestAngle + kLookApart;
    float left = high - kGolden * (high - low), right = low + kGolden * (high - low);
    float leftGap = gapAt(left), rightGap = gapAt(right);
    for (int step = 0; step < kSteps; ++step) {
      if (leftGap < rightGap) {
        high = right, right = left, rightGap = leftGap;
        left = high - kGolden * (high - low), leftGap = gapAt(left);
      } else {
        low = left, left = right, leftGap = rightGap;
        right = low + kGolden * (high - low), rightGap = gapAt(right);
      }
    }
    const btVector3 point = at((low + high) / 2);
    const ContactPoint found = SignedDistance(other, point);
    return {point - found.normal * (found.gap / 2), -found.normal, found.gap};
  }

  /// As SignedDistance, the gap alone.
  static float GapTo(const Core& disc, const btVector3& point) {
    const btVector3 offset = point - disc.centre;
    const float along = disc.axes[1].dot(offset);
    const float beyondSide = std::sqrt(std::max(offset.length2() - along * along, 0.0f)) - disc.halfSize.x();
    const float beyondFace = std::abs(along) - disc.halfSize.y();
    if (beyondSide <= 0 || beyondFace <= 0) return std::max(beyondSide, beyondFace);
    return std::sqrt(beyondSide * beyondSide + beyondFace * beyondFace);
  }

  /// Of a point from a disc: the gap, negative inside, and the normal pointing out of the disc at its nearest point.
  static ContactPoint SignedDistance(const Core& disc, const btVector3& point) {
    const btVector3& axis = disc.axes[1];
    const btVector3 offset = point - disc.centre;
    const float along = axis.dot(offset);
    const btVector3 across = offset - axis * along;
    const float distance = across.length();
    const btVector3 out = distance > kTiny ? across / distance : disc.axes[0];
    const float beyondSide = distance - disc.halfSize.x();
    const float beyondFace = std::abs(along) - disc.halfSize.y();
    const btVector3 faceNormal = axis * std::copysign(1.0f, along);
    if (beyondSide <= 0 && beyondFace <= 0) {
      if (beyondSide > beyondFace) return {point, out, beyondSide};
      return {point, faceNormal, beyondFace};
    }
    if (beyondFace <= 0) return {point, out, beyondSide};
    if (beyondSide <= 0) return {point, faceNormal, beyondFace};
    const btVector3 fromRim = out * beyondSide + faceNormal * beyondFace;
    const float gap = fromRim.length();
    return {point, fromRim / gap, gap};
  }

  /// `overlapping` says which of Bullet's two searches is likely to be needed.
  std::optional<ContactPoint> NearestByBullet(const btVector3& guess, bool overlapping) const {
    // Far from the world's origin there are too few digits left for the search.
    const btVector3& origin = mSecond.centre;
    const btTransform first = mFirst.Placement(origin);
    const btTransform second = mSecond.Placement(origin);
    const btVector3 localGuess = mFirst.DirectionToLocal(-guess);
    btGjkEpaSolver2::sResults result;
    const auto apart = [&] {
      return btGjkEpaSolver2::Distance(mFirst.shape, first, mSecond.shape, second, localGuess, result);
    };
    const auto inside = [&] {
      return btGjkEpaSolver2::Penetration(mFirst.shape, first, mSecond.shape, second, localGuess, result, false);
    };
    const bool found = overlapping ? inside() || apart() : apart() || inside();
    if (!found || std::abs(result.distance) < kSameGap) return std::nullopt;
    const auto& [onFirst, onSecond] = result.witnesses;
    return ContactPoint{origin + (onFirst + onSecond) / 2, (onSecond - onFirst) / result.distance, result.distance};
  }

  /// The nearest point, the one farthest from it, and the farthest to each side of the line between those two.
  static ContactPoints Choose(std::span<const ContactPoint> candidates, const btVector3& axis) {
    ContactPoints chosen;
    chosen.axis = axis;
    if (candidates.empty()) return chosen;
    const auto addBest = [&](float least, auto score) {
      const ContactPoint* best = nullptr;
      for (const ContactPoint& candidate : candidates) {
        const float value = score(candidate);
        if (value <= least) continue;
        least = value + kSameGap;
        best = &candidate;
      }
      if (best) chosen.points[chosen.count++] = *best;
      return best != nullptr;
    };

    addBest(-kInfinity, [](const ContactPoint& point) { return -point.gap; });
    const btVector3 start = chosen.points[0].position;
    const auto fromStart = [&](const ContactPoint& point) { return point.position.distance2(start); };
    if (!addBest(kSamePlace * kSamePlace, fromStart)) return chosen;
    const btVector3 across = axis.cross(chosen.points[1].position - start).safeNormalize();
    addBest(kSamePlace, [&](const ContactPoint& point) { return across.dot(point.position - start); });
    addBest(kSamePlace, [&](const ContactPoint& point) { return across.dot(start - point.position); });
    return chosen;
  }

  const Core& mFirst;
  const Core& mSecond;
  const float mReach;
};

}  // namespace

float Core::Extent(const btVector3& direction) const {
  if (kind == Kind::Cylinder) {
    const float along = axes[1].dot(direction);
    return halfSize.y() * std::abs(along) + halfSize.x() * axes[1].cross(direction).length();
  }
  const btVector3 local = DirectionToLocal(direction);
  if (kind == Kind::Box) return halfSize.dot(local.absolute());
  return shape->localGetSupportingVertexWithoutMargin(local).dot(local);
}

float GapAlong(const Core& first, const Core& second, const btVector3& direction) {
  return direction.dot(second.centre - first.centre) - first.Extent(direction) - second.Extent(-direction);
}

ContactPoints FindContactPoints(const Core& first, const Core& second, float reach) {
  return Search(first, second, reach).Run();
}

}  // namespace pellora
