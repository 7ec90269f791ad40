#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pellora {

/// Strokes its kinematic body along z, a quarter of a sine wave each way.
class Pusher final : public Component {
 public:
  /// Where the long push starts and how far it goes, in world units.
  static constexpr float LONG_PUSH_Z = -71.0f;
  static constexpr float LONG_PUSH_LENGTH = 7.2f;
  /// Radians a second for each unit of the block's width.
  static constexpr float LONG_PUSH_SPEED_RATE = 0.1f;

  /// The pusher that woke last.
  static Pusher* Singleton();

  /// Takes effect with the next half-stroke. A pusher that replaces this one takes the rate over.
  void SetSpeedRate(float rate) { SpeedRate_ = rate; }
  /// Asks for a long push after the next return. Answers false, and calls nothing, while there is one to make already.
  bool ChangeMaxLength(Action handler, Action midHandler, Action startHandler, Action cutOffHandler = {});
  bool DoLongPush(Action handler, Action midHandler, Action startHandler);
  void ResetNormalLength() {}
  /// For a pusher that is being removed: forgets its long push and gives back that push's cut-off handler, if any.
  Action AbandonLongPush();

  /// Where the block is in its strokes, to carry over a save and a relaunch.
  struct Phase {
    /// A `Stroke`.
    int stroke = 0;
    float time = 0;
    float speed = 0;
    float length = 0;
    float startZ = 0;
    float z = 0;
    float widthScale = 1;
  };
  Phase SavedPhase() const;
  /// Whether the phase can be this pusher's: a stroke it makes, within its travel and its widths.
  bool Fits(const Phase& phase) const;
  /// Goes on from a saved phase. A long push that was under way goes on too, and the next request for one takes it
  /// over. A phase that does not fit is ignored, with a log line, and answers false.
  bool RestorePhase(const Phase& phase);
  /// For a board whose phase is lost: goes on from a forward stroke with the block's centre at `z`, within its stroke.
  void StandAt(float z);

 private:
  enum class Stroke { Forward, Return, LongWait, LongForward, LongReturn };

  struct LongPush {
    bool requested = false;
    /// Under way since before a relaunch, with nobody waiting for it yet.
    bool unclaimed = false;
    Action end, mid, start, cutOff;
  };

  void Awake() override;
  void Update() override;

  void Turn();
  void BeginForward();
  void BeginLongPush();
  void Begin(Stroke stroke, float length, float speed);
  void JumpTo(float z, Vec3 scale);
  float LongPushSpeed() const;

  Vec3 mDefaultPosition{0};
  Vec3 mDefaultScale{1};
  Stroke mStroke = Stroke::Forward;
  /// Of the running half-stroke: signed radians a second, amplitude, starting z and seconds run.
  float mSpeed = 0;
  float mLength = 0;
  float mStartPositionZ = 0;
  float mTime = 0;
  LongPush mLongPush;
  float SpeedRate_ = 1;
};

}  // namespace pellora
