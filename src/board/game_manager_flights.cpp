#include <algorithm>

#include "board/game_manager.h"
#include "engine/core/screen.h"
#include "engine/gfx/camera.h"
#include "engine/scene/scene.h"
#include "foundation/arrival.h"
#include "foundation/putils.h"
#include "ui/coin_effect.h"
#include "ui/dollar_effect.h"
#include "ui/effect_drop.h"
#include "ui/minor_effects.h"

namespace pellora {
namespace {

/// A coin worth this many chips counts them up before it flies.
constexpr int kCountedCoin = 550;
/// The only values that a note can credit.
constexpr float kNoteValues[] = {0.01f, 0.02f, 0.05f, 0.1f, 0.25f, 0.2f, 0.5f, 1, 2};
/// `mGetChipSum` counts modulo this.
constexpr int kChipSumCycle = 5;
/// Canvas units either way over which the flights of an energy burst are scattered.
constexpr float kEnergyScatter = 100;

/// Builds a template of "Prefabs/Effects/" among the flights. Empty when there is none.
template <class Effect>
Ref<Effect> NewEffect(const std::string& name) {
  const Node* effect = PUtils::InstantiatePrefab("Prefabs/Effects/" + name, Scene::Find("FontsEffect"));
  return effect ? effect->Get<Effect>() : nullptr;
}

}  // namespace

Action GameManager::Landing(std::shared_ptr<Arrival> arrival, Action refresh) {
  refresh();
  return Guarded([arrival = std::move(arrival), refresh] {
    if (arrival) arrival->LandShare();
    refresh();
  });
}

// A scored piece is the player's at once; its flight shows it arriving at the counter.

void GameManager::AddGameCoin(int score, const Node& piece) {
  mGetChipSum = (mGetChipSum + 1) % kChipSumCycle;
  const Vec2 start = GetUIPositionFromWorldGameOjbect(piece);
  const Action credit = Landing(CreditChipsNow(PUtils::AddStarNumber, score, 1), [this] { refreshGameStar(); });
  if (score < kCountedCoin) {
    NewEffect<CoinEffect>("coinEffect")->Init(score, start, credit);
  } else {
    NewEffect<CoinEffectNew>("coinEffectNew")->Init(score, start, credit);
  }
}

void GameManager::AddGameUSD(float dollar, const Node& piece) {
  if (std::ranges::find(kNoteValues, dollar) == std::end(kNoteValues)) return;
  const Action credit = Landing(CreditDollarsNow(PUtils::AddUSDNumber, dollar, 1), [this] { refreshGameUSD(); });
  NewEffect<DollarEffect>("dollarEffect")->Init(dollar, GetUIPositionFromWorldGameOjbect(piece), credit);
}

void GameManager::PlayGiftEffect(const Node& piece, Action handler) {
  const Vec2 start = GetUIPositionFromWorldGameOjbect(piece);
  PlayGiftEffect(start.x, start.y, std::move(handler));
}

void GameManager::PlayGiftEffect(float x, float y, Action handler) {
  NewEffect<EffectDrop>("giftEffect")->Init({x, y}, std::move(handler));
}

void GameManager::PlayCollectEffect() { NewEffect<EffectDrop>("collectionEffect")->Init({0, 0}); }

void GameManager::PlayFruitEffect() { NewEffect<EffectDrop>("sweetEffect")->Init({0, 0}); }

void GameManager::PlayGetMatchEffect(int score) { NewEffect<SpecialEffect>("specialEffect")->Init(score, {0, 0}); }

void GameManager::PlayGetEnergyEffect(int energy, Action handler) {
  const Node* source = Scene::Find("EnergyEffect");
  const Vec2 centre = source ? Vec2(source->Position()) : Vec2(0);
  for (int i = 1; i <= energy; ++i) {
    const Vec2 offset{Random::Range(-kEnergyScatter, kEnergyScatter), Random::Range(-kEnergyScatter, kEnergyScatter)};
    NewEffect<EnergyEffect>("energyEffect")->Init(1, centre + offset, i == energy ? handler : nullptr);
  }
}

void GameManager::ShowFontsEffect(const std::string& word, float x, float y) {
  NewEffect<FontsEffects>("fontEffect")->Init(word, {x, y});
}

Vec2 GameManager::GetUIPositionFromWorldGameOjbect(const Node& piece) const {
  const Camera* camera = Camera::Main();
  return camera ? Screen::ToCanvas(camera->WorldToScreen(piece.Position())) : Vec2(0);
}

}  // namespace pellora
