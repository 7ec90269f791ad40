#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pellora {

/// A convex shape in its object's local space. The object's scale applies to it.
struct Shape {
  enum class Kind { Box, Cylinder, Hull };

  static Shape Box(Vec3 size, Vec3 centre = {0, 0, 0}) { return {Kind::Box, size, centre, {}}; }
  /// Its axis is the local y.
  static Shape Cylinder(float radius, float height) {
    return {Kind::Cylinder, {2 * radius, height, 2 * radius}, {0, 0, 0}, {}};
  }
  static Shape Hull(std::vector<Vec3> points) { return {Kind::Hull, {0, 0, 0}, {0, 0, 0}, std::move(points)}; }

  Kind kind;
  Vec3 size;
  Vec3 centre;
  std::vector<Vec3> points;
};

struct PhysicsBody;

/// Gives its object a shape to touch; one per object. Without a Rigidbody beside it the body is static. Any body
/// follows its transform when code or a parent moves it.
class Collider final : public Component {
 public:
  explicit Collider(Shape shape, float friction = 0.5f);
  ~Collider() override;

  /// A trigger reports overlaps and pushes nothing. It can turn solid at any time.
  bool IsTrigger() const;
  void SetTrigger(bool trigger);
  /// As it was given, in the object's space.
  const Shape& LocalShape() const;

  PhysicsBody& Body() const { return *mBody; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<PhysicsBody> mBody;
};

/// Makes the collider beside it move: by forces, or, when kinematic, by code that nothing can push back.
class Rigidbody final : public Component {
 public:
  struct Settings {
    float mass = 1;
    bool kinematic = false;
    /// Each step scales the velocity by max(0, 1 - drag * step), so a large drag holds a body in mid-air.
    float drag = 0;
  };

  explicit Rigidbody(Settings settings) : mSettings(settings) {}

  float Mass() const { return mSettings.mass; }
  bool IsKinematic() const { return mSettings.kinematic; }
  float Drag() const { return mSettings.drag; }
  void SetDrag(float drag);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// In radians a second.
  void SetAngularVelocity(Vec3 velocity);
  void AddImpulse(Vec3 impulse);
  /// The object's transform is there at once; its kinematic body sweeps there over the next frame's steps, shoving and
  /// carrying what it touches. Setting the transform instead is a jump.
  void MovePosition(Vec3 position);

  /// What a body is doing, to carry over a save and a relaunch.
  struct Motion {
    Vec3 velocity{0};
    /// In radians a second.
    Vec3 spin{0};
    /// Steps for which it has stayed still; a body sleeps once it and all that it presses on have stayed long enough.
    int stillSteps = 0;
  };
  Motion SavedMotion() const;
  /// Puts the body back to what it was doing when saved, in place of the jolt of entering the world: it wakes nothing
  /// that it touches. Meant for a body that has not yet taken part in a step.
  void RestoreMotion(const Motion& motion);

 private:
  /// Of the collider beside it, which must be there.
  PhysicsBody& Body() const;

  Settings mSettings;
};

struct RaycastHit {
  Node* node;
  Vec3 point;
  float distance;
};

class Physics {
 public:
  /// The nearest collider along the ray, triggers included.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e4f);
  /// Nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e4f);
  /// How deep each solid contact of the last step overlaps.
  static std::vector<float> ContactDepths();
  /// The world matrix to draw an object with: for a moving body, between its last two steps.
  static Mat4 DrawnMatrix(const Node& node);

  /// While held, no step runs: bodies stay where they are and keep their motion for later.
  static void Hold(bool held);
  static bool Held();

  // Only the engine calls these.
  /// Announces a frame that takes `steps` steps and ends `remainder` of a step after the last.
  static void BeginFrame(int steps, float remainder);
  /// One step of Time::kFixedDelta, followed by its contact events.
  static void Step();
};

}  // namespace pellora
