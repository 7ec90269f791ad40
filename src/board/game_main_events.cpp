#include <algorithm>

#include "board/game_main.h"
#include "board/level_option.h"
#include "board/ms_base_object.h"
#include "board/pieces.h"
#include "board/pusher.h"
#include "engine/physics/physics.h"
#include "engine/scene/tween.h"
#include "foundation/common.h"
#include "foundation/compatible.h"
#include "foundation/const.h"
#include "foundation/data_core.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "sdk/mopub_helper.h"
#include "sdk/third_party_helper.h"
#include "slots/pending_prizes.h"
#include "ui/ui_effect.h"

namespace pellora {
namespace {

/// Templates of each kind of tower.
constexpr int kTowerShapes = 5;
/// A tower's root starts here, with its pieces under the table, and rises to that height in that many seconds.
const Vec3 kTowerStart{0, -3.5f, 1.5f};
constexpr float kTowerHeight = 0.1f;
constexpr float kTowerRiseTime = 2;

/// The local y of a raised wall, and the seconds it takes to get there. A lowered wall stands at 0.
constexpr float kWallRaised = 1.45f;
constexpr float kWallMoveTime = 2;

/// Seconds from the drop of the big chip to the shock.
constexpr float kShockDelay = 1.2f;
/// The shock passes over a piece that moves right, up or back this many units a second.
constexpr float kRestSpeed = 0.1f;

std::string DrawTowerName() {
  const auto numbered = [](const char* kind) { return kind + NumberText(Random::Range(1, kTowerShapes + 1)); };
  const std::string coins = numbered("coinTower");
  const bool notes = PUtils::CanGetDollar() && (Random::Value() > 0.5f || PUtils::GetSlotNum() == 1);
  return notes ? numbered("dollarTower") : coins;
}

/// Seconds after which a long push that the pusher refused is offered again.
constexpr float kPushRetry = 0.5f;

/// What a tower's pieces are saved as once it has risen.
struct RisingTower {
  std::vector<std::pair<Ref<MSBaseObject>, int>> kinds;
  int pending = 0;
};

void ReleaseTower(Node& tower, const RisingTower& rising) {
  for (const auto& [piece, kind] : rising.kinds) {
    if (piece) piece->itemtype = kind;
  }
  for (const MSBaseObject* piece : tower.GetInChildren<MSBaseObject>()) piece->node().SetParent(LevelOption::Root());
  tower.Destroy();
  PendingPrizes::Remove(rising.pending);
  TowerChip::canTrigger() = true;
  if (MoPubHelper* adverts = MoPubHelper::Instance()) adverts->ShowInterstitial();
}

/// The big chip pays cash on the first two sign-in days, until that day's winnings reach the group's limit.
std::string ChooseBigChip() {
  constexpr float kLimitsOfA[] = {4, 7.5f};
  constexpr float kLimitsOfOthers[] = {20, 37.5f};

  if (!PUtils::CanGetDollar()) return "Big";
  const bool groupA = Compatible::IsGroupA();
  const auto& limits = groupA ? kLimitsOfA : kLimitsOfOthers;
  const int day = PUtils::GetSignInDayNum();
  const float today = PUtils::GetOneDayDollarSum();
  const char* kind = day >= 1 && day <= std::ssize(limits) && today < limits[day - 1] ? "Big1" : "Big";
  Logger::Log(FormatInvariant("Shake: Group: {0}, Day={1}, Key={2}, Dollar={3}", groupA ? "A" : "B", day, kind, today));
  return kind;
}

}  // namespace

bool GameMain::ChangeBlockMaxLength(Action handler, Action midHandler, Action startHandler, Action cutOffHandler) {
  if (!Pusher::Singleton()) return false;
  mWaitingPushes.push_back(
      {std::move(handler), std::move(midHandler), std::move(startHandler), std::move(cutOffHandler)});
  StartNextLongPush();
  return true;
}

void GameMain::StartNextLongPush() {
  Pusher* pusher = Pusher::Singleton();
  if (mPushing || mWaitingPushes.empty() || !pusher) return;
  LongPushRequest& next = mWaitingPushes.front();
  const Action end = Guarded([this, handler = next.end] {
    mPushing = false;
    ShowTower();
    if (handler) handler();
    StartNextLongPush();
  });
  const Action cutOff = Guarded([this, handler = next.cutOff] {
    mPushing = false;
    if (handler) handler();
    StartNextLongPush();
  });
  if (!pusher->ChangeMaxLength(end, next.mid, next.start, cutOff)) {
    // Someone else's push is under way.
    Delay(kPushRetry, [this] { StartNextLongPush(); });
    return;
  }
  mPushing = true;
  mWaitingPushes.pop_front();
}

void GameMain::ResetBlockIntoNormalSize() {
  if (Pusher* pusher = Pusher::Singleton()) pusher->ResetNormalLength();
}

void GameMain::ShowTower(std::string name) {
  TowerChip::triggered() = false;
  TowerChip::canTrigger() = false;
  if (name.empty()) name = DrawTowerName();
  Logger::Log("Load Tower: " + name);
  ThirdPartyHelper::TrackEvent("jackpot_" + name);

  Node* tower = MSBaseObject::Build(name, LevelOption::Root());
  if (!tower) return Logger::Log("--------------加载塔失败--------------");
  tower->SetPosition(kTowerStart);
  // Half risen, its pieces would stand in the table; a relaunch raises the tower again instead.
  RisingTower rising{{}, PendingPrizes::Add(PendingPrizes::Kind::Tower, name)};
  for (MSBaseObject* piece : tower->GetInChildren<MSBaseObject>()) {
    rising.kinds.emplace_back(piece, std::exchange(piece->itemtype, ObjectRecord::kNotRestored));
  }
  tween::MoveY(*tower, kTowerHeight, kTowerRiseTime).Unscaled().OnComplete(*tower, [tower, rising] {
    ReleaseTower(*tower, rising);
  });
}

void GameMain::SetCubeBaffleVisible(bool visible) {
  if (std::exchange(mWallAppeared, visible) == visible) return;
  const Node* machine = LevelOption::Machine();
  if (!machine) return;
  for (Node* wall : machine->Children()) {
    if (wall->Name() != "Wall") continue;
    tween::Kill(*wall);
    tween::LocalMoveY(*wall, visible ? kWallRaised : 0, kWallMoveTime);
    Common::PlaySoundEffect("Game:barriers");
  }
}

void GameMain::AppearWall(bool dropChips, int time) {
  Logger::Log("Call AppearWall Time=" + NumberText(time));
  const int seconds = time < 1 ? Const::WallAppearTime : time;
  mGetWallTip->Play();
  // The tip keeps a running countdown, which would end at the earlier wall's time.
  if (mWallTimer) mWallTimeTip->PlayReverse();
  mWallTimeTip->Play(seconds);
  SetCubeBaffleVisible(true);
  DataCore::Singleton().SetLong(Const::WallTime, PUtils::GetCurrentTimestamp() + seconds);
  DataCore::Singleton().Save();

  mWallTimer.Stop();
  mWallTimer = Delay(static_cast<float>(seconds), [this] { EndWall(); });
  if (dropChips) DropCoinShower();
}

void GameMain::EndWall() {
  mWallTimer.Stop();
  SetCubeBaffleVisible(false);
  mWallTimeTip->PlayReverse();
}

void GameMain::RefreshWall() {
  const int64_t now = PUtils::GetCurrentTimestamp();
  const int64_t end = DataCore::Singleton().GetLong(Const::WallTime);
  const int remaining = end > now ? static_cast<int>(std::min<int64_t>(end - now, INT32_MAX)) : 0;
  if (remaining > 0) AppearWall(false, remaining);
  Logger::Log(FormatInvariant("RefreshWall => NowTime: {0}, EndTime: {1}, TimeRemaind: {2}", now, end, remaining));
}

void GameMain::SetSceneDefault() {
  // The countdown stands still in the background, so it may outlast the stored end from which the walls are restored.
  EndWall();
  LeaveHugeMode();
  RefreshWall();
}

void GameMain::SkillShake() {
  mGetShakeTip->Play();
  DropBigChip();
  Delay(kShockDelay, [this] {
    if (TowerChip::canTrigger()) TowerChip::triggered() = true;
    PlayShockEffect();
  });
}

void GameMain::DropBigChip() {
  Node* piece = GetObjectFromKey(ChooseBigChip(), true);
  if (!piece) return;
  if (auto* big = piece->Get<BigShockChip>()) big->PlaySoundEffect();
  DropChipIntoScene(*piece);
}

void GameMain::PlayShockEffect() {
  const Node* root = LevelOption::Root();
  if (!root) return;
  for (Node* piece : root->Children()) {
    const auto* shock = piece->Get<RigidShock>();
    if (!shock || !shock->IsRunning()) continue;
    if (glm::all(glm::lessThan(piece->Get<Rigidbody>()->Velocity(), Vec3(kRestSpeed)))) {
      piece->SendMessage(RigidShock::kMessage);
    }
  }
}

}  // namespace pellora
