#include <memory>

#include "board/game_manager.h"
#include "engine/scene/scene.h"
#include "foundation/arrival.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "ui/flight.h"

namespace pellora {
namespace {

/// Where the pieces of a batch appear. The names are children of "Canvas".
struct Origin {
  std::string_view parent;
  /// The object that they are scattered around; none for the parent's origin.
  std::string_view around;
  /// Canvas units above that point at which the scatter begins, and how high it is.
  int bottom;
  int height;
};

constexpr Origin kOverBoard{"FontsEffect", "EnergyEffect", 0, 100};
constexpr Origin kOverPiggy{"DialogNode", {}, 67, 200};
/// Canvas units that the scatter reaches to either side.
constexpr int kSideScatter = 100;

/// Starts `count` pieces, each of which lands its share of `arrival`, and calls `landed` once, when the last lands.
void Launch(std::string_view path, const Origin& origin, int count, std::shared_ptr<Arrival> arrival,
            const Action& landed) {
  const Ref<Node> canvas = Scene::Find("Canvas");
  const Vec2 centre = origin.around.empty() ? Vec2(0) : Vec2(Ref<Node>(canvas->Child(origin.around))->LocalPosition());
  const auto flying = std::make_shared<int>(count);
  for (int i = 0; i < count; ++i) {
    const Vec2 offset{Random::Range(-kSideScatter, kSideScatter), origin.bottom + Random::Range(0, origin.height)};
    const Ref<Node> piece = PUtils::InstantiateDump(path, canvas->Child(origin.parent), true);
    piece->Get<PlainFlight>()->Init(0, centre + offset, [flying, arrival, landed] {
      arrival->LandShare();
      if (--*flying == 0) landed();
    });
  }
}

/// Flies an amount that was credited already in `n` pieces: the counter counts it in as they land, and `handler` runs
/// when the last has. An empty arrival flies pieces that bring nothing.
void Fly(bool dollars, const Origin& origin, std::shared_ptr<Arrival> arrival, int n, Action handler) {
  if (!arrival) arrival = std::make_shared<Arrival>(InFlight{}, n);
  const auto refresh = [dollars] {
    dollars ? GameManager::GetInstance().refreshGameUSD() : GameManager::GetInstance().refreshGameStar();
  };
  refresh();
  const std::string_view path = dollars ? "Prefabs/Effects/dollarEffectNo" : "Prefabs/Effects/CoinEffectNo";
  Launch(path, origin, n, std::move(arrival), [dollars, refresh, handler = std::move(handler)] {
    Logger::Log(dollars ? "PUtil.AddDollarWithAnimation ==> End" : "PUtil.AddChipWithAnimation ==> End");
    refresh();
    if (handler) handler();
  });
}

// The amount is the player's from the moment the flight starts: a quit, the background or a kill while it flies loses
// nothing. The flight only shows it arriving.

void FlyDollars(const Origin& origin, const std::function<void(float)>& credit, float dollar, int n, Action handler) {
  if (dollar > 0) Fly(true, origin, CreditDollarsNow(credit, dollar, n), n, std::move(handler));
}

void FlyChips(const Origin& origin, const std::function<void(int)>& credit, int chips, int n, Action handler) {
  if (chips > 0) Fly(false, origin, CreditChipsNow(credit, chips, n), n, std::move(handler));
}

}  // namespace

void PUtils::FlyArrivedChips(std::shared_ptr<Arrival> arrival, int n, Action handler) {
  if (arrival) Fly(false, kOverBoard, std::move(arrival), n, std::move(handler));
}

void PUtils::FlyArrivedPigPrize(std::shared_ptr<Arrival> arrival, bool dollars, int n) {
  Fly(dollars, kOverPiggy, std::move(arrival), n, {});
}

void PUtils::AddDollarWithAnimation(float dollar, int n, Action handler) {
  FlyDollars(kOverBoard, AddUSDNumber, dollar, n, std::move(handler));
}

void PUtils::AddDollarWithAnimation2(std::function<void(float)> AddFunc, float dollar, int n, Action handler) {
  FlyDollars(kOverBoard, std::move(AddFunc), dollar, n, std::move(handler));
}

void PUtils::AddChipWithAnimation(std::function<void(int)> AddFunc, int chips, int n, Action handler) {
  FlyChips(kOverBoard, std::move(AddFunc), chips, n, std::move(handler));
}

void PUtils::AddPigChipWithAnimation(std::function<void(int)> AddFunc, int chips, int n, Action handler) {
  FlyChips(kOverPiggy, std::move(AddFunc), chips, n, std::move(handler));
}

void PUtils::AddPigDollarWithAnimation(std::function<void(float)> AddFunc, float dollar, int n, Action handler) {
  FlyDollars(kOverPiggy, std::move(AddFunc), dollar, n, std::move(handler));
}

}  // namespace pellora
