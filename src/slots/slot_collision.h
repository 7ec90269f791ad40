#pragma once

#include "board/score_collision.h"
#include "engine/scene/node.h"

namespace pellora {

/// The sliding pocket: a piece that falls into it is won, and queues a spin.
class SlotCollision final : public ScoreCollision {
 public:
  static SlotCollision* Singleton();

  /// A hidden pocket neither moves nor scores.
  void Show(bool show) { node().SetActive(show); }
  void ShowPlaneA(bool show);

  /// The ends of the track, in local x.
  float leftPos = 0;
  float rightPos = 0;
  /// Units a second.
  float speed = 0.8f;
  /// Two faces of the pocket, of which one is shown.
  Ref<Node> PlaneA_, PlaneB_;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnObjectDrop(Node& other) override;
  void Flip();

  bool moving = true;
  bool moveRight = true;
};

}  // namespace pellora
