#include "slots/hot_mode.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/game_main.h"
#include "board/pusher.h"
#include "engine/core/run_local.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "foundation/common.h"
#include "foundation/compatible.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "foundation/saturate.h"
#include "foundation/statistics.h"
#include "sdk/third_party_helper.h"
#include "slots/celebrations.h"
#include "slots/pending_prizes.h"
#include "slots/rlx_machine.h"
#include "slots/slot_collision.h"
#include "slots/upgrade_award_dialog.h"
#include "ui/frame_animation.h"

namespace pellora {
namespace {

constexpr int kFeversPerDay = 10;
/// Power lost each second of a fever.
constexpr int kDrain = 5;
constexpr float kFeverSpeedRate = 4;
/// Seconds that the gain marker shows.
constexpr float kMarkerTime = 1;

/// The pieces that appear at once: how many, the box they appear in, and their tilt in degrees.
constexpr int kOpeningPieces = 40;
const Vec3 kOpeningMin{-28.2f, -3.13f, -87};
const Vec3 kOpeningMax{-22.13f, -3.13f, -81.04f};
constexpr float kOpeningTilt = 10;
/// The pieces that fall one by one, and over how many seconds.
constexpr int kRainPieces = 60;
constexpr float kRainTime = 60;

RunLocal<Ref<HotMode>> gSingleton;

bool MayHaveFever() { return !Compatible::IsGroupA() && PUtils::GetHotModeNumDay() < kFeversPerDay; }

void SetPusherRate(float rate) {
  if (Pusher* pusher = Pusher::Singleton()) pusher->SetSpeedRate(rate);
}

}  // namespace

HotMode* HotMode::Singleton() { return gSingleton->Get(); }

void HotMode::Awake() {
  *gSingleton = this;
  IntervalTimer_ = Every(1, [this] { Drain(); });
  HideUnlessAllowed();
}

void HotMode::HideUnlessAllowed() {
  if (MayHaveFever()) return;
  HotObj_->SetActive(false);
  CanAddPower_ = false;
}

void HotMode::Show() {
  if (!MayHaveFever()) return;
  HotObj_->SetActive(true);
  // Midnight may come in the middle of a fever, which gains would then keep from ever ending.
  CanAddPower_ = !IsFoverMode();
}

void HotMode::AddPower(int power, bool isClick) {
  if (!CanAddPower_) return;
  Power_ = std::clamp(Power_ + power, 0, isClick ? MaxPower_ : MaxPower_ - 1);
  OnPowerChanged();

  if (BarP_->ActiveSelf()) return;
  BarP_->SetActive(true);
  After(kMarkerTime, [this] { BarP_->SetActive(false); });
}

void HotMode::Drain() {
  if (!CanDecPower_) return;
  Power_ = std::max(0, Power_ - kDrain);
  OnPowerChanged();
  if (IsFoverMode()) StoreFever();
}

void HotMode::OnPowerChanged() {
  PowerBar_->SetValue(static_cast<float>(Power_) / static_cast<float>(MaxPower_));
  const bool filled = Power_ == MaxPower_ && LastPower_ < Power_;
  const bool emptied = Power_ <= POWERS[std::max(0, Level_ - 1)];
  const int level = std::clamp(Level_ + (filled ? 1 : emptied ? -1 : 0), 0, MAX_LEVEL);
  LastPower_ = Power_;
  if (level == Level_) return;

  Level_ = level;
  MaxPower_ = POWERS[std::min(Level_ + 1, MAX_LEVEL)];
  Logger::Log(fmt::format("OnLevelChanged => {}", Level_));
  IsFoverMode() ? EnterFever() : LeaveFever();
}

void HotMode::EnterFever() {
  PUtils::IncHotModeNum();
  PUtils::IncHotModeNumDay();
  DollarGot_ = 0;
  ChipGot_ = 0;
  // A summary that still waits for a page to close gives way to this fever, whose own summary comes at its end.
  mSummaryWait.Stop();
  if (mPending != 0) PendingPrizes::Remove(std::exchange(mPending, 0));
  mPending = PendingPrizes::Add(PendingPrizes::Kind::Fever, {}, Power_);
  PendingPrizes::Find(mPending)->rain = kRainPieces;
  AddRandomDollar();
  BeginFeverLook();

  Common::PlaySoundEffect("Game:feverstart");
  Common::PlaySoundEffect("Game:fever");
  ThirdPartyHelper::TrackEvent("enter_hotmode");
  Statistics::Instance().CountFeverSum();
  Logger::Log(fmt::format("Enter fover mode: {}", PUtils::GetCurrentTimestamp()));
}

void HotMode::BeginFeverLook() {
  CanAddPower_ = false;
  CanDecPower_ = true;
  EffObj_->SetActive(true);
  SetPusherRate(kFeverSpeedRate);

  BarFgAnim_->Play(true);
  PlayingFoverAnim_ = PUtils::IsPlayerOrganic() ? FoverAnim2_ : FoverAnim_;
  PlayingFoverAnim_->node().SetActive(true);
  PlayingFoverAnim_->Play(true);
  SlotCollision::Singleton()->Show(false);
}

void HotMode::Resume(int pendingId) {
  const PendingPrizes::Entry* fever = PendingPrizes::Find(pendingId);
  if (!fever) return;
  // The newer of two records is the one to go on with; the older had lost its summary to it.
  if (mPending != 0 && mPending != pendingId) PendingPrizes::Remove(mPending);
  mPending = pendingId;
  ChipGot_ = fever->chips;
  DollarGot_ = fever->dollars;
  DropRain(fever->rain);
  if (fever->count == 0) return ShowSummary();

  // Counted, with its day's fever, when it began.
  Level_ = 1;
  MaxPower_ = POWERS[MAX_LEVEL];
  Power_ = LastPower_ = fever->count;
  PowerBar_->SetValue(static_cast<float>(Power_) / static_cast<float>(MaxPower_));
  HotObj_->SetActive(true);
  BeginFeverLook();
  Common::PlaySoundEffect("Game:fever");
  Logger::Log(fmt::format("Resume fover mode: {} power left", Power_));
}

void HotMode::StoreFever() {
  PendingPrizes::Entry* fever = PendingPrizes::Find(mPending);
  if (!fever) return;
  fever->count = IsFoverMode() ? Power_ : 0;
  fever->chips = ChipGot_;
  fever->dollars = DollarGot_;
  PendingPrizes::Changed();
}

void HotMode::LeaveFever() {
  CanAddPower_ = true;
  CanDecPower_ = false;
  EffObj_->SetActive(false);
  SetPusherRate(1);

  BarFgAnim_->Stop();
  PlayingFoverAnim_->Stop();
  PlayingFoverAnim_->node().SetActive(false);
  SlotCollision::Singleton()->Show(true);
  RLXMachine::Singleton()->RestartRLX();
  StoreFever();
  ShowSummary();

  ThirdPartyHelper::TrackEvent("leave_hotmode");
  Logger::Log(fmt::format("Leave fover mode: {}", PUtils::GetCurrentTimestamp()));
  HideUnlessAllowed();
}

void HotMode::ShowSummary() {
  mSummaryWait.Stop();
  mSummaryWait = StartRoutine(ShowSummaryWhenTableIsBare());
}

// Like the celebrations and the once-more offer, the summary never opens over a page, where it would be hidden and
// its offer lost behind it, nor over a celebration, which keeps its buttons deaf.
Routine HotMode::ShowSummaryWhenTableIsBare() {
  const auto covered = [] {
    const GameMain* main = GameMain::Singleton();
    return (main && main->IsPageOpen()) || BigwinEffect::Playing() || JackpotEffect::Playing();
  };
  while (covered()) co_await NextFrame();
  const bool shown = UpgradeAwardDialog::ShowDialog(Guarded([this](int) {
                                                      OnSummaryDone();
                                                      PUtils::ShowRateFiveDialog();
                                                    }),
                                                    0);
  // The no-videos notice in its place, or another summary already open, ends the offer at once.
  if (!shown || !UpgradeAwardDialog::IsOpen()) OnSummaryDone();
}

void HotMode::OnSummaryDone() {
  if (mPending != 0) PendingPrizes::Remove(std::exchange(mPending, 0));
}

void HotMode::DropRain(int pieces) {
  if (pieces <= 0) return;
  const auto nextKind = [pending = mPending] {
    if (PendingPrizes::Entry* fever = PendingPrizes::Find(pending); fever && fever->rain > 0) {
      --fever->rain;
      PendingPrizes::Changed();
    }
    const std::string name = GetRandomKey();
    return name == "chip03" ? "chip3" : name;
  };
  GameMain::Singleton()->DropRandomIntoScene(pieces, nextKind, kRainTime * pieces / kRainPieces);
}

void HotMode::AddRandomDollar() {
  for (Node* board : Scene::FindAll("LevelOption")) {
    for (int i = 0; i < kOpeningPieces; ++i) {
      const std::string path = "Prefabs/Chip/" + GetRandomKey();
      const Vec3 position{Random::Range(kOpeningMin.x, kOpeningMax.x), kOpeningMin.y,
                          Random::Range(kOpeningMin.z, kOpeningMax.z)};
      PUtils::InstantiatePrefab(path, position, FromEuler({kOpeningTilt, 0, 0}), board);
    }
  }
  DropRain(kRainPieces);
}

std::string HotMode::GetRandomKey() {
  if (!PUtils::CanGetDollar()) return "chip03";
  const float dollars = PUtils::GetDollarInPlayerAndScene();
  if (dollars < 10) return "Dollar4";
  if (dollars < 20) return "Dollar3";
  if (dollars < 30) return "Dollar2";
  return DrawFeverNote() ? "Dollar1" : "chip03";
}

bool HotMode::DrawFeverNote() {
  if (!PUtils::CanGetDollar()) return false;
  const float dollars = PUtils::GetDollarInPlayerAndScene();
  if (dollars < 40) return true;
  // From 40 dollars on, every further 10 halve the chance, up to 90.
  float noteChance = 0.5f;
  for (int limit = 50; limit <= 90 && dollars >= static_cast<float>(limit); limit += 10) noteChance /= 2;
  return Random::Value() >= 1 - noteChance;
}

void HotMode::IncChipGot(int chips) {
  ChipGot_ = SaturatingAdd(ChipGot_, chips);
  if (IsFoverMode()) StoreFever();
}

void HotMode::IncDollarGot(float dollars) {
  DollarGot_ += dollars;
  if (IsFoverMode()) StoreFever();
}

void HotMode::OnUpgradeAwardCallBack() {
  ThirdPartyHelper::TrackEvent("double_hotmode");
  const auto creditDollars = [](float dollars) {
    PUtils::AddUSDNumber(dollars);
    Statistics::Instance().CountFeverDollar(dollars);
  };
  const auto creditChips = [](int chips) {
    PUtils::AddStarNumber(chips);
    Statistics::Instance().CountFeverChips(chips);
  };
  PUtils::AddDollarWithAnimation2(creditDollars, DollarGot_, 1);
  PUtils::AddChipWithAnimation(creditChips, ChipGot_, 1);
  // Paid in the same moment as the record of its offer goes.
  OnSummaryDone();
  PUtils::ShowRateFiveDialog();
}

Routine HotMode::UpdatePowerBar(float target, Action done) {
  target = std::clamp(target, 0.0f, 1.0f);
  while (PowerBar_->Value() != target) {
    const float value = PowerBar_->Value();
    PowerBar_->SetValue(std::clamp(target, value - Time::Delta(), value + Time::Delta()));
    co_await NextFrame();
  }
  if (done) done();
}

}  // namespace pellora
