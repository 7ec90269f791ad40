#include "slots/rlx_machine.h"

#include <fmt/ranges.h>

#include "board/game_main.h"
#include "engine/animation/reel_machine.h"
#include "engine/core/run_local.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "foundation/cache.h"
#include "foundation/common.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "sdk/mopub_helper.h"
#include "sdk/third_party_helper.h"
#include "slots/celebrations.h"
#include "slots/hot_mode.h"
#include "slots/once_more_slots_dialog.h"
#include "tables/slot_tables.h"
#include "ui/ui_effect.h"

namespace pellora {
namespace {

/// The memory store's count of pending spins.
constexpr char kPending[] = "RLX";
/// Seconds from the end of a spin to the next.
constexpr float kEndPause = 1;
constexpr int kSpinsPerInterstitial = 5;
/// The value whose tower asks for an interstitial itself.
constexpr int kTowerValue = 1;

RunLocal<Ref<RLXMachine>> gSingleton;

void ReportMilestone(int spins) {
  if (spins == 1) ThirdPartyHelper::TrackEvent("Slots_active_first_time");
  if (spins % 5 == 0 && spins <= 20) ThirdPartyHelper::TrackEvent(fmt::format("Slots_active_{}", spins));
}

std::string LineText(const ReelMachine& machine, Reel::Line line) {
  return fmt::to_string(fmt::join(machine.Values(line), ","));
}

}  // namespace

RLXMachine* RLXMachine::Singleton() { return gSingleton->Get(); }

// Registered ahead of any Start, because the game scene's controller loads the board in its own.
void RLXMachine::Awake() { *gSingleton = this; }

void RLXMachine::Start() {
  Cache::On(kPending, *this,
            [](const std::string&, int count) { Logger::Log(fmt::format("当前老虎机队列长度：{}", count)); });
}

void RLXMachine::InitRLXMachine() {
  const Node* reels = Scene::Find("AllReels");
  ReelMachine* found = reels ? reels->Get<ReelMachine>() : nullptr;
  // A second board load must not subscribe again, or every win would be paid twice.
  if (!found || found == slotMachine.Get()) return;

  slotMachine = found;
  found->started.Add(*this, &RLXMachine::OnReelStart);
  found->reelFinished.Add(*this, &RLXMachine::OnEachReelFinished);
  found->finished.Add(*this, &RLXMachine::OnReelsFinished);
  found->middleMatch.Add(*this, &RLXMachine::OnMiddleMatch);
  found->topMatch.Add(*this, &RLXMachine::OnTopMatch);
  found->bottomMatch.Add(*this, &RLXMachine::OnBottomMatch);
}

bool RLXMachine::IsSlots() { return Cache::GetInt(kPending) > 0; }

void RLXMachine::StartRLX() {
  if (!slotMachine) return;
  Logger::Log(fmt::format("StartRLX isSpinning={}", isSpinning));
  // The once-more reward sets the claim just before it queues its spin.
  if (IsOnceMoreSlots) PendingPrizes::SetOnceMore(true);
  Enqueue(PendingPrizes::Add(PendingPrizes::Kind::Spin));
}

void RLXMachine::ResumeSpin(int pendingId) {
  const PendingPrizes::Entry* spin = PendingPrizes::Find(pendingId);
  if (!spin) return;
  // Its prize was paid in full; only the pause after it was left.
  if (spin->count == 0 || !slotMachine) return PendingPrizes::Remove(pendingId);
  IsOnceMoreSlots = IsOnceMoreSlots || PendingPrizes::OnceMore();
  Enqueue(pendingId);
}

void RLXMachine::Enqueue(int pendingId) {
  mSpins.push_back(pendingId);
  getSlotTip->SetSlotNum(Cache::AddInt(kPending, 1));
  getSlotTip->Play();
  // One that had started before a fever goes on in it, as it did before the quit; the rest wait for its end.
  const PendingPrizes::Entry* spin = PendingPrizes::Find(pendingId);
  const bool started = spin && !spin->result.empty();
  if (!isSpinning && (!HotMode::Runs() || started)) StartRLXInner();
  // After the draw, so that the sound's choice of clip leaves the draw as the random source would give it.
  Common::PlaySoundEffect("Game:getSlot");
}

PendingPrizes::Entry* RLXMachine::RunningSpin() const {
  return isSpinning && !mSpins.empty() ? PendingPrizes::Find(mSpins.front()) : nullptr;
}

void RLXMachine::CountDropped() {
  PendingPrizes::Entry* spin = RunningSpin();
  if (!spin || spin->count <= 0) return;
  --spin->count;
  PendingPrizes::Changed();
}

void RLXMachine::RestartRLX() {
  if (!isSpinning && IsSlots()) StartRLXInner();
}

void RLXMachine::StartRLXInner() {
  const PendingPrizes::Entry* spin = mSpins.empty() ? nullptr : PendingPrizes::Find(mSpins.front());
  // A spin that an earlier run started was counted there.
  const bool resumed = spin && !spin->result.empty();
  if (!resumed) PUtils::IncSlotNum();
  isSpinning = true;
  reelMatch = false;
  mLastMatchValue = -1;
  InitRollReels();
  slotMachine->Spin();
  if (resumed) return;
  Statistics::Instance().CountSlotRun();
  ReportMilestone(Statistics::Instance().SlotRun());
}

void RLXMachine::InitRollReels() {
  slotMachine->fixedStops = false;
  PendingPrizes::Entry* spin = RunningSpin();
  const bool resumed = spin && !spin->result.empty();
  std::string key = resumed ? spin->result : GetRandomKey();
  if (!resumed) PendingPrizes::SetOnceMore(IsOnceMoreSlots);
  const SlotTemplate* row = SlotTemplate::Tem(key);
  if (!row) return;

  slotMachine->fixedStops = true;
  std::array values{row->slot1, row->slot2, row->slot3};
  if (!resumed && PUtils::GetSlotNum() == 1) {
    values.fill(kTowerValue);
    key = fmt::format("SlotsPair{0}{0}{0}", kTowerValue);
    ThirdPartyHelper::TrackEvent("get_slot_777_1");
  } else {
    Logger::Log(fmt::format("Set Reels Fixed Value {{{}}} = {{{}}}", key, fmt::join(values, ",")));
  }
  for (size_t i = 0; i < values.size(); ++i) slotMachine->reels[i]->fixedStopIndex = values[i] - 1;
  // Drawn once: a quit before the prize is paid brings back the same result, not a new draw.
  if (spin && !resumed) {
    spin->result = key;
    PendingPrizes::Changed();
  }
}

void RLXMachine::OnReelStart() { Logger::Log("(REEL START)"); }
void RLXMachine::OnTopMatch() { Logger::Log("(TOP MATCH - " + LineText(*slotMachine, Reel::Line::Top) + ")"); }
void RLXMachine::OnBottomMatch() { Logger::Log("(BOTTOM MATCH - " + LineText(*slotMachine, Reel::Line::Bottom) + ")"); }

void RLXMachine::OnMiddleMatch() {
  Logger::Log("(* * * * *  MIDDLE MATCH  * * * * *)");
  reelMatch = true;
  _DoMiddleMatch(slotMachine->Values(Reel::Line::Middle)[0]);
}

void RLXMachine::OnReelsFinished() {
  Logger::Log("(FINISHED ROLLING - " + LineText(*slotMachine, Reel::Line::Middle) + ")");
  if (!reelMatch) {
    // Nothing is left to pay: a quit in the pause that follows neither spins nor counts it again.
    if (PendingPrizes::Entry* spin = RunningSpin()) {
      spin->count = 0;
      PendingPrizes::Changed();
    }
    OnRLXEnd();
    Statistics::Instance().CountSlotMiss();
  }

  const std::vector<int> top = slotMachine->Values(Reel::Line::Top);
  const std::vector<int> bottom = slotMachine->Values(Reel::Line::Bottom);
  const int centre = slotMachine->Values(Reel::Line::Middle)[1];
  if ((top[0] == centre && bottom[2] == centre) || (bottom[0] == centre && top[2] == centre)) {
    Logger::Log("(DIAGONAL MATCH)");
  }
}

void RLXMachine::OnRLXEnd() {
  GameMain::Singleton()->Delay(kEndPause, Guarded([this] { FinishSpin(); }));
}

void RLXMachine::FinishSpin() {
  Logger::Log("OnRLXEnd");
  // Read before the next spin clears it.
  const bool wonTower = mLastMatchValue == kTowerValue;
  isSpinning = false;
  if (!mSpins.empty()) {
    PendingPrizes::Remove(mSpins.front());
    mSpins.pop_front();
  }
  const int pending = Cache::AddInt(kPending, -1);
  if (pending <= 0) {
    getSlotTip->PlayReverse();
    ShowOnceMoreSlotsDialog();
  } else {
    getSlotTip->SetSlotNum(pending);
    if (!HotMode::Runs()) StartRLXInner();
  }

  if (++mGetSlotsNum < kSpinsPerInterstitial || wonTower) return;
  mGetSlotsNum = 0;
  if (MoPubHelper* adverts = MoPubHelper::Instance()) adverts->ShowInterstitial();
}

void RLXMachine::ShowOnceMoreSlotsDialog() {
  const Prize::Kind kind = PrizeOf(mLastMatchValue).kind;
  if (kind != Prize::Kind::Nothing && kind != Prize::Kind::Fruit) return;
  mOfferTimer.Stop();
  mOfferTimer = StartRoutine(OfferWhenNoPageIsOpen());
}

// The offer never opens over a page or a celebration; once they are over it still suits only an empty queue.
Routine RLXMachine::OfferWhenNoPageIsOpen() {
  while (GameMain::Singleton()->IsPageOpen() || BigwinEffect::Playing() || JackpotEffect::Playing()) {
    co_await NextFrame();
  }
  if (!IsSlots() && !isSpinning) OnceMoreSlotsDialog::ShowDialog();
}

void RLXMachine::ShowSpinButton(bool show) {
  if (spinButton) spinButton->node().SetActive(show);
}

}  // namespace pellora
