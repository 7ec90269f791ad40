#include <fmt/format.h>

#include <array>

#include "board/game_main.h"
#include "engine/scene/scene.h"
#include "foundation/common.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "sdk/third_party_helper.h"
#include "slots/rlx_machine.h"
#include "ui/effect_drop.h"

namespace pellora {
namespace {

using Kind = RLXMachine::Prize::Kind;

/// Seconds of the fanfare before a long push.
constexpr float kFanfareTime = 2.586f;

struct Payout {
  RLXMachine::Prize prize;
  const char* sound;
  void (Statistics::*count)();
  /// How many times over an upgraded award pays it; 0 for never.
  int upgrade;
};

/// By symbol value, from 1.
constexpr std::array<Payout, 8> kPayouts{{
    {{Kind::Tower, 1}, "Game:triggering", &Statistics::CountSlot1, 0},
    {{Kind::Fruit, 1}, "Game:winb03", &Statistics::CountSlot2, 0},
    {{Kind::Coins, 25}, "Game:wind03", &Statistics::CountSlot3, 4},
    {{Kind::Coins, 300}, "Game:wine03", &Statistics::CountSlot4, 2},
    {{Kind::Notes, 10}, "Game:winb05", &Statistics::CountSlot5, 4},
    {{Kind::Nothing, 0}, nullptr, &Statistics::CountSlot6, 0},
    {{Kind::Coins, 75}, "Game:wine01", &Statistics::CountSlot7, 3},
    {{Kind::Notes, 20}, "Game:winc01", &Statistics::CountSlot8, 2},
}};

const Payout* PayoutOf(int reelValue) {
  return reelValue >= 1 && reelValue <= std::ssize(kPayouts) ? &kPayouts[reelValue - 1] : nullptr;
}

}  // namespace

RLXMachine::Prize RLXMachine::PrizeOf(int reelValue) {
  const Payout* payout = PayoutOf(reelValue);
  return payout ? payout->prize : Prize{Kind::Nothing, 0};
}

void RLXMachine::DoMiddleMatch(int reelValue, int multiple) {
  Logger::Log(fmt::format("Current Match Value: {}", reelValue));
  mLastMatchValue = reelValue;
  const Payout* payout = PayoutOf(reelValue);
  if (!payout) {
    Logger::Log("有未实现的中奖类型");
    return OnRLXEnd();
  }

  // A prize that an earlier run began to pay goes on with what it had left.
  PendingPrizes::Entry* spin = RunningSpin();
  const bool resumed = spin && spin->count >= 0;
  const Kind kind = payout->prize.kind;
  const int pieces = resumed ? spin->count : payout->prize.count * multiple;
  if (spin && !resumed) {
    spin->count = kind == Kind::Coins || kind == Kind::Notes ? pieces : kind == Kind::Nothing ? 0 : 1;
    PendingPrizes::Changed();
  }

  ThirdPartyHelper::TrackEvent(fmt::format("get_slot_r{0}{0}{0}", reelValue));
  if (payout->sound) Common::PlaySoundEffect(payout->sound);
  GameMain& main = *GameMain::Singleton();
  const Action endSpin = Guarded([this] { OnRLXEnd(); });
  const Action dropped = Guarded([this] { CountDropped(); });
  switch (kind) {
    case Kind::Tower: main.Delay(kFanfareTime, Guarded([this] { PayTower(); })); break;
    case Kind::Fruit: PayFruit(); break;
    case Kind::Coins: main.DropRandomChipIntoScene(pieces, endSpin, dropped); break;
    case Kind::Notes: main.DropRandomDollarIntoScene(pieces, 0, endSpin, dropped); break;
    case Kind::Nothing: endSpin(); break;
  }
  if (!resumed) (Statistics::Instance().*payout->count)();
}

void RLXMachine::PayTower() {
  const Action endSpin = Guarded([this] { OnRLXEnd(); });
  const auto onStart = [] { Common::PlaySoundEffect("Game:wine02"); };
  // The tower that rises now is kept on its own, so the spin has nothing left to pay.
  const Action onEnd = Guarded([this, endSpin] {
    CountDropped();
    Common::PlaySoundEffect("Game:cheering");
    endSpin();
  });
  // A push that another is making waits for it, and one cut off by a change of machine is asked for again, as the
  // jackpot's is. The spin ends when there is no pusher.
  const Action again = Guarded([this] { PayTower(); });
  if (!GameMain::Singleton()->ChangeBlockMaxLength(onEnd, nullptr, onStart, again)) endSpin();
}

void RLXMachine::PayFruit() {
  const Ref<Node> banner = PUtils::InstantiateDump("Prefabs/Effects/fruitEffect", Scene::Find("FontsEffect"));
  banner->Get<EffectDrop>()->Init({0, 0}, Guarded([this] {
                                    GameMain::Singleton()->DropMatchObjectFromRLX();
                                    CountDropped();
                                    OnRLXEnd();
                                  }));
}

void RLXMachine::OnUpgradeAwardCallBack() {
  const Payout* payout = PayoutOf(mLastMatchValue);
  if (payout && payout->upgrade > 0) DoMiddleMatch(mLastMatchValue, payout->upgrade);
}

}  // namespace pellora
