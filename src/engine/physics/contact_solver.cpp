#include "engine/physics/contact_solver.h"

#include <algorithm>

#include "engine/physics/lanes.h"

namespace pellora {
namespace {

using lanes::Float;
using lanes::Vector;

/// Passes over all contacts in a step. Fewer make a deep pile spongy.
constexpr int kIterations = 8;
/// Further passes that take back the speed with which overlaps were pushed apart, so that pieces do not fly on.
constexpr int kCalmingIterations = 2;
/// Units of overlap that are left alone, so that resting contacts neither open nor push.
constexpr float kSlop = 0.002f;
/// Share of any further overlap that one step undoes.
constexpr float kRecovery = 0.2f;
/// Units a second. Pieces that are made inside each other part no faster.
constexpr float kMostRecoverySpeed = 2;
constexpr float kTiny = 1e-9f;

template <class T>
using PerLane = std::array<T*, lanes::kCount>;

/// The velocities of the bodies on one side of a batch.
struct Velocities {
  Vector linear;
  Vector angular;

  explicit Velocities(const PerLane<BodyMotion>& bodies)
      : linear(Vector::Gather([&](int lane) -> auto& { return bodies[lane]->velocity; })),
        angular(Vector::Gather([&](int lane) -> auto& { return bodies[lane]->spin; })) {}

  void Store(const PerLane<BodyMotion>& bodies) const {
    linear.Scatter([&](int lane) -> auto& { return bodies[lane]->velocity; });
    angular.Scatter([&](int lane) -> auto& { return bodies[lane]->spin; });
  }
};

/// How the bodies on one side of a batch answer to an impulse at their contact points.
struct Side {
  PerLane<BodyMotion> bodies;
  Float inverseMass;
};

/// One direction in which contacts push.
struct Row {
  Vector direction;
  /// For each side, the torque of a unit impulse, and the spin that it gives.
  std::array<Vector, 2> torque;
  std::array<Vector, 2> spin;
  Float impulse;

  /// How fast the second bodies move away from the first.
  Float Speed(const Velocities& first, const Velocities& second) const {
    return Dot(direction, second.linear - first.linear) + Dot(torque[1], second.angular) -
           Dot(torque[0], first.angular);
  }
};

/// Two unit vectors across a unit normal.
std::array<Vector, 2> Tangents(const Vector& n) {
  const Float sign = n.y < 0 ? lanes::All(-1) : lanes::All(1);
  const Float a = -1 / (sign + n.y);
  const Float b = n.x * n.z * a;
  return {Vector{1 + sign * n.x * n.x * a, -sign * n.x, sign * b}, Vector{b, -n.z, sign + n.z * n.z * a}};
}

/// Within 2% of the square root of x * x + y * y.
Float RoughLength(Float x, Float y) {
  const Float longer = lanes::Max(lanes::Abs(x), lanes::Abs(y));
  const Float shorter = lanes::Min(lanes::Abs(x), lanes::Abs(y));
  return lanes::Max(longer, 0.898f * longer + 0.485f * shorter);
}

}  // namespace

/// Up to four contacts that share no dynamic body.
struct ContactSolver::Batch {
  enum { kNormal, kTangent, kOtherTangent };

  PerLane<Contact> contacts;
  std::array<Side, 2> sides;
  int count = 0;

  std::array<Row, 3> rows;
  Float normalMass;
  Float tangentMass;
  Float friction;
  /// The least speed at which the bodies must part; negative where a gap may close.
  Float leastSpeed;

  Batch(BodyMotion& idleBody, Contact& idleContact) {
    contacts.fill(&idleContact);
    for (Side& side : sides) side.bodies.fill(&idleBody);
  }

  /// Sets up the rows and applies the last step's impulses.
  void Prepare() {
    const Vector position = Vector::Gather([&](int lane) -> auto& { return contacts[lane]->position; });
    const Vector normal = Vector::Gather([&](int lane) -> auto& { return contacts[lane]->normal; });
    const auto [tangent, otherTangent] = Tangents(normal);
    rows[kNormal].direction = normal;
    rows[kTangent].direction = tangent;
    rows[kOtherTangent].direction = otherTangent;

    std::array<Float, 3> yield{};
    for (size_t i = 0; i < sides.size(); ++i) {
      const PerLane<BodyMotion>& bodies = sides[i].bodies;
      const auto inertiaRow = [&](int row) {
        return Vector::Gather([&](int lane) -> auto& { return bodies[lane]->inverseInertia[row]; });
      };
      const std::array inverseInertia{inertiaRow(0), inertiaRow(1), inertiaRow(2)};
      const Vector arm = position - Vector::Gather([&](int lane) -> auto& { return bodies[lane]->centre; });
      sides[i].inverseMass = lanes::Gather([&](int lane) { return bodies[lane]->inverseMass; });
      for (size_t r = 0; r < rows.size(); ++r) {
        const Vector torque = rows[r].torque[i] = Cross(arm, rows[r].direction);
        rows[r].spin[i] = {Dot(inverseInertia[0], torque), Dot(inverseInertia[1], torque),
                           Dot(inverseInertia[2], torque)};
        yield[r] += sides[i].inverseMass + Dot(torque, rows[r].spin[i]);
      }
    }
    normalMass = 1 / (yield[kNormal] + kTiny);
    // One mass for both tangents keeps friction against the direction of sliding.
    tangentMass = 1 / (lanes::Max(yield[kTangent], yield[kOtherTangent]) + kTiny);
    friction = lanes::Gather([&](int lane) { return contacts[lane]->friction; });

    const Float gap = lanes::Gather([&](int lane) { return contacts[lane]->gap; });
    const Float recovery = lanes::Max(-gap - kSlop, Float{}) * (kRecovery / Time::kFixedDelta);
    leastSpeed = gap > 0 ? -gap / Time::kFixedDelta : lanes::Min(recovery, lanes::All(kMostRecoverySpeed));

    const Vector impulse = Vector::Gather([&](int lane) -> auto& { return contacts[lane]->impulse; });
    Velocities first(sides[0].bodies);
    Velocities second(sides[1].bodies);
    for (Row& row : rows) {
      row.impulse = Float{};
      SetImpulse(row, Dot(impulse, row.direction), first, second);
    }
    first.Store(sides[0].bodies);
    second.Store(sides[1].bodies);
  }

  void Iterate() {
    Velocities first(sides[0].bodies);
    Velocities second(sides[1].bodies);
    auto& [normal, tangent, otherTangent] = rows;

    const Float push = normal.impulse + (leastSpeed - normal.Speed(first, second)) * normalMass;
    SetImpulse(normal, lanes::Max(push, Float{}), first, second);

    const Float hold = tangent.impulse - tangent.Speed(first, second) * tangentMass;
    const Float otherHold = otherTangent.impulse - otherTangent.Speed(first, second) * tangentMass;
    const Float share = lanes::Min(friction * normal.impulse / (RoughLength(hold, otherHold) + kTiny), lanes::All(1));
    SetImpulse(tangent, hold * share, first, second);
    SetImpulse(otherTangent, otherHold * share, first, second);

    first.Store(sides[0].bodies);
    second.Store(sides[1].bodies);
  }

  void KeepImpulses() const {
    Vector impulse{};
    for (const Row& row : rows) impulse = impulse + row.direction * row.impulse;
    impulse.Scatter([&](int lane) -> auto& { return contacts[lane]->impulse; });
  }

  [[gnu::always_inline]] void SetImpulse(Row& row, Float impulse, Velocities& first, Velocities& second) const {
    const Float change = impulse - row.impulse;
    row.impulse = impulse;
    first.linear = first.linear - row.direction * (change * sides[0].inverseMass);
    first.angular = first.angular - row.spin[0] * change;
    second.linear = second.linear + row.direction * (change * sides[1].inverseMass);
    second.angular = second.angular + row.spin[1] * change;
  }
};

ContactSolver::ContactSolver() = default;
ContactSolver::~ContactSolver() = default;

/// Puts each contact in the first batch with room that comes after the earlier contacts of its dynamic bodies.
void ContactSolver::Distribute(std::span<BodyPair* const> pairs, size_t bodyCount) {
  mBatches.clear();
  std::vector<size_t> freeFrom(bodyCount);
  size_t firstWithRoom = 0;
  const auto withRoom = [this](size_t place) {
    while (place < mBatches.size() && mBatches[place].count == lanes::kCount) ++place;
    return place;
  };
  for (BodyPair* pair : pairs) {
    for (Contact& contact : pair->Contacts()) {
      firstWithRoom = withRoom(firstWithRoom);
      const size_t place =
          withRoom(std::max({firstWithRoom, freeFrom[pair->first.index], freeFrom[pair->second.index]}));
      if (place == mBatches.size()) mBatches.emplace_back(mIdleBody, mIdleContact);
      Batch& batch = mBatches[place];
      const int lane = batch.count++;
      batch.contacts[lane] = &contact;
      batch.sides[0].bodies[lane] = &pair->first.motion;
      batch.sides[1].bodies[lane] = &pair->second.motion;
      if (pair->first.IsDynamic()) freeFrom[pair->first.index] = place + 1;
      if (pair->second.IsDynamic()) freeFrom[pair->second.index] = place + 1;
    }
  }
}

void ContactSolver::Iterate(int count) {
  for (int i = 0; i < count; ++i) {
    for (Batch& batch : mBatches) batch.Iterate();
  }
}

void ContactSolver::Solve(std::span<BodyPair* const> pairs, size_t bodyCount) {
  Distribute(pairs, bodyCount);
  for (Batch& batch : mBatches) batch.Prepare();
  Iterate(kIterations);
}

void ContactSolver::Calm() {
  for (Batch& batch : mBatches) batch.leastSpeed = lanes::Min(batch.leastSpeed, Float{});
  Iterate(kCalmingIterations);
  for (const Batch& batch : mBatches) batch.KeepImpulses();
}

}  // namespace pellora
