#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"

namespace pellora {

/// A two-dimensional skeletal animation. Its bones are objects of a canvas, so each carries its pictures and the bones
/// below it. It plays once, from its start, on the unscaled clock.
class Skeleton final : public Component {
 public:
  /// A bone's pose at one moment, counted from where the bone was placed.
  struct Key {
    /// In seconds.
    float time = 0;
    Vec2 offset{0};
    /// Degrees counter-clockwise.
    float angle = 0;
    Vec2 scale{1};
    /// Of the way from the key before.
    Ease ease = Ease::InOutSine;
  };

  /// The keys are in the order of their times. The first holds until its time, and the last from then on.
  void Animate(Node& bone, std::vector<Key> keys);

  /// The last key of all has been reached.
  Event<> completed;

 private:
  struct Track {
    Ref<Node> bone;
    Vec2 rest;
    std::vector<Key> keys;

    void Pose(float time) const;
  };

  void Start() override;

  std::vector<Track> mTracks;
  float mLength = 0;
};

}  // namespace pellora
