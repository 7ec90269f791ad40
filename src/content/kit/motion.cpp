/*
 * Sets decorations moving by adding a component to their node: each update advances a phase by
 * unscaled time, and a pose function writes one property from it. Poses write absolute values, so
 * two that share a property, as Spin and Sway do, overwrite each other. The functions return the
 * node they were given.
 */
#include "content/kit/motion.h"

#include <cmath>

#include "engine/core/time.h"

namespace pellora::kit {
namespace {

/// Poses its object from the fraction of a period that has passed.
class Cycle final : public Component {
 public:
  using Pose = std::function<void(Node& node, float phase)>;

  Cycle(float period, Pose pose) : mPeriod(period), mPose(std::move(pose)) {}

 private:
  void Update() override {
    // fmod drops whole periods after a long frame and keeps the sign: Spin at -18 has a period of
    // -20, so the phase runs from 0 towards -1.
    mPhase = std::fmod(mPhase + Time::UnscaledDelta() / mPeriod, 1.0f);
    mPose(node(), mPhase);
  }

  float mPeriod;
  Pose mPose;
  float mPhase = 0;
};

Node& Repeat(Node& node, float period, Cycle::Pose pose) { return node.Add<Cycle>(period, std::move(pose)).node(); }

float Wave(float phase) { return std::sin(2 * kPi * phase); }

}  // namespace

Node& Spin(Node& node, float degreesPerSecond) {
  return Repeat(node, 360 / degreesPerSecond, [](Node& n, float phase) {
    n.SetLocalRotation(FromEuler({0, 0, 360 * phase}));
  });
}

Node& Flip(Node& node, float period) {
  // Never quite edge-on, so that it seems to have a thickness.
  return Repeat(node, period, [](Node& n, float phase) {
    n.SetLocalScale({0.3f + 0.7f * std::abs(std::cos(kPi * phase)), 1, 1});
  });
}

Node& Pulse(Node& node, float amount, float period) {
  // The resting scale is read once, during this call, so set it beforehand; later changes are
  // overwritten.
  return Repeat(node, period, [amount, rest = node.LocalScale()](Node& n, float phase) {
    n.SetLocalScale(rest * (1 + amount * Wave(phase)));
  });
}

Node& Bob(Node& node, float height, float period) {
  return Repeat(node, period, [height, rest = node.AnchoredPosition()](Node& n, float phase) {
    n.SetAnchoredPosition(rest + Vec2(0, height * Wave(phase)));
  });
}

Node& Sway(Node& node, float degrees, float period) {
  return Repeat(node, period, [degrees](Node& n, float phase) {
    n.SetLocalRotation(FromEuler({0, 0, degrees * Wave(phase)}));
  });
}

}  // namespace pellora::kit
