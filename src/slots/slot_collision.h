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

  /// Where the pocket is on its track, to carry over a save and a relaunch.
  struct Phase {
    /// Local x.
    float x = 0;
    bool moveRight = true;
    /// Seconds into the turn at an end, which it makes before it slides the way `moveRight` says; -1 while sliding.
    float turned = -1;
  };
  Phase SavedPhase() const;
  /// Goes on from a saved phase once the table is no longer held. A phase that makes no sense here is ignored, with a
  /// log line, and answers false.
  bool RestorePhase(const Phase& phase);

 private:
  void Awake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnObjectDrop(Node& other) override;
  void Flip();
  /// Makes the rest of a turn that was `turned` seconds in.
  void FinishTurn(float turned);

  bool moving = true;
  bool moveRight = true;
  /// Unscaled seconds into the running turn, as its tweens count them.
  float mTurned = 0;
  /// A turn that a relaunch left to finish once the table plays; -1 for none.
  float mTurnToFinish = -1;
};

}  // namespace pellora
