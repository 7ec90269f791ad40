/*
 * Answers the buttons of the menu and the settings, and shows short tips. Most handlers play the
 * button sound, change what is visible or stored, and report an event. The menu's pages exclude
 * one another, and the cash-out and redeem shortcuts open the task dialog or, when the balance is
 * too low, a dialog that gets the missing amount. Choosing a scene also replaces the machine on
 * the table and restores the walls, which depends on the order of its calls.
 */
#include "board/carousel_controller.h"
#include "board/game_main.h"
#include "engine/scene/tween.h"
#include "features/task_dialog.h"
#include "foundation/common.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "sdk/third_party_helper.h"
#include "ui/notices.h"
#include "ui/question_dialog.h"

namespace pellora {
namespace {

/// The least that the shortcuts cash out, in dollars, and redeem, in chips.
constexpr float kCashoutDollars = 9.9f;
constexpr int kRedeemChips = 500000;
/// Seconds that a tip takes to appear, and then stays.
constexpr float kTipAppearTime = 0.35f;
constexpr float kTipStayTime = 1.5f;

void PlayButtonSound() { Common::PlaySoundEffect("Common:button"); }

void ReportSwitch(const std::string& prefix, bool on) {
  ThirdPartyHelper::TrackEvent(prefix + (on ? "open" : "close"));
}

// The state is read again after the switch, so the event names the new one: opening the settings
// sends "set_plane_open".
void TogglePanel(Node& panel, const char* eventPrefix) {
  PlayButtonSound();
  panel.SetActive(!panel.ActiveSelf());
  ReportSwitch(eventPrefix, panel.ActiveSelf());
}

// The callback keeps only the pointer to `closeEvent`, so callers must pass text that outlives the
// dialog, such as a literal. With enough money that event is not sent from here.
void OpenCashout(const char* openEvent, const char* closeEvent) {
  PlayButtonSound();
  ThirdPartyHelper::TrackEvent(openEvent);
  // Cash-outs are made in the Redeem hub.
  if (PUtils::HasUSDNumber(kCashoutDollars)) return TaskDialog::ShowDialog();
  NoCashDialog::ShowDialog(PUtils::LackingUSDNumber(kCashoutDollars),
                           [closeEvent] { ThirdPartyHelper::TrackEvent(closeEvent); });
}

}  // namespace

void GameMain::SetMenuNodeHide() {
  for (const Ref<Node>& page : {mHome, mCashout, mRedeem, mCollect}) page->SetActive(false);
}

void GameMain::SetMenuVisible(bool visible) { mMenu->SetActive(visible); }

// The names must match the scene's objects letter for letter. The carousel is looked up from the
// Home page, so `mHome` has to be set before it.
void GameMain::InitMenuNode() {
  mMenu = node().Descendant("Menu");
  mHome = node().Descendant("Home");
  mCashout = node().Descendant("Cashout");
  mRedeem = node().Descendant("Redeem");
  mCollect = node().Descendant("Challeng");
  mSkillWall = node().Descendant("Wall");
  mSkillShake = node().Descendant("Shake");
  mCarouseControl = PUtils::FindComponent<CarouselController>(mHome.Get(), "CarouselController");
}

// All pages are hidden before the chosen one is shown, which leaves one open whichever was open
// before.
void GameMain::OpenMenuPage(Node& page, const char* event) {
  PlayButtonSound();
  SetMenuNodeHide();
  page.SetActive(true);
  ThirdPartyHelper::TrackEvent(event);
}

void GameMain::OnClickMenuMachine() { OpenMenuPage(*mHome, "menu_machine_open"); }
void GameMain::OnClickMenuCashout() { OpenMenuPage(*mCashout, "menu_cashout_open"); }
void GameMain::OnClickMenuRedeem() { OpenMenuPage(*mRedeem, "menu_redeem_open"); }
void GameMain::OnClickMenuCollect() { OpenMenuPage(*mCollect, "menu_collection_open"); }

void GameMain::OnClickMenuBack() {
  PlayButtonSound();
  SetMenuNodeHide();
  SetMenuVisible(false);
  mSkillShake->SetActive(true);
  mSkillWall->SetActive(true);
  ThirdPartyHelper::TrackEvent("game_return");
}

void GameMain::OnClickCoinCashButton() {
  ThirdPartyHelper::TrackEvent("btn_coin_cash_clicked");
  TaskDialog::ShowDialog();
}

void GameMain::OnClickCollButton() {
  ThirdPartyHelper::TrackEvent("btn_D1000_clicked");
  TaskDialog::ShowDialog();
  PUtils::SetTaskClicked();
  mTaskRed->SetActive(false);
}

void GameMain::OnClickCashoutPaypal() { OpenCashout("cashout_paypal_open", "cashout_paypal_close"); }

void GameMain::OnClickCashoutePayment() { OpenCashout("cashout_epayment_open", "cashcashout_epayment_close"); }

void GameMain::OnClickRedeemWalmart() {
  PlayButtonSound();
  ThirdPartyHelper::TrackEvent("redeem_walmart_1_open");
  // Exactly 500000 chips are enough; with 320000 the dialog is given the missing 180000.
  if (PUtils::GetStarNumber() >= kRedeemChips) return TaskDialog::ShowDialog();
  NoCoinDialog::ShowDialog(kRedeemChips - PUtils::GetStarNumber(),
                           [] { ThirdPartyHelper::TrackEvent("redeem_walmart_1_close"); });
}

void GameMain::OnClickSetting() { TogglePanel(*mSetting, "set_plane_"); }

void GameMain::OnClickInfo() { TogglePanel(*mInfoGo, "set_tips_"); }

void GameMain::OnClickConfigShake() {
  PlayButtonSound();
  PUtils::SetShakeOpen(!PUtils::IsShakeOpen());
  ReportSwitch("set_shock_", PUtils::IsShakeOpen());
}

// The click is played before the switch, thus under the old setting. MuteAudio takes the opposite
// of the stored value.
void GameMain::OnClickConfigAudio() {
  PlayButtonSound();
  PUtils::SetAudioOpen(!PUtils::IsAudioOpen());
  Common::MuteAudio(!PUtils::IsAudioOpen());
  ReportSwitch("set_sound_", PUtils::IsAudioOpen());
}

void GameMain::OnClickSelectScene() {
  PlayButtonSound();
  const int index = mCarouseControl->GetSelectSceneIndex();
  // Stored first, because the machine is chosen by the stored index.
  PUtils::SetSelectSceneIndex(index);
  RefreshGameSceneFixedObject();
  // The walls belong to the machine, so this must follow its replacement. It first marks the walls
  // as lowered; otherwise raising them again would count as no change, and those of the new
  // machine would stay down for the time that is left.
  SetSceneDefault();
  mCarouseControl->SetDefaultSceneIndex(index);
  ThirdPartyHelper::TrackEvent("scene_play_" + NumberText(index));
}

void GameMain::OnClickedQuesting() { QuestionDialog::ShowDialog(); }

// A call during a showing changes nothing and returns false, so callers report one event per
// showing. The stay begins when the appearance ends: 0.35 and 1.5 seconds make about 1.85 in all
// at normal game speed.
bool GameMain::ShowTip(Node& tip) {
  if (tip.ActiveSelf()) return false;
  tip.SetActive(true);
  tip.SetLocalScale(1);
  tween::Kill(tip);
  tween::Scale(tip, 1, kTipAppearTime).With(Ease::OutBack).Unscaled().OnComplete(*this, [this, &tip] {
    Delay(kTipStayTime, tip.Guarded([&tip] { tip.SetActive(false); }));
  });
  return true;
}

void GameMain::ShowAdsNotOk() {
  if (ShowTip(*mTipAdsNotOk)) ThirdPartyHelper::TrackEvent("show_ads_not_ok");
}

void GameMain::ShowTips5() {
  if (ShowTip(*mTips5)) ThirdPartyHelper::TrackEvent("show_tips5");
}

void GameMain::ShowNoCashTip() { ShowTip(*mTipCashLake); }

void GameMain::HideNoCashTip() { mTipCashLake->SetActive(false); }

}  // namespace pellora
