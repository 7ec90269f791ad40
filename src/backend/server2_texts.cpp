/*
 * Builds the JSON texts in which Server2 reports balances, earnings and play counts. The builders
 * read Statistics, PUtils and CollectionData at the moment of the call and change nothing. Larger
 * texts are put together from smaller ones: an inner builder's text becomes the value of a member,
 * just as a number's text does.
 */
#include "backend/requests.h"
#include "backend/server2.h"
#include "features/collection_data.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"

namespace pellora {
namespace {

/// The counts as the members "1", "2" and so on.
std::string Numbered(std::initializer_list<int> counts) {
  // Each key is the number of members so far plus one, so counts of 4, 0 and 7 become "1": "4",
  // "2": "0" and "3": "7". Zeros are kept, since leaving one out would shift the keys after it.
  Form members;
  for (const int count : counts) members.emplace(NumberText(members.size() + 1), NumberText(count));
  return JsonText(members);
}

}  // namespace

std::string Server2::BuildBalance() {
  return JsonText({{"money", NumberText(PUtils::GetUSDNumber())},
                   {"chips", NumberText(PUtils::GetStarNumber())},
                   {"fruits", NumberText(CollectionData::Singleton().GetTotalFruits())}});
}

std::string Server2::BuildAccount() {
  return JsonText({{"balance", BuildBalance()},
                   {"bundle_id", field::BundleId()},
                   {"device_info", field::DeviceInfo()},
                   {"udid", field::Udid()},
                   {"version", field::kVersion},
                   {"facebook_id", GetFacebookToken()}});
}

// "money", "chips" and "fruit" hold nested texts; the other members are plain totals.
std::string Server2::BuildCoins() {
  const Statistics& s = Statistics::Instance();
  return JsonText({{"money", BuildMoney()},
                   {"chips", BuildChips()},
                   {"fruit", BuildFruit()},
                   {"cup_chips", NumberText(s.TotalTrophy())},
                   {"buy_chips", NumberText(s.BuyUsedCoin())},
                   {"apply_chips", NumberText(s.CashOutCoin())},
                   {"arena_money", NumberText(s.ArenaMoney())},
                   {"arena_ad_chips", NumberText(s.ArenaChips())}});
}

// The position in the list sets the key, so the order here is part of the format.
std::string Server2::BuildMoney() {
  const Statistics& s = Statistics::Instance();
  return Numbered({s.Dollar1(), s.Dollar2(), s.Dollar3(), s.Dollar4(), s.Dollar5()});
}

std::string Server2::BuildChips() {
  const Statistics& s = Statistics::Instance();
  return Numbered({s.Chip1(), s.Chip2(), s.Chip3(), s.Chip4(), s.Chip5()});
}

// Keys come from each fruit's own value and not from its place in the list: a value of 3 collected
// 5 times gives "3": "5". If two fruits shared a value, the later one would replace the earlier.
std::string Server2::BuildFruit() {
  Form counts;
  for (const CoinFile& fruit : CollectionData::Singleton().GetCoinFiles()) {
    counts[NumberText(static_cast<int>(fruit.Value()))] = NumberText(fruit.Collect());
  }
  return JsonText(counts);
}

std::string Server2::BuildCounts() {
  const Statistics& s = Statistics::Instance();
  return JsonText({{"ad", BuildAd()},
                   {"click", NumberText(s.ClickSum())},
                   {"fever", NumberText(s.FeverSum())},
                   {"pig_progress", NumberText(s.PigProgress())},
                   {"slots", BuildSlots()},
                   {"double_chips", NumberText(s.FeverChips())},
                   {"double_money", NumberText(s.FeverDollar())}});
}

std::string Server2::BuildAd() {
  const Statistics& s = Statistics::Instance();
  return JsonText({{"energy", NumberText(s.AdEnergy())},
                   {"wall", NumberText(s.AdWall())},
                   {"shake", NumberText(s.AdShake())},
                   {"double", NumberText(s.AdDouble())},
                   {"arena", NumberText(s.ArenaAd())},
                   {"pig", NumberText(s.AdPig())},
                   {"reslots", NumberText(s.AdSlots())}});
}

// The misses come last, under "9". A slot added before them would move them to another key.
std::string Server2::BuildSlots() {
  const Statistics& s = Statistics::Instance();
  return Numbered(
      {s.Slot1(), s.Slot2(), s.Slot3(), s.Slot4(), s.Slot5(), s.Slot6(), s.Slot7(), s.Slot8(), s.SlotMiss()});
}

}  // namespace pellora
