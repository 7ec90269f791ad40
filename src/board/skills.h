#pragma once

#include <string>

#include "engine/ui/controls.h"

namespace pellora {

struct ValueChangedArgs;

/// The button of a skill, with its uses for the day and its cool-down. Both outlast a restart.
class SkillBase : public Component {
 public:
  static constexpr int SKILL_USE_COUNT_PER_DAY = 2000000;
  /// Seconds.
  static constexpr int SKILL_USE_CD = 180;

  /// Uses the skill, and adds whatever comes with it. This is what a free use, a purchase and a video give.
  virtual void Grant() = 0;
  /// Spends one use and starts the cool-down.
  void UseSkill();
  int GetSkillUseCount() const;
  void ShowRed(bool show) { mRedImage->node().SetActive(show); }
  void SetButtonEnabled(bool enabled) { mUseButton->interactable = enabled; }

  Ref<Text> mUseCountLabel, mCdLabel;
  Ref<Button> mUseButton;
  /// Grey during the cool-down.
  Ref<Image> mMaskImage;
  /// The dot that tells of a free use.
  Ref<Image> mRedImage;

 protected:
  virtual void BeforeStart() {}
  /// Keeps the red dot in step with the free uses that `DataCore` holds under that key.
  void FollowFreeUses(const char* key, int current);

  std::string mSkillId;
  /// Seconds.
  int mSkillCD = SKILL_USE_CD;

 private:
  void Start() final;
  void CheckCD();
  Routine CountDown(int seconds);
  void RefreshUI(int cd);

  Timer mCountdown;
};

/// Drops a big coin and shakes the table.
class SkillShake final : public SkillBase {
 public:
  static SkillShake* Singleton();

  void ActSkill();
  /// Outside fever, a slot spin comes with it.
  void Grant() override;
  void OnClicked();

 private:
  void BeforeStart() override;
};

/// Raises walls along the table's sides.
class SkillWall final : public SkillBase {
 public:
  static SkillWall* Singleton();

  void ActSkill();
  void Grant() override { ActSkill(); }
  void OnClicked();

 private:
  void BeforeStart() override;
};

}  // namespace pellora
