/*
 * Runs the application's life from launch to background. Awake prepares statistics, device
 * settings, sign-in and stored data, and then loads the game scene; start adds the routine that
 * serves save requests at the end of frames. After that, focus changes drive the rest: a return
 * may ask for an interstitial, shows dialogs and requests offerwall rewards, while a leave stores
 * statistics, uploads logs and saves at once.
 */
#include "board/application_scene.h"

#include "backend/server2.h"
#include "board/game_main.h"
#include "board/game_manager.h"
#include "board/off_line_dialog.h"
#include "board/save_moment.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "features/shop_config.h"
#include "foundation/cache.h"
#include "foundation/const.h"
#include "foundation/g.h"
#include "foundation/local_language.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "platform/config.h"
#include "sdk/mopub_helper.h"
#include "sdk/third_party_helper.h"
#include "ui/one_dollar_dialog.h"

namespace pellora {
namespace {

/// An interstitial is asked for on a return after more than this many seconds, or on this many returns within them.
constexpr double kInterstitialAfter = 180;
constexpr int kInterstitialReturns = 4;
/// Seconds from the return to the request.
constexpr float kInterstitialDelay = 0.5f;

void SignIn() {
  const bool newDay = PUtils::IsDiffentDaySignIn();
  if (newDay) {
    PUtils::ResetDropPassiveChipNum();
    PUtils::AddSignInDayNum();
    PUtils::ResetHotModeNumDay();
  }
  // The very first sign-in has no earlier time and counts as a login even if no new day was found.
  if (newDay || PUtils::GetLastSignInTime() == 0) {
    Statistics::Instance().CountLoginTimes();
    Cache::SetBool(Const::NewDayLoginIn, true);
  }
  // Stays last, because the zero test above must see the time of the previous sign-in.
  PUtils::SetLastSignInTime();
}

/// For a player whose balances are older than the lifetime totals.
void SeedLifetimeTotals() {
  if (PUtils::GetUSDNumberTotal() == 0) PUtils::AddUSDNumberTotal(0);
  // Runs only while the total is still 0: a balance of 250 chips then adds 250, and later launches
  // leave the total alone.
  if (PUtils::GetChipGot() == 0 && PUtils::GetStarNumber() >= 1) PUtils::AddChipGot(PUtils::GetStarNumber());
}

/// Saves at the end of each frame in which something asked for a save.
Routine SaveWhenAsked() {
  for (;;) {
    co_await EndOfFrame();
    SaveMoment::EndFrame();
  }
}

void RequestInterstitial() {
  if (MoPubHelper* adverts = MoPubHelper::Instance()) adverts->ShowInterstitial();
}

}  // namespace

bool InterstitialRule::OnReturn(double now) {
  // The count rises only when the time test fails. With a start at 1000, returns at 1050, 1100,
  // 1150 and 1170 make the fourth one due, while a first return at 1181 is due at once.
  const bool due = now - mEnterBackgroundTime > kInterstitialAfter || ++mEnterTimes >= kInterstitialReturns;
  if (due) mIsPlayed = true;
  return due;
}

void InterstitialRule::OnLeave(double now) {
  // Starts a new period only after a request. Other leaves change nothing, so the time keeps
  // running from the earlier start and short absences add up to the fourth return.
  if (mIsPlayed) *this = InterstitialRule(now);
}

void ApplicationScene::SuperOnAwake() {
  KVApplication::SuperOnAwake();
  // Comes before the scene is loaded, so that the scene starts with statistics, settings and
  // language in place.
  Initialize();
  Scene::Load("GameScene");
}

void ApplicationScene::SuperOnStart() {
  KVApplication::SuperOnStart();
  StartRoutine(SaveWhenAsked());
}

void ApplicationScene::Initialize() {
  // Loaded before SignIn, which counts a login in these statistics.
  Statistics::Instance().LoadStatistics();
  DeviceSettings& device = Application::Device();
  device.multiTouch = false;
  device.portraitOnly = true;
  device.neverSleep = true;
  SignIn();
  PUtils::ClearOldSaveDataOnce();
  ThirdPartyHelper::OnApplicationLaunch();
  GameManager::InitOnce();
  GameManager::TimeCheck();
  // A board saved under another save version is deleted instead of being read.
  if (PUtils::GetSaveVersion() != Const::SaveVersion) {
    PUtils::SetSaveVersion();
    GameMain::DeleteSavedFile();
  }
  SeedLifetimeTotals();
  ShopConfig::Load();
  LocalLanguage::SetLanguage(platform::Config::Current().language);
}

void ApplicationScene::OnApplicationFocus(bool focused) {
  // An instance other than the current application object ignores focus changes.
  if (AppInstance() != this) return;
  focused ? EnterForeground() : EnterBackground();
}

void ApplicationScene::EnterForeground() {
  if (mInterstitial.OnReturn(Calendar::UnixNow()) && G::Instance()) {
    G::Instance()->Delay(kInterstitialDelay, RequestInterstitial);
  }
  Logger::Log("ApplicationScene--------进入前台 " + Calendar::Text(Calendar::LocalNow()));
  GameManager::GetInstance().OnEnterIntoGame();
  OffLineDialog::AddTotalOfflineTime();
  OffLineDialog::ShowDialog();
  OneDollarDialog::ShowDialog();
  if (Server2* server = Server2::Singleton()) server->RequestTapjoyReward();
}

void ApplicationScene::EnterBackground() {
  mInterstitial.OnLeave(Calendar::UnixNow());
  Logger::Log("ApplicationScene--------进入后台 " + Calendar::Text(Calendar::LocalNow()));
  GameManager::GetInstance().OnEnterBackground();
  PUtils::SetOneDollarTime();
  Statistics::Instance().SaveStatistics();
  if (Server2* server = Server2::Singleton()) server->UploadLogs("out");
  // The loop sleeps from here on, and a quit or a kill may follow.
  SaveMoment::Now();
}

}  // namespace pellora
