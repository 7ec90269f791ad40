/*
 * Brings up the table scene and keeps its counters and saves current. Awake sets the camera and
 * texts; Start makes the object reachable, listens for changed values and goes on to Startup
 * unless the player's data must be upgraded first. Startup rebuilds the board before it fills the
 * labels, opens dialogs and logs in to the services. From then on Update saves at intervals, while
 * value changes and other callers refresh the labels.
 */
#include "board/game_main.h"

#include <algorithm>

#include "backend/gserver.h"
#include "backend/server2.h"
#include "board/game_manager.h"
#include "board/level_option.h"
#include "board/loading_page.h"
#include "board/ms_base_object.h"
#include "board/off_line_dialog.h"
#include "board/pieces.h"
#include "board/save_moment.h"
#include "engine/core/screen.h"
#include "engine/gfx/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "features/collection_data.h"
#include "foundation/arrival.h"
#include "foundation/cache.h"
#include "foundation/compatible.h"
#include "foundation/const.h"
#include "foundation/data_core.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "sdk/korvel_analytics.h"
#include "sdk/third_party_helper.h"
#include "slots/pending_prizes.h"
#include "slots/rlx_machine.h"
#include "tables/strings_template.h"
#include "ui/dialog_base.h"
#include "ui/one_dollar_dialog.h"

namespace pellora {
namespace {

/// Seconds between two saves.
constexpr float kSaveInterval = 5;

struct CameraSetting {
  float fieldOfView;
  Vec3 position;
};

/// A screen is tall from this ratio of height to width.
constexpr float kTallRatio = 1.8f;
const CameraSetting kTallCamera{60, {-25.187f, 2.67f, -90.85f}};
const CameraSetting kUsualCamera{61, {-25.2f, 2.11f, -90.72f}};
constexpr float kNearClip = 0.01f;

// Filled in Start rather than Awake, so code that runs earlier must not count on Singleton().
RunLocal<Ref<GameMain>> sSingleton;

// Energy may stand above the maximum, so 45 of 40 is full too.
bool EnergyIsFull() { return PUtils::GetCanDragNumber() >= PUtils::GetMaxCanDragNumber(); }

}  // namespace

GameMain* GameMain::Singleton() { return sSingleton->Get(); }

void GameMain::Awake() {
  InitCamera();
  InitLanguageText();
}

void GameMain::Start() {
  *sSingleton = this;
  DataCore::Singleton().On(DataCore::kOnValueChanged, *this, &GameMain::OnSMPPowerChanged);
  GameManager::GetInstance();
  InitHotPosition();
  // On this path Start neither hides the loading page nor calls Startup.
  if (!Compatible::IsPlayerUpgrade()) return Compatible::Upgrade();
  if (LoadingPage* page = LoadingPage::Singleton()) page->Hide();
  Startup();
}

void GameMain::Update() {
  mTime += Time::Delta();
  if (mTime < kSaveInterval) return;
  // The excess over the interval is dropped, so the next save is again at least five seconds of
  // game time away.
  mTime = 0;
  GameManager::SaveRateMap();
  GameManager::TimeCheck();
  // Comes after the two calls above, so that whatever they store in DataCore goes into the same
  // save.
  DataCore::Singleton().Save();
  SaveMoment::Now();
}

void GameMain::InitCamera() {
  const Vec2 screen = Screen::Size();
  // A screen of 1080 by 1920 has a ratio of 1.78 and gets the usual camera; 1080 by 2400 has 2.22
  // and gets the tall one.
  const CameraSetting& setting = screen.y / screen.x >= kTallRatio ? kTallCamera : kUsualCamera;
  const Ref<Camera> camera = Camera::Main();
  camera->fieldOfView = setting.fieldOfView;
  camera->nearClip = kNearClip;
  camera->node().SetLocalPosition(setting.position);
}

void GameMain::InitLanguageText() { PUtils::FillTexts(node()); }

void GameMain::InitHotPosition() {
  const Node* location = Scene::Find("HotLocation");
  if (!location) return Logger::Log("-----找不到HotLocation-----");
  const Vec2 point = GameManager::GetInstance().GetUIPositionFromWorldGameOjbect(*location);
  // The bar takes just the height of the marker in the world and stays centred on x; without a
  // marker it keeps its place.
  if (gameHotBar) gameHotBar->SetLocalPosition({0, point.y, 0});
}

void GameMain::Startup() {
  RefreshGameFromGameLevel();
  GServer::GetInstance().InitCashoutFiles();
  RefreshStarLabelValue();
  RefreshUSDLabelValue();
  SetSceneDefault();
  OffLineDialog::ShowDialog();
  OneDollarDialog::ShowDialog();
  mTaskRed->SetActive(!PUtils::IsTaskClicked());
  // Called by hand because no change has been announced yet, and the energy label needs its first
  // value.
  OnSMPPowerChanged(*this, {Const::SpinPower, PUtils::GetCanDragNumber()});
  // The analytics and the server may each be absent; the rest of the startup goes on without them.
  if (KorvelAnalytics* analytics = KorvelAnalytics::Singleton()) analytics->Login();
  if (Server2* server = Server2::Singleton()) {
    server->Login();
    server->VersionCheck();
  }
  Statistics::Instance().StatisticsSaver();
  ReportRetentionDay2();
  PendingPrizes::ResumeWhenPlayable();
  // The machine menu is the largest page that the player opens from the table; its pictures are painted meanwhile.
  if (mMenu && mHome) Canvas::PaintAhead({mMenu.Get(), mHome.Get()});
}

// The old data has to go before the new is loaded, and CheckFruit comes last so that it also sees
// the pieces just loaded.
void GameMain::RefreshGameFromGameLevel() {
  DeleteGameSceneOldData();
  LoadSceneData();
  GameManager::GetInstance().RefreshProperties();
  SetCubeBaffleVisible(false);
  RLXMachine::Singleton()->InitRLXMachine();
  CheckFruit();
}

void GameMain::CheckFruit() {
  for (Node* piece : LevelOption::Pieces()) {
    // Pieces without a MatchModel are left alone; of the others, those whose item can no longer be
    // collected are taken off the board.
    if (piece->Get<MatchModel>() && !CollectionData::Singleton().CanGetFruit(MSBaseObject::Of(*piece).itemid)) {
      LevelOption::Discard(*piece);
    }
  }
}

void GameMain::ReportRetentionDay2() {
  if (Cache::GetBool(Const::NewDayLoginIn) && PUtils::GetSignInDayNum() == 2) {
    ThirdPartyHelper::TrackEvent("Retention_day2");
  }
}

// The counters leave out what is still flying to them, and count up as it lands.

void GameMain::RefreshStarLabelValue() {
  // With 1200 chips owned and 50 in flight the label shows 1150. The floor of 0 covers more chips
  // in flight than the balance holds.
  mTextStar->text = LabelText(std::max(PUtils::GetStarNumber() - Arrival::Total().chips, 0), "N0");
}

void GameMain::RefreshUSDLabelValue() {
  // Arrivals are counted in cents and the balance in dollars; dividing by 100.0 keeps the
  // fraction, so 12.50 with 250 cents in flight shows 10.00.
  const double dollars = static_cast<double>(PUtils::GetUSDNumber()) - Arrival::Total().cents / 100.0;
  mTextUSD->text = DollarLabelText(std::max(dollars, 0.0));
}

void GameMain::RefreshCanDragNumber() { mTextNum2->text = LabelText(PUtils::GetCanDragNumber()); }

// Handles both announced changes and the direct call from Startup. Names other than the two below
// are just logged.
void GameMain::OnSMPPowerChanged(Object&, const ValueChangedArgs& args) {
  Logger::Log("OnSMPPowerChanged => " + args.ArgName);
  if (args.ArgName == Const::SpinPower) {
    mTextRLXPower->text = LabelText(PUtils::GetCanDragNumber());
    if (EnergyIsFull()) HideLineTime();
  } else if (args.ArgName == Const::WatchVideo) {
    Logger::Log("当前广告次数：" + NumberText(args.ArgIntValue));
  }
}

void GameMain::RefreshLineTime(int time) {
  mTextTime->node().SetActive(true);
  // With full energy there is nothing to wait for, so the text is blank even though its node has
  // just been switched on.
  mTextTime->text = EnergyIsFull() ? "" : StringsTemplate::Text("@20050") + " " + LabelText(time);
}

void GameMain::HideLineTime() { mTextTime->node().SetActive(false); }

void GameMain::EnableUIEvent(bool enable) { mEventMask->SetActive(!enable); }

bool GameMain::IsPageOpen() const {
  // A page that was not assigned counts as closed.
  const auto open = [](const Ref<Node>& page) { return page && page->ActiveSelf(); };
  return open(mHome) || open(mCashout) || open(mRedeem) || open(mCollect) || DialogBase::AnyShown();
}

}  // namespace pellora
