/*
 * Ties scene components to the run's simulation. A Collider owns its body and lists it with the
 * Simulation while the component runs; a Rigidbody holds just its settings and reaches the body
 * through the collider beside it. The calls of Physics pass straight on to the Simulation, except
 * for the hold flag, which is kept here.
 */
#include "engine/physics/physics.h"

#include <stdexcept>

#include "engine/core/run_local.h"
#include "engine/physics/simulation.h"
#include "engine/scene/node.h"

namespace pellora {

Collider::Collider(Shape shape, float friction) : mBody(std::make_unique<PhysicsBody>(std::move(shape), friction)) {}
Collider::~Collider() = default;

bool Collider::IsTrigger() const { return mBody->trigger; }
const Shape& Collider::LocalShape() const { return mBody->shape; }
void Collider::SetTrigger(bool trigger) { mBody->SetTrigger(trigger); }

void Collider::OnEnable() {
  // Add files the body under its node, so this comes first; the constructor has no node to give
  // it.
  mBody->node = &node();
  Simulation::Get().Add(*mBody);
}

void Collider::OnDisable() { Simulation::Get().Remove(*mBody); }

PhysicsBody& Rigidbody::Body() const {
  const auto* collider = node().Get<Collider>();
  if (!collider) throw std::logic_error("the rigid body of " + node().Path() + " has no collider");
  return collider->Body();
}

void Rigidbody::SetDrag(float drag) {
  mSettings.drag = drag;
  // A sleeping body gets neither gravity nor drag, so it must wake for the new value to count.
  Body().Wake();
}

Vec3 Rigidbody::Velocity() const { return FromBullet(Body().motion.velocity); }

void Rigidbody::SetVelocity(Vec3 velocity) {
  Body().motion.velocity = ToBullet(velocity);
  // Without this, a body that sleeps on through the next step would have its new velocity set to
  // zero there.
  Body().Wake();
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  Body().motion.spin = ToBullet(velocity);
  Body().Wake();
}

void Rigidbody::AddImpulse(Vec3 impulse) {
  // With a mass of 2, an impulse of 6 changes the velocity by 3; SetVelocity also wakes the body.
  if (!IsKinematic()) SetVelocity(Velocity() + impulse / Mass());
}

void Rigidbody::MovePosition(Vec3 position) {
  PhysicsBody& body = Body();
  if (!IsKinematic() || !body.InWorld()) return node().SetPosition(position);
  // Settles an earlier change of the transform as a jump, so that it does not become part of the
  // sweep.
  Simulation::Get().Follow(body);
  body.SweepTo(position);
}

Rigidbody::Motion Rigidbody::SavedMotion() const { return Body().SavedMotion(); }
void Rigidbody::RestoreMotion(const Motion& motion) { Body().Resume(motion); }

namespace {
// Step does not read this, so whoever runs the steps has to ask Held first.
RunLocal<bool> gHeld;
}  // namespace

void Physics::Hold(bool held) { *gHeld = held; }
bool Physics::Held() { return *gHeld; }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
  const auto hits = RaycastAll(ray, maxDistance);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
  return Simulation::Get().Raycast(ray, maxDistance);
}

std::vector<float> Physics::ContactDepths() { return Simulation::Get().ContactDepths(); }
Mat4 Physics::DrawnMatrix(const Node& node) { return Simulation::Get().DrawnMatrix(node); }
void Physics::BeginFrame(int steps, float remainder) { Simulation::Get().BeginFrame(steps, remainder); }
void Physics::Step() { Simulation::Get().Step(); }

}  // namespace pellora
