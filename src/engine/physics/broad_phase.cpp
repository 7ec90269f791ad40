#include "engine/physics/broad_phase.h"

#include <algorithm>

namespace pellora {
namespace {

/// Units by which bounds stand off their shape, so that bodies are paired before they touch.
constexpr float kClearance = 0.005f;
/// Units that a body may move before its bounds are renewed. More makes for fewer renewals and more pairs.
constexpr float kLeeway = 0.03f;
/// The axis along which bounds are swept: the table's depth.
constexpr int kSweepAxis = 2;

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

void Unpair(BodyPair& pair) {
  if (!pair.IsPressing()) return;
  pair.first.Wake();
  pair.second.Wake();
}

}  // namespace

struct BroadPhase::Entry {
  PhysicsBody* body = nullptr;
  btDbvtVolume bounds;
  /// Those in which it is the older, by the younger's serial.
  std::vector<std::unique_ptr<BodyPair>> pairs;
  /// During a sweep: the younger bodies whose bounds overlap its own.
  std::vector<PhysicsBody*> found;
};

BroadPhase::BroadPhase() = default;
BroadPhase::~BroadPhase() = default;

void BroadPhase::Insert(PhysicsBody& body) {
  if (mFreeSlots.empty()) {
    mFreeSlots.push_back(static_cast<int>(mEntries.size()));
    mEntries.emplace_back();
  }
  body.slot = mFreeSlots.back();
  mFreeSlots.pop_back();
  Entry& entry = mEntries[body.slot];
  entry.body = &body;
  entry.bounds = SweptBounds(body);
  mByDepth.push_back(body.slot);
  const auto serialOf = [this](int slot) { return mEntries[slot].body->serial; };
  mBySerial.insert(std::ranges::upper_bound(mBySerial, body.serial, {}, serialOf), body.slot);
  mStale = true;
}

void BroadPhase::Erase(PhysicsBody& body) {
  std::erase_if(mPairs, [&](const BodyPair* pair) { return &pair->first == &body || &pair->second == &body; });
  Entry& entry = mEntries[body.slot];
  for (const auto& pair : entry.pairs) Unpair(*pair);
  entry.pairs.clear();
  for (const int slot : mBySerial) {
    Entry& older = mEntries[slot];
    if (older.body->serial >= body.serial) break;
    std::erase_if(older.pairs, [&](const auto& pair) {
      if (&pair->second != &body) return false;
      Unpair(*pair);
      return true;
    });
  }
  entry.body = nullptr;
  std::erase(mByDepth, body.slot);
  std::erase(mBySerial, body.slot);
  mFreeSlots.push_back(std::exchange(body.slot, -1));
  mStale = true;
}

void BroadPhase::Track(PhysicsBody& body) {
  Entry& entry = mEntries[body.slot];
  btDbvtVolume bounds = SweptBounds(body);
  if (entry.bounds.Contain(bounds)) return;
  bounds.Expand({kLeeway, kLeeway, kLeeway});
  entry.bounds = bounds;
  mStale = true;
}

void BroadPhase::Prune() {
  if (!std::exchange(mStale, false)) return;

  // Bounds move little between two sweeps, so the last order is nearly right.
  const auto nearEnd = [this](int slot) { return mEntries[slot].bounds.Mins()[kSweepAxis]; };
  for (size_t i = 1; i < mByDepth.size(); ++i) {
    const int slot = mByDepth[i];
    const float place = nearEnd(slot);
    size_t j = i;
    for (; j > 0 && nearEnd(mByDepth[j - 1]) > place; --j) mByDepth[j] = mByDepth[j - 1];
    mByDepth[j] = slot;
  }

  // Packed together, as the sweep reads them many times over.
  mSwept.clear();
  for (const int slot : mByDepth) {
    const Entry& entry = mEntries[slot];
    const btVector3& min = entry.bounds.Mins();
    const btVector3& max = entry.bounds.Maxs();
    mSwept.push_back(
        {{min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()}, slot, entry.body->serial, entry.body->IsDynamic()});
  }
  // Overlaps are noted first and handed to their older bodies after, which keeps the loop to the packed bounds.
  mOverlaps.clear();
  const Swept* const swept = mSwept.data();
  const size_t count = mSwept.size();
  for (size_t i = 0; i < count; ++i) {
    const Swept& a = swept[i];
    const float farEnd = a.max[kSweepAxis];
    for (size_t j = i + 1; j < count; ++j) {
      const Swept& b = swept[j];
      if (b.min[kSweepAxis] > farEnd) break;
      const bool apart = a.min[0] > b.max[0] || b.min[0] > a.max[0] || a.min[1] > b.max[1] || b.min[1] > a.max[1];
      if (apart || (!a.dynamic && !b.dynamic)) continue;
      mOverlaps.push_back(a.serial < b.serial ? std::pair(a.slot, b.slot) : std::pair(b.slot, a.slot));
    }
  }
  for (const auto& [older, younger] : mOverlaps) mEntries[older].found.push_back(mEntries[younger].body);

  mPairs.clear();
  for (const int slot : mBySerial) {
    Entry& entry = mEntries[slot];
    Pair(entry, entry.found);
    entry.found.clear();
    for (const auto& pair : entry.pairs) mPairs.push_back(pair.get());
  }
}

/// Keeps the pairs of `older` that are still found, and adds those found anew.
void BroadPhase::Pair(Entry& older, std::vector<PhysicsBody*>& younger) {
  std::ranges::sort(younger, {}, &PhysicsBody::serial);
  std::vector<std::unique_ptr<BodyPair>>& pairs = older.pairs;
  bool same = pairs.size() == younger.size();
  for (size_t i = 0; same && i < pairs.size(); ++i) same = &pairs[i]->second == younger[i];
  if (same) return;

  std::vector<std::unique_ptr<BodyPair>> kept;
  kept.reserve(younger.size());
  auto old = pairs.begin();
  for (PhysicsBody* body : younger) {
    for (; old != pairs.end() && (*old)->second.serial < body->serial; ++old) Unpair(**old);
    if (old != pairs.end() && &(*old)->second == body) {
      kept.push_back(std::move(*old++));
    } else {
      kept.push_back(std::make_unique<BodyPair>(*older.body, *body));
    }
  }
  for (; old != pairs.end(); ++old) Unpair(**old);
  pairs = std::move(kept);
}

}  // namespace pellora
