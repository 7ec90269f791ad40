#include "engine/physics/broad_phase.h"

#include <algorithm>

namespace pellora {
namespace {

/// Units by which bounds stand off their shape, so that bodies are paired before they touch.
constexpr float kClearance = 0.005f;
/// Units that a body may move before its bounds are renewed. More makes for fewer renewals and more pairs.
constexpr float kLeeway = 0.03f;

/// Around the body's shape, now and after a step at its present velocity.
btDbvtVolume SweptBounds(const PhysicsBody& body) {
  const Core& core = body.core;
  const float standOff = core.margin + kClearance + body.rimSpeed * Time::kFixedDelta;
  btDbvtVolume bounds = btDbvtVolume::FromCR(core.centre, standOff);
  if (core.kind == Shape::Kind::Hull) {
    bounds.Expand({body.radius, body.radius, body.radius});
  } else {
    bounds.Expand({core.Extent({1, 0, 0}), core.Extent({0, 1, 0}), core.Extent({0, 0, 1})});
  }
  bounds.SignedExpand(body.motion.velocity * Time::kFixedDelta);
  return bounds;
}

/// The older first.
std::pair<PhysicsBody*, PhysicsBody*> BodiesOf(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
  auto* first = static_cast<PhysicsBody*>(a.m_clientObject);
  auto* second = static_cast<PhysicsBody*>(b.m_clientObject);
  return first->serial < second->serial ? std::pair(first, second) : std::pair(second, first);
}

}  // namespace

BroadPhase::BroadPhase() { mTree.getOverlappingPairCache()->setInternalGhostPairCallback(this); }

void BroadPhase::Insert(PhysicsBody& body) {
  const bool dynamic = body.IsDynamic();
  const int group = dynamic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
  const int meets = dynamic ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
  const btDbvtVolume bounds = SweptBounds(body);
  body.proxy =
      mTree.createProxy(bounds.Mins(), bounds.Maxs(), body.core.shape->getShapeType(), &body, group, meets, nullptr);
}

void BroadPhase::Erase(PhysicsBody& body) { mTree.destroyProxy(std::exchange(body.proxy, nullptr), nullptr); }

void BroadPhase::Track(PhysicsBody& body) {
  btDbvtVolume bounds = SweptBounds(body);
  if (btDbvtVolume::FromMM(body.proxy->m_aabbMin, body.proxy->m_aabbMax).Contain(bounds)) return;
  bounds.Expand({kLeeway, kLeeway, kLeeway});
  mTree.setAabbForceUpdate(body.proxy, bounds.Mins(), bounds.Maxs(), nullptr);
}

std::vector<std::unique_ptr<BodyPair>>::iterator BroadPhase::PlaceOf(const PhysicsBody& older,
                                                                     const PhysicsBody& younger) {
  return std::ranges::lower_bound(mPairs, std::pair(older.serial, younger.serial), {},
                                  [](const auto& pair) { return std::pair(pair->first.serial, pair->second.serial); });
}

btBroadphasePair* BroadPhase::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
  const auto [older, younger] = BodiesOf(*a, *b);
  mPairs.insert(PlaceOf(*older, *younger), std::make_unique<BodyPair>(*older, *younger));
  return nullptr;
}

void* BroadPhase::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) {
  const auto [older, younger] = BodiesOf(*a, *b);
  const auto place = PlaceOf(*older, *younger);
  if ((*place)->IsPressing()) {
    older->Wake();
    younger->Wake();
  }
  mPairs.erase(place);
  return nullptr;
}

}  // namespace pellora
