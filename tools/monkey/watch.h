#pragma once

namespace pellora::monkey {

/// What must hold after every frame of a run, whatever the player does.
class Watch {
 public:
  /// Call it after each frame that ran. Throws one line that says what does not hold.
  void Check();

 private:
  void CheckProgress();

  int mFrames = 0;
  int mSpins = 0;
  // Seconds for which each has lasted.
  int mSpinTime = 0;
  int mFeverTime = 0;
  int mBlockedTime = 0;
};

}  // namespace pellora::monkey
