/*
 * Keeps energy, time away, the video budget, free uses and video refills as stored values, with
 * nothing cached here. Energy changes pass through SetEnergy, and the grants differ only in how
 * they treat the maximum. The recovery rate also depends on the day's refill sum, which is kept
 * with the other daily sums.
 */
#include <algorithm>

#include "foundation/compatible.h"
#include "foundation/const.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/stored.h"

namespace pellora {
namespace {

/// Seconds per unit of energy in group A, and in the others once the day's fast units are used up.
constexpr int kSlowRecoverTime = 540;
constexpr int kFastUnitsPerDay = 400;
constexpr char kOfflineTimeKey[] = "saveTotalOffLineTime";
constexpr char kLastVideoRefillKey[] = "lastWatchVideoRecover";

// Stores the number as given, so each caller applies its own cap or floor first.
void SetEnergy(int energy) { typed::SetInt(Const::SpinPower, energy); }
// The sum saturates, because the uncapped grant could otherwise run past the range of int.
int EnergyPlus(int n) { return SaturatingAdd(PUtils::GetCanDragNumber(), n); }

// The local date is part of the key, so a new date starts from 0 without a reset.
std::string VideoRefillsTodayKey() {
  const DateTime today = Calendar::LocalNow();
  return FormatInvariant("{0:D2}/{1:D2}/{2}time", today.month, today.day, today.year);
}

}  // namespace

int PUtils::GetCanDragNumber() { return typed::Int(Const::SpinPower); }
int PUtils::GetMaxCanDragNumber() { return Const::MaxSpinPower; }
void PUtils::RecoveryFullCanDragNumber() { SetEnergy(Const::MaxSpinPower); }

void PUtils::AddCanDragNumOnLine(int n) {
  Logger::Log("AddCanDragNumOnLine => " + NumberText(n));
  // Without the outer test the cap would take energy away. If the maximum were 100, 95 plus 10
  // would give 100, but 130 would stay 130.
  if (GetCanDragNumber() < Const::MaxSpinPower) SetEnergy(std::min(EnergyPlus(n), Const::MaxSpinPower));
}

void PUtils::AddCanDragNumOffline(int n) {
  Logger::Log("AddCanDragNumOffline => " + NumberText(n));
  // There is no such test here: with the same maximum, 130 plus 5 ends at 100.
  SetEnergy(std::min(EnergyPlus(n), Const::MaxSpinPower));
}

void PUtils::AddCanDragNumTapjoy(int n) {
  Logger::Log("AddCanDragNumTapjoy => " + NumberText(n));
  SetEnergy(EnergyPlus(n));
}

void PUtils::SubCanDragNumber() {
  Logger::Log("SubCanDragNumber");
  // Spending at 0 leaves 0 and reports nothing, so a caller that needs energy to be there checks
  // GetCanDragNumber first.
  SetEnergy(std::max(EnergyPlus(-1), 0));
}

int PUtils::GetPowerRecTime() {
  // Outside group A, a sum of 399 still gives the fast rate and 400 the slow one.
  const bool slow = Compatible::IsGroupA() || GetOneDayRecoverSum() >= kFastUnitsPerDay;
  return slow ? kSlowRecoverTime : Const::SpinPowerOnlineRecoverTime;
}

std::int64_t PUtils::GetSavedTotalOffLineTime() { return LocalStorage::GetLong(kOfflineTimeKey); }
void PUtils::ClearSavedTotalOffLineTime() { setting::SetLong(kOfflineTimeKey, 0); }

void PUtils::AddTotalOffLineTime(std::int64_t seconds) {
  setting::SetLong(kOfflineTimeKey, SaturatingAdd(GetSavedTotalOffLineTime(), seconds));
}

int PUtils::GetWatchVideoRemained() { return typed::Int(Const::WatchVideo); }
void PUtils::SubWatchVideoRemained() { AddWatchVideoRemained(-1); }

void PUtils::AddWatchVideoRemained(int add) {
  const int budget = SaturatingAdd(GetWatchVideoRemained(), add);
  // The clamp serves both directions: subtracting at 0 stays at 0, and a large grant stops at the
  // maximum.
  DataCore::Singleton().SetInt(Const::WatchVideo, std::clamp(budget, 0, Const::MaxWatchVideo));
}

// Each free use is a flag, not a count: a reset writes 1 however often it is called, and use
// writes 0.
int PUtils::GetFreeSkillWall() { return typed::Int(Const::FreeSkillWall); }
int PUtils::GetFreeSkillShake() { return typed::Int(Const::FreeSkillShake); }
int PUtils::GetFreeRecoverPower() { return typed::Int(Const::FreeRecoverPower); }
void PUtils::SetFreeSkillWallUsed() { typed::SetInt(Const::FreeSkillWall, 0); }
void PUtils::SetFreeSkillShakeUsed() { typed::SetInt(Const::FreeSkillShake, 0); }
void PUtils::SetFreeRecoverPowerUsed() { typed::SetInt(Const::FreeRecoverPower, 0); }
void PUtils::ResetFreeSkillWall() { typed::SetInt(Const::FreeSkillWall, 1); }
void PUtils::ResetFreeSkillShake() { typed::SetInt(Const::FreeSkillShake, 1); }
void PUtils::ResetFreeRecoverPower() { typed::SetInt(Const::FreeRecoverPower, 1); }

int PUtils::GetHavedWatchViedoRecoverTime() { return Prefs::GetInt(VideoRefillsTodayKey()); }
void PUtils::AddHavedWatchViedoRecoverTime() { setting::AddInt(VideoRefillsTodayKey(), 1); }
std::int64_t PUtils::GetLastWatchRecoverTime() { return LocalStorage::GetLong(kLastVideoRefillKey); }
void PUtils::SetLastWatchRecoverTime() { setting::SetLong(kLastVideoRefillKey, GetCurrentTimestamp()); }

// Moves the date's count and the last refill time together, so that both describe the same refill.
void PUtils::SetHavedWatchVideoRecovered() {
  AddHavedWatchViedoRecoverTime();
  SetLastWatchRecoverTime();
}

}  // namespace pellora
