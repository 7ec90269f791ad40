#pragma once

#include "engine/scene/node.h"

namespace pellora {

/// The tutorial of the first start. It counts as seen from its first step on.
class TutoNew final : public Component {
 public:
  void ShowTuto2() { Advance(1, tuto1, tuto2); }
  void ShowTuto3() { Advance(2, tuto2, tuto3); }
  void ShowTuto4() { Advance(3, tuto3, tuto4); }
  /// An organic install ends here.
  void ShowTuto5();
  void HideTuto() { Advance(5, tuto5, nullptr); }

  /// The steps, all inactive at first.
  Ref<Node> tuto1, tuto2, tuto3, tuto4, tuto5;

 private:
  void Start() override;
  /// With no `next`, the overlay is switched off.
  void Advance(int step, const Ref<Node>& shown, const Ref<Node>& next);
};

/// Keeps a pointer's ornament turning clockwise.
class GuildRotation final : public Component {
 public:
  /// Degrees a second.
  static constexpr float SPEED = 45;

  Ref<Node> mObjToRot;

 private:
  void Update() override;
};

}  // namespace pellora
