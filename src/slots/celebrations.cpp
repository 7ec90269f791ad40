#include "slots/celebrations.h"

#include "board/game_main.h"
#include "engine/core/run_local.h"
#include "engine/scene/scene.h"
#include "foundation/putils.h"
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

RunLocal<State> gBigWin;
RunLocal<State> gJackpot;
RunLocal<bool> gCalcing;

GameMain& Main() { return *GameMain::Singleton(); }
int DrawFlightCount() { return Random::Range(4, 8); }

Ref<Node> BuildOverlay(std::string_view path) { return PUtils::InstantiateDump(path, Scene::Find("Effects"), true); }
Ref<Node> BuildEffect(std::string_view path) { return PUtils::InstantiateDump(path, Scene::Find("FontsEffect")); }

/// False while either celebration plays.
bool Begin(State& state, int chips, float dollars) {
  if (gBigWin->playing || gJackpot->playing) return false;
  state = {chips, dollars, true};
  Main().EnableUIEvent(false);
  return true;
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

}  // namespace

void Celebration::PlayCoins(int coin) {
  if (coin > 0) PUtils::AddChipWithAnimation(PUtils::AddStarNumber, coin, DrawFlightCount());
}

void Celebration::PlayCashs(float dollar) {
  if (dollar > 0) PUtils::AddDollarWithAnimation(dollar, DrawFlightCount());
}

bool BigwinEffect::Playing() { return gBigWin->playing; }
int BigwinEffect::ChipSum() { return gBigWin->chipSum; }
float BigwinEffect::DollarSum() { return gBigWin->dollarSum; }

void BigwinEffect::Play(int coin, int dollar, int coinInc, float dollorInc) {
  if (!Begin(*gBigWin, coin, static_cast<float>(dollar))) return;
  const Ref<Node> overlay = BuildOverlay("Win/BigWin");
  const Ref<Node> labels = BuildEffect("Prefabs/Effects/bigwinEffect");
  const auto end = [=] {
    gBigWin->playing = false;
    TakeDown(overlay, labels);
    PlayCoins(ChipSum());
    PlayCashs(DollarSum());
  };
  labels->Get<BigwinFontEffect>()->Play(kBigWinTime, end, coinInc, dollorInc);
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

void JackpotEffect::Play() {
  if (!Begin(*gJackpot, 0, 0)) return;
  AfterJackpotBanner([] {
    Main().ChangeBlockMaxLength();
    ShowMegaWin(kJackpotTime, [] {
      gJackpot->playing = false;
      PlayCoins(ChipSum());
      PlayCashs(DollarSum());
    });
  });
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
