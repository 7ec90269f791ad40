/*
 * Runs the dialogs that offer the shake and wall skills. The two differ only in a constant
 * description of the skill, which the shared code reads for names, events, the video placement and
 * the skill to grant. Opening one builds the matching template and picks its buttons. From there a
 * click on cash or free use grants the skill directly, while the video click hands over to the
 * rewarded playback.
 */
#include "board/skill_dialogs.h"

#include "board/game_main.h"
#include "board/skills.h"
#include "foundation/common.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "sdk/rewarded_play.h"
#include "sdk/third_party_helper.h"

#include "ui/no_spin_dialog.h"
#include "ui/offers.h"

namespace pellora {

struct SkillDialog::Kind {
  /// As the skill is named in templates and the log, and in analytics events.
  std::string name, eventName;
  RewardedPlacement placement;
  // A function rather than a reference, because these constants are built before the skill's
  // component exists; it is looked up when needed.
  SkillBase& (*skill)();
  void (*spendFreeUse)();
};

namespace {

const SkillDialog::Kind kShake{"Shake", "shake", placement::kShake,
                               []() -> SkillBase& { return *SkillShake::Singleton(); }, PUtils::SetFreeSkillShakeUsed};
const SkillDialog::Kind kWall{"Wall", "wall", placement::kWall, []() -> SkillBase& { return *SkillWall::Singleton(); },
                              PUtils::SetFreeSkillWallUsed};

}  // namespace

SkillShakeDialog::SkillShakeDialog() : SkillDialog(kShake) {}
SkillWallDialog::SkillWallDialog() : SkillDialog(kWall) {}
void SkillShakeDialog::ShowDialog(int freeNum, Action handler) { SkillDialog::ShowDialog(kShake, freeNum, handler); }
void SkillWallDialog::ShowDialog(int freeNum, Action handler) { SkillDialog::ShowDialog(kWall, freeNum, handler); }

void SkillDialog::ShowDialog(const Kind& kind, int freeNum, Action handler) {
  // The videos left decide whether the dialog opens, whatever `freeNum` is.
  if (PUtils::GetWatchVideoRemained() <= 0) return NoSpinDialog::ShowDialog();
  ThirdPartyHelper::TrackEvent(kind.eventName + "_dialog_show");

  // With `freeNum` 1 only the free button shows. With 0 the pay button shows, joined by the buy
  // button for organic players.
  const bool organic = PUtils::IsPlayerOrganic(), free = freeNum > 0;
  // Yields names such as "ShakeDialogOrganic" or "WallDialog", so a template must exist under each
  // of them.
  auto& dialog = Build<SkillDialog>(kind.name + (organic ? "DialogOrganic" : "Dialog"), kDialogNode);
  dialog.mBuyButton->node().SetActive(organic && !free);
  dialog.mPayButton->node().SetActive(!free);
  dialog.mFreeButton->node().SetActive(free);
  dialog.mSkillHandler = std::move(handler);
  dialog.Show();
}

void SkillDialog::SuperStart() {
  mBuyButton->interactable = true;
  mRemainedLabel->text = RemainingText(mKind.skill().GetSkillUseCount());
  mNumLabel_->text = RemainingText(PUtils::GetWatchVideoRemained());
  BuyPriceLabel_->text = LabelText(PUtils::GetBuyPrice());
}

void SkillDialog::OnHidedOver() { ThirdPartyHelper::TrackEvent(mKind.eventName + "_dialog_hide"); }

void SkillDialog::OnClickBuy() {
  // The exchange lets only the first click through. The flag is shared with the two free buttons,
  // so a quick tap on a second button cannot grant the skill twice.
  if (std::exchange(Clicked_, true)) return;
  Logger::Log("Buy " + mKind.name);
  Common::PlaySoundEffect("Common:button");
  // A failed purchase grants nothing, yet the dialog closes either way.
  if (BuyFullEnergy(PUtils::GetBuyPrice())) {
    ThirdPartyHelper::TrackEvent("Buy" + mKind.name);
    mKind.skill().Grant();
  }
  Hide();
}

void SkillDialog::OnClickFree() {
  if (std::exchange(Clicked_, true)) return;
  Logger::Log("Free Skill " + mKind.name);
  ThirdPartyHelper::TrackEvent(mKind.placement.eventStem);
  Common::PlaySoundEffect("Common:button");
  GameMain::Singleton()->HideNoCashTip();
  // Neither hides the dialog nor grants the skill here; the dialog is passed along with its
  // placement and button.
  PlayRewarded(mKind.placement, *this, adBtn.Get());
}

void SkillDialog::OnClickFree2() {
  if (std::exchange(Clicked_, true)) return;
  ThirdPartyHelper::TrackEvent(mKind.eventName + "_dialog_free");
  Hide();
  // The free use is spent before the skill is granted.
  mKind.spendFreeUse();
  mKind.skill().Grant();
}

void SkillDialog::OnCloseClicked() {
  ThirdPartyHelper::TrackEvent("skill_" + mKind.eventName + "_close");
  Hide();
}

}  // namespace pellora
