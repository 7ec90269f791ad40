#include "ui/spare_dialogs.h"

#include "board/game_main.h"
#include "foundation/common.h"
#include "foundation/compatible.h"
#include "foundation/putils.h"
#include "sdk/rewarded_play.h"

namespace pellora {
namespace {

/// Seconds before a video can be declined.
constexpr float kDiscardDelay = 3;

}  // namespace

void LevelEndDialog::RestartBoard() {
  GameMain::Singleton()->RefreshGameFromGameLevel();
  node().DestroyNow();
}

void OneMoreTimeDialog::ShowDialog() {
  constexpr std::string_view kName = "OneMoreTimeDialog";
  if (Compatible::IsGroupB() && !Scene::Find(kName)) Open<OneMoreTimeDialog>(kName, kDialogNode);
}

void OneMoreTimeDialog::OnClickWatch() {
  if (std::exchange(isAction_, true)) return;
  Common::PlaySoundEffect("Common:button");
  PlayRewarded(placement::kOneMoreTime, *this, adBtn.Get());
}

void ATBUpgradeDialog::OnClickClaim() {
  if (std::exchange(Claimed_, true)) return;
  Hide();
  PUtils::AddUSDNumber(kDollars);
  PUtils::AddStarNumber(kChips);
  GameMain::Singleton()->RefreshUSDLabelValue();
  GameMain::Singleton()->RefreshStarLabelValue();
}

void DailyRewardsDialog::ShowDialog() {
  constexpr std::string_view kName = "DailyRewardsDialog";
  if (!PUtils::FindGameObjectByName(Scene::Find(kCanvas), kName)) Open<DailyRewardsDialog>(kName, kCanvas);
}

void VideoPromptDialog::Show(Action play, Action discard) {
  playHandler = std::move(play);
  discardHandler = std::move(discard);
  DialogBase::Show();
}

void VideoPromptDialog::SuperStart() {
  discardButton->SetActive(false);
  PUtils::SetTimeout(kDiscardDelay, Guarded([this] { discardButton->SetActive(true); }));
}

void VideoPromptDialog::OnPlayClicked() {
  Hide();
  if (playHandler) playHandler();
}

void VideoPromptDialog::OnCloseClicked() {
  Hide();
  if (discardHandler) discardHandler();
}

void DiscardVideoDialog::ShowDialog(Action play, Action discard) {
  Build<DiscardVideoDialog>("DiscardVideoDialog", kCanvas).Show(std::move(play), std::move(discard));
}

void WinFreeDialog::ShowDialog() {
  auto& dialog = Open<WinFreeDialog>("WinFreeDialog", kCanvas);
  const Ref<Node> effect = PUtils::InstantiateDump("Win/FreeSpin", Scene::Find("Effects"), true);
  dialog.After(dialog.delayTime, [&dialog, effect] {
    dialog.Hide();
    effect->Destroy();
  });
}

void WinFreeAgainDialog::ShowDialog() {
  auto& dialog = Open<WinFreeAgainDialog>("WinFreeAgainDialog", kCanvas);
  dialog.After(dialog.delayTime, [&dialog] { dialog.Hide(); });
}

}  // namespace pellora
