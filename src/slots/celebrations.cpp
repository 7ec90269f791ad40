#include "slots/celebrations.h"

#include <deque>

#include "board/game_main.h"
#include "board/game_manager.h"
#include "engine/core/run_local.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "foundation/arrival.h"
#include "foundation/putils.h"
#include "slots/pending_prizes.h"
#include "slots/win_font_effect.h"
#include "ui/effect_drop.h"

namespace pellora {
namespace {

/// Seconds that each overlay stays, at the least.
constexpr float kBigWinTime = 5;
constexpr float kBigWinDollarTime = 2;
constexpr float kJackpotTime = 10;
constexpr float kSimpleJackpotTime = 5;
constexpr float kCalcJackpotTime = 3;

struct State {
  int chipSum = 0;
  float dollarSum = 0;
  bool playing = false;
};

/// A celebration that met another one playing, and plays after it.
struct Waiting {
  /// Its stored record.
  int pending = 0;
  /// A big win's chips, credited when it was won; null for a jackpot.
  std::shared_ptr<Arrival> chips;
  int flights = 0;
  /// Dollars of a big win, credited by their flights; no flow of the game gives any.
  float dollars = 0;
  int coinStep = BigwinEffect::kCoinStep;
  float dollarStep = BigwinEffect::kDollarStep;
};

RunLocal<State> gBigWin;
RunLocal<State> gJackpot;
RunLocal<bool> gCalcing;
RunLocal<std::deque<Waiting>> gWaiting;
/// A routine waits for the pages that cover the table to close.
RunLocal<bool> gWaitingForPages;

GameMain& Main() { return *GameMain::Singleton(); }
int DrawFlightCount() { return Random::Range(4, 8); }
bool AnyPlaying() { return gBigWin->playing || gJackpot->playing; }

Ref<Node> BuildOverlay(std::string_view path) { return PUtils::InstantiateDump(path, Scene::Find("Effects"), true); }
Ref<Node> BuildEffect(std::string_view path) { return PUtils::InstantiateDump(path, Scene::Find("FontsEffect")); }

void Begin(State& state, int chips, float dollars) {
  state = {chips, dollars, true};
  Main().EnableUIEvent(false);
}

void TakeDown(const Ref<Node>& overlay, const Ref<Node>& labels = {}) {
  if (overlay) overlay->DestroyNow();
  if (labels) labels->DestroyNow();
  Main().EnableUIEvent(true);
}

void AfterJackpotBanner(Action next) {
  BuildEffect("Prefabs/Effects/jackpotEffect")->Get<EffectDrop>()->Init({0, 0}, std::move(next));
}

void ShowMegaWin(float seconds, Action done) {
  const Ref<Node> overlay = BuildOverlay("Win/MageWin");
  const Ref<Node> labels = BuildEffect("Prefabs/Effects/magewinEffect");
  labels->Get<MagewinFontEffect>()->Play(seconds, [=] {
    TakeDown(overlay, labels);
    if (done) done();
  });
}

void FlyCoins(int coin) {
  if (coin > 0) PUtils::AddChipWithAnimation(PUtils::AddStarNumber, coin, DrawFlightCount());
}

void FlyCashs(float dollar) {
  if (dollar > 0) PUtils::AddDollarWithAnimation(dollar, DrawFlightCount());
}

void StartBigWin(Waiting won);
void StartJackpot(int pending);

void PlayNextWaiting();

Routine PlayWhenNoPageIsOpen() {
  while (Main().IsPageOpen()) co_await NextFrame();
  *gWaitingForPages = false;
  PlayNextWaiting();
}

/// Plays the next celebration that waited, if none plays. Under a page it would be hidden and leave the page deaf to
/// presses for its whole length, so it waits for the page to close.
void PlayNextWaiting() {
  if (AnyPlaying() || gWaiting->empty() || *gWaitingForPages) return;
  if (Main().IsPageOpen()) {
    *gWaitingForPages = true;
    Main().StartRoutine(PlayWhenNoPageIsOpen());
    return;
  }
  Waiting next = std::move(gWaiting->front());
  gWaiting->pop_front();
  if (next.chips) {
    StartBigWin(std::move(next));
  } else {
    StartJackpot(next.pending);
  }
}

void PlayOrWait(Waiting won) {
  gWaiting->push_back(std::move(won));
  PlayNextWaiting();
}

void StartBigWin(Waiting won) {
  Begin(*gBigWin, won.chips->Amount().chips, won.dollars);
  const Ref<Node> overlay = BuildOverlay("Win/BigWin");
  const Ref<Node> labels = BuildEffect("Prefabs/Effects/bigwinEffect");
  const auto end = [=] {
    gBigWin->playing = false;
    TakeDown(overlay, labels);
    // The chips are the player's already: the flights only bring them to the counter.
    PendingPrizes::Remove(won.pending);
    PUtils::FlyArrivedChips(won.chips, won.flights);
    FlyCashs(gBigWin->dollarSum);
    PlayNextWaiting();
  };
  labels->Get<BigwinFontEffect>()->Play(kBigWinTime, end, won.coinStep, won.dollarStep);
}

/// The jackpot's prize. A push that meets another waits for it; one cut off by a change of machine is asked for again.
void PushForJackpot(int pending) {
  const auto paid = [pending] { PendingPrizes::Remove(pending); };
  const auto again = [pending] { PushForJackpot(pending); };
  Main().ChangeBlockMaxLength(paid, nullptr, nullptr, again);
}

void StartJackpot(int pending) {
  Begin(*gJackpot, 0, 0);
  AfterJackpotBanner([pending] {
    PushForJackpot(pending);
    ShowMegaWin(kJackpotTime, [pending] {
      gJackpot->playing = false;
      // From here on a relaunch makes the push that is owed without the celebration.
      if (PendingPrizes::Entry* jackpot = PendingPrizes::Find(pending)) {
        jackpot->kind = PendingPrizes::Kind::LongPush;
        PendingPrizes::Changed();
      }
      FlyCoins(gJackpot->chipSum);
      FlyCashs(gJackpot->dollarSum);
      PlayNextWaiting();
    });
  });
}

}  // namespace

void Celebration::PlayCoins(int coin) { FlyCoins(coin); }
void Celebration::PlayCashs(float dollar) { FlyCashs(dollar); }

bool BigwinEffect::Playing() { return gBigWin->playing; }
int BigwinEffect::ChipSum() { return gBigWin->chipSum; }
float BigwinEffect::DollarSum() { return gBigWin->dollarSum; }

// A celebration that meets another waits for it, and a relaunch plays it again; its chips are credited at once.
void BigwinEffect::Play(int coin, int dollar, int coinInc, float dollorInc) {
  const int flights = DrawFlightCount();
  std::shared_ptr<Arrival> chips = CreditChipsNow(PUtils::AddStarNumber, coin, flights);
  if (!chips && dollar <= 0) return;
  if (!chips) chips = std::make_shared<Arrival>(InFlight{}, flights);
  GameManager::GetInstance().refreshGameStar();
  const int pending = PendingPrizes::Add(PendingPrizes::Kind::BigWin, {}, chips->Amount().chips);
  PlayOrWait({pending, std::move(chips), flights, static_cast<float>(dollar), coinInc, dollorInc});
}

void BigwinEffect::Resume(int pendingId) {
  const PendingPrizes::Entry* won = PendingPrizes::Find(pendingId);
  if (!won) return;
  const int flights = DrawFlightCount();
  PlayOrWait({pendingId, std::make_shared<Arrival>(InFlight{won->count, 0}, flights), flights});
  GameManager::GetInstance().refreshGameStar();
}

void BigwinEffect::PlayDollar(float dollar) {
  Main().EnableUIEvent(false);
  Main().Delay(kBigWinDollarTime, [overlay = BuildOverlay("Win/BigWin"), dollar] {
    TakeDown(overlay);
    PlayCashs(dollar);
  });
}

bool JackpotEffect::Playing() { return gJackpot->playing; }
bool JackpotEffect::Calcing() { return *gCalcing; }
int JackpotEffect::ChipSum() { return gJackpot->chipSum; }
float JackpotEffect::DollarSum() { return gJackpot->dollarSum; }

void JackpotEffect::Play() { PlayOrWait({PendingPrizes::Add(PendingPrizes::Kind::Jackpot)}); }

void JackpotEffect::Resume(int pendingId) {
  const PendingPrizes::Entry* won = PendingPrizes::Find(pendingId);
  if (!won) return;
  if (won->kind == PendingPrizes::Kind::LongPush) return PushForJackpot(pendingId);
  PlayOrWait({pendingId});
}

void JackpotEffect::PlaySimple() {
  Main().EnableUIEvent(false);
  AfterJackpotBanner([] {
    Main().Delay(kSimpleJackpotTime, [overlay = BuildOverlay("Win/MageWin")] {
      if (overlay) overlay->DestroyNow();
    });
    const auto unblock = [] { Main().EnableUIEvent(true); };
    if (!Main().ChangeBlockMaxLength(unblock, nullptr, nullptr, unblock)) unblock();
  });
}

void JackpotEffect::PlayCalc(Action handler) {
  gJackpot->chipSum = 0;
  gJackpot->dollarSum = 0;
  *gCalcing = true;
  Main().EnableUIEvent(false);
  const auto celebrate = [handler = std::move(handler)] {
    if (std::exchange(*gCalcing, false)) ShowMegaWin(kCalcJackpotTime, handler);
  };
  AfterJackpotBanner([celebrate] {
    if (!Main().ChangeBlockMaxLength(nullptr, celebrate, nullptr, celebrate)) celebrate();
  });
}

}  // namespace pellora
