/*
 * Animate records tracks and Start runs one tween that poses them all, so tracks are added
 * beforehand.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

namespace pellora {

void Skeleton::Animate(Node& bone, std::vector<Key> keys) {
  mLength = std::max(mLength, keys.back().time);
  // Takes the rest position before posing, and shows the first key at once.
  mTracks.emplace_back(Track{bone, bone.AnchoredPosition(), std::move(keys)}).Pose(0);
}

void Skeleton::Start() {
  const auto pose = [this](float time) {
    for (const Track& track : mTracks) track.Pose(time);
  };
  tween::Value(*this, 0, mLength, mLength, pose).With(Ease::Linear).Unscaled().OnComplete(*this, [this] {
    completed();
  });
}

void Skeleton::Track::Pose(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  // Before the first key or after the last, both ends are the same key, so t is 0 and the pose
  // holds.
  const Key& from = next == keys.begin() ? *next : next[-1];
  const Key& to = next == keys.end() ? from : *next;
  const float t = to.time > from.time ? Eased(to.ease, (time - from.time) / (to.time - from.time)) : 0;

  bone->SetAnchoredPosition(rest + glm::mix(from.offset, to.offset, t));
  bone->SetLocalRotation(FromEuler({0, 0, glm::mix(from.angle, to.angle, t)}));
  bone->SetLocalScale(Vec3(glm::mix(from.scale, to.scale, t), 1));
}

}  // namespace pellora
