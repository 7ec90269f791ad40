/*
 * Holds a count per fruit name, read from storage when the singleton is built and written back
 * after a change. AddItem turns away a fruit that would exceed kMaxKinds, and the two coin file
 * methods convert the counts to records and back.
 */
#include "features/collection_data.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "foundation/compatible.h"
#include "foundation/local_storage.h"
#include "foundation/saturate.h"

namespace pellora {
namespace {

constexpr char kStoredKey[] = "COLLECTION_NEW";

}  // namespace

CollectionData& CollectionData::Singleton() {
  static RunLocal<CollectionData> instance;
  return *instance;
}

CollectionData::CollectionData() : collData(LocalStorage::GetJson<Counts>(kStoredKey).value_or(Counts())) {
  // A stored set of all 36 kinds loses its scarcest one, which brings it to the limit of 35.
  if (ItemTypes() > kMaxKinds) RemoveOne();
}

// Counts entries above 0 instead of taking the map's size, because a restore can leave entries at
// 0.
int CollectionData::ItemTypes() const {
  return static_cast<int>(std::ranges::count_if(collData, [](const auto& entry) { return entry.second > 0; }));
}

int CollectionData::GetTotalFruits() const {
  int total = 0;
  for (const auto& [name, count] : collData) total = SaturatingAdd(total, count);
  return total;
}

int CollectionData::GetItem(const std::string& name) const {
  const int* count = collData.Find(name);
  return count ? *count : 0;
}

void CollectionData::AddItem(const std::string& name) {
  // At the limit a kind already held still counts up; just a new one is refused.
  if (!HasMatchObject(name) && ItemTypes() >= kMaxKinds) {
    // An entry that a restore left at 0 goes, so that the board stops offering the kind.
    collData.erase(name);
    return;
  }
  const int count = SaturatingAdd(GetItem(name), 1);
  collData[name] = count;
  Save();
  Fire(kOnItemGot, {name, count});
}

void CollectionData::RemoveOne() {
  auto fewest = collData.end();
  for (auto entry = collData.begin(); entry != collData.end(); ++entry) {
    // The strict comparison lets the earlier entry go on a tie: of 3, 1, 1 the second is dropped.
    if (entry->second > 0 && (fewest == collData.end() || entry->second < fewest->second)) fewest = entry;
  }
  if (fewest == collData.end()) return;
  collData.erase(fewest);
  Save();
}

void CollectionData::Save() const {
  LocalStorage::SetJson(kStoredKey, collData);
  LocalStorage::Save();
}

std::vector<CoinFile> CollectionData::GetCoinFiles() const {
  std::vector<CoinFile> files;
  for (const auto& [name, count] : collData) {
    CoinFile& file = files.emplace_back();
    file.SetType(CoinFile::kFruit);
    // A record carries the fruit's value in place of its name; LoadCoinFiles turns it back with
    // GetFruitName.
    file.SetValue(static_cast<float>(Compatible::GetFruitValue(name)));
    file.SetCollect(count);
  }
  return files;
}

void CollectionData::LoadCoinFiles(const std::vector<CoinFile>& files) {
  collData.clear();
  for (const CoinFile& file : files) {
    const std::string name = Compatible::GetFruitName(file.Value());
    // A negative count becomes 0, and of two records for one fruit the later wins.
    if (!name.empty()) collData[name] = std::max(file.Collect(), 0);
  }
  Save();
}

}  // namespace pellora
