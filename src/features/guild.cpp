/*
 * Matches an item id to a tip and plays that tip unless its key is already stored. The TestGot
 * methods differ in their match and their nodes; Test does the bookkeeping and Play shows one
 * node, waits and then runs a handler, which is how a second node or the closing step follows.
 * mShowGuild is set from the opening to the closing step, and OnGetItem ignores pieces meanwhile.
 */
#include "features/guild.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/scene/tween.h"
#include "foundation/stored.h"
#include "sdk/third_party_helper.h"

namespace pellora {
namespace {

/// Seconds that an object takes to appear.
constexpr float kAppearTime = 0.35f;
/// Seconds that a tip of one object stays, and the two waits of a tip of two.
constexpr float kSingleWait = 3.5f;
constexpr float kFirstWait = 0.5f;
constexpr float kSecondWait = 3;

RunLocal<Ref<Guild>> sSingleton;

}  // namespace

Guild* Guild::Singleton() { return sSingleton->Get(); }

void Guild::Start() { *sSingleton = this; }

void Guild::OnGetItem(std::string_view itemId) {
  // A coin or cash id ends the search here even if its tip was shown long ago, because Test
  // reports the match and not whether it played.
  if (mShowGuild || TestGotCoin(itemId) || TestGotCash(itemId)) return;
  TestGotClub(itemId);
}

// CollectData::OnGetItem has already matched the item to a slot, so there is no id left to
// compare.
void Guild::PlayGotCollection() { Test(true, {"GUILD_COLLECTION_STEP", "gotCollection", mTipGetCollection}); }

bool Guild::TestGotCoin(std::string_view itemId) {
  return Test(std::ranges::count(coinNames, itemId) > 0, {"GUILD_COIN_STEP", "gotCoin", mTipGetCoin, mTipCoin});
}

bool Guild::TestGotCash(std::string_view itemId) {
  return Test(std::ranges::count(cashNames, itemId) > 0, {"GUILD_CASH_STEP", "gotCash", mTipGetCash, mTipCash});
}

bool Guild::TestGotClub(std::string_view itemId) {
  return Test(itemId == "Club", {"GUILD_CLUB_STEP", "gotClub", mTipGetClub});
}

bool Guild::TestGotJackpot(std::string_view itemId) {
  return Test(itemId == "Jackpot", {"GUILD_JACKPOT_STEP", "gotJack", mTipGetJacckpot});
}

bool Guild::TestGotMoney(std::string_view itemId) {
  return Test(itemId == "Gift", {"GUILD_MONEY_STEP", "gotMoney", mTipGetMoney});
}

bool Guild::TestGotSpade(std::string_view itemId) {
  return Test(itemId == "Spade", {"GUILD_SPADE_STEP", "gotSpade", mTipGetSpade});
}

bool Guild::TestGotHeart(std::string_view itemId) {
  return Test(itemId == "Heart", {"GUILD_HEART_STEP", "gotHeart", mTipGetHeart});
}

bool Guild::TestGotDiamond(std::string_view itemId) {
  return Test(itemId == "Diamond", {"GUILD_DIAMOND_STEP", "gotDiamond", mTipGetDiamond});
}

bool Guild::Test(bool matches, const Tip& tip) {
  if (!matches || Prefs::HasKey(tip.key)) return matches;
  // Stored before the tip appears, so one that is cut short does not come back.
  setting::SetInt(tip.key, 1);
  mShowGuild = true;
  ThirdPartyHelper::TrackEvent("guild_" + tip.reason + "_open");

  // Copies the tip, because the argument is a temporary of the caller and is gone before the
  // handlers run.
  const Action finish = [this, tip] {
    tip.first->SetActive(false);
    if (tip.second) tip.second->SetActive(false);
    mShowGuild = false;
    ThirdPartyHelper::TrackEvent("guild_" + tip.reason + "_close");
  };
  if (tip.second) {
    // The first node stays visible while the second plays. The tip takes 0.35 + 0.5 + 0.35 + 3 =
    // 4.2 seconds, against 3.85 for a tip of one node.
    Play(*tip.first, kFirstWait, [this, tip, finish] { Play(*tip.second, kSecondWait, finish); });
  } else {
    Play(*tip.first, kSingleWait, finish);
  }
  return true;
}

void Guild::Play(Node& object, float wait, Action handler) {
  object.SetActive(true);
  object.SetLocalScale(1);
  tween::Kill(object);
  // The wait starts when the scaling completes, so the handler runs kAppearTime + wait seconds
  // after the call.
  tween::Scale(object, 1, kAppearTime)
      .With(Ease::OutBack)
      .Unscaled()
      .OnComplete(*this, [this, wait, handler = std::move(handler)] { After(wait, handler); });
}

}  // namespace pellora
