/*
 * Drives the skill buttons, their daily uses and their cool-downs. Uses and the cool-down's end
 * are stored under keys that finish with the skill's id, so each skill has its own and a restart
 * picks them up again. Using a skill writes both, saves, and restarts a countdown that refreshes
 * the button every second. A click only opens the dialog, which then calls back into the grant.
 */
#include "board/skills.h"

#include "board/game_main.h"
#include "board/skill_dialogs.h"
#include "engine/core/run_local.h"
#include "engine/storage/prefs.h"
#include "foundation/common.h"
#include "foundation/const.h"
#include "foundation/data_core.h"
#include "foundation/local_storage.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "sdk/third_party_helper.h"
#include "slots/hot_mode.h"
#include "slots/rlx_machine.h"

namespace pellora {
namespace {

// Stored keys; the skill's id follows each.
constexpr char kResetTimeKey[] = "SKILL_TIME";
constexpr char kUseCountKey[] = "SKILL_USE_COUNT";
constexpr char kCoolDownEndKey[] = "SKILL_CD2";

constexpr float kGrey = 128.0f / 255;

RunLocal<Ref<SkillShake>> gShake;
RunLocal<Ref<SkillWall>> gWall;

/// Unix seconds; 0 when it is missing or unreadable.
std::int64_t StoredTime(const std::string& key) {
  // Text that is no number and negative numbers both end up as 0, so callers have one value to
  // test for.
  return std::max<std::int64_t>(0, ParseInt64(Prefs::GetString(key)).value_or(0));
}

}  // namespace

void SkillBase::Start() {
  // Has to come first: it sets the id that the keys below are built from, and the length of the
  // cool-down.
  BeforeStart();
  const std::int64_t now = PUtils::GetCurrentTimestamp(), lastReset = StoredTime(kResetTimeKey + mSkillId);
  // 0 means that no reset was stored yet, so a first launch fills the uses just as a new day does.
  if (lastReset == 0 || PUtils::CheckDateChange(lastReset, now)) {
    Prefs::SetString(kResetTimeKey + mSkillId, NumberText(now));
    Prefs::SetInt(kUseCountKey + mSkillId, SKILL_USE_COUNT_PER_DAY);
    LocalStorage::Save();
  }
  CheckCD();
}

void SkillBase::FollowFreeUses(const char* key, int current) {
  // The pointer is captured, not the text, so `key` must outlive this component.
  DataCore::Singleton().On(DataCore::kOnValueChanged, *this, [this, key](Object&, const ValueChangedArgs& change) {
    if (change.ArgName == key) ShowRed(change.ArgIntValue > 0);
  });
  // The listener hears only of later changes, so the present value is shown by hand.
  ShowRed(current > 0);
}

int SkillBase::GetSkillUseCount() const { return Prefs::GetInt(kUseCountKey + mSkillId); }

void SkillBase::UseSkill() {
  // Stops at zero: 5 uses become 4, and 0 becomes max(1, 0) - 1 = 0.
  Prefs::SetInt(kUseCountKey + mSkillId, std::max(1, GetSkillUseCount()) - 1);
  // The end is stored as a point in time, not as seconds left, so the cool-down goes on while the
  // game is closed. `CheckCD` reads it back from here.
  Prefs::SetString(kCoolDownEndKey + mSkillId, NumberText(PUtils::GetCurrentTimestamp() + mSkillCD));
  LocalStorage::Save();
  CheckCD();
}

void SkillBase::CheckCD() {
  // A clock that was set back must not lock the skill for longer than one cool-down.
  const std::int64_t remaining = StoredTime(kCoolDownEndKey + mSkillId) - PUtils::GetCurrentTimestamp();
  // The old countdown is stopped first, or two of them would write to the same labels.
  mCountdown.Stop();
  // With a cool-down of 180, an end 500 seconds away counts from 180, and one already past counts
  // from 0.
  mCountdown = StartRoutine(CountDown(static_cast<int>(std::clamp<std::int64_t>(remaining, 0, mSkillCD))));
}

Routine SkillBase::CountDown(int seconds) {
  for (; seconds > 0; --seconds) {
    RefreshUI(seconds);
    co_await Seconds(1);
  }
  // Also the only refresh when nothing is left to wait for; it is what enables the button again.
  RefreshUI(0);
}

void SkillBase::RefreshUI(int cd) {
  const int uses = GetSkillUseCount();
  mUseCountLabel->text = LabelText(uses);
  SetButtonEnabled(cd <= 0 && uses > 0);
  mCdLabel->node().SetActive(cd > 0);
  mCdLabel->text = LabelText(cd);
  mMaskImage->color = cd > 0 ? Color{kGrey, kGrey, kGrey, 1} : kWhite;
}

SkillShake* SkillShake::Singleton() { return gShake->Get(); }

void SkillShake::BeforeStart() {
  mSkillCD = Const::ShakeSkillCD;
  mSkillId = "SHAKE";
  // A button that already holds the place keeps it.
  if (!*gShake) *gShake = this;
  FollowFreeUses(Const::FreeSkillShake, PUtils::GetFreeSkillShake());
}

void SkillShake::ActSkill() {
  Logger::Log("Use Skill Shake");
  UseSkill();
  GameMain::Singleton()->SkillShake();
}

void SkillShake::Grant() {
  ActSkill();
  // During fever the skill still acts, but no spin is started.
  if (!HotMode::Singleton()->IsFoverMode()) RLXMachine::Singleton()->StartRLX();
}

void SkillShake::OnClicked() {
  ThirdPartyHelper::TrackEvent("btn_skill_shake_clicked");
  Common::PlaySoundEffect("Common:button");
  SkillShakeDialog::ShowDialog(PUtils::GetFreeSkillShake(), nullptr);
}

SkillWall* SkillWall::Singleton() { return gWall->Get(); }

void SkillWall::BeforeStart() {
  mSkillCD = Const::WallSkillCD;
  mSkillId = "WALL";
  if (!*gWall) *gWall = this;
  FollowFreeUses(Const::FreeSkillWall, PUtils::GetFreeSkillWall());
}

void SkillWall::ActSkill() {
  Logger::Log("Use Skill Wall");
  UseSkill();
  GameMain::Singleton()->AppearWall(false, 0);
}

void SkillWall::OnClicked() {
  ThirdPartyHelper::TrackEvent("btn_skill_wall_clicked");
  Common::PlaySoundEffect("Common:button");
  SkillWallDialog::ShowDialog(PUtils::GetFreeSkillWall(), nullptr);
}

}  // namespace pellora
