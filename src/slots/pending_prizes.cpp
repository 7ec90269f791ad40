/*
 * Keeps the list of unpaid prizes in memory and mirrors it as JSON text in the stored settings.
 * Add, Remove, Changed and SetOnceMore alter the list and then store the whole of it again. Load
 * goes the other way: it parses the text, passes each prize through Read, which drops what is out
 * of range, and gives the survivors new ids. Ids serve one run and are not part of the text.
 */
#include "slots/pending_prizes.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"
#include "foundation/json_read.h"
#include "foundation/local_storage.h"
#include "foundation/logger.h"

namespace pellora {
namespace {

using Kind = PendingPrizes::Kind;
using Entry = PendingPrizes::Entry;

// Counting ids from 1 leaves 0 free for callers to mean no entry.
struct Record {
  std::vector<Entry> entries;
  bool onceMore = false;
  int nextId = 1;
  bool loaded = false;
};

RunLocal<Record> gRecord;

// These names are the stored format: renaming one makes Read refuse the entries already saved
// under it. NameOf does no end check, so each Kind needs a row here.
constexpr std::array<std::pair<Kind, std::string_view>, 6> kKindNames{{
    {Kind::Spin, "spin"},
    {Kind::BigWin, "big_win"},
    {Kind::Jackpot, "jackpot"},
    {Kind::LongPush, "long_push"},
    {Kind::Tower, "tower"},
    {Kind::Fever, "fever"},
}};

std::string_view NameOf(Kind kind) {
  return std::ranges::find(kKindNames, kind, &std::pair<Kind, std::string_view>::first)->second;
}

std::optional<Kind> KindNamed(std::string_view name) {
  const auto found = std::ranges::find(kKindNames, name, &std::pair<Kind, std::string_view>::second);
  return found == kKindNames.end() ? std::nullopt : std::optional(found->first);
}

/// "SlotsPair" and three symbol values.
bool IsSpinResult(std::string_view text) {
  // "SlotsPair352" passes; "SlotsPair35" fails on length and "SlotsPair305" on its zero.
  constexpr std::string_view kStem = "SlotsPair";
  if (text.size() != kStem.size() + 3 || !text.starts_with(kStem)) return false;
  return std::ranges::all_of(text.substr(kStem.size()), [](char c) { return c >= '1' && c <= '9'; });
}

/// "coinTower" or "dollarTower" and a shape from 1 to 5.
bool IsTowerName(std::string_view text) {
  for (const std::string_view stem : {"coinTower", "dollarTower"}) {
    if (text.size() == stem.size() + 1 && text.starts_with(stem) && text.back() >= '1' && text.back() <= '5') {
      return true;
    }
  }
  return false;
}

/// The entry that a stored one describes, or nothing when it is damaged or absurd.
std::optional<Entry> Read(const Json& stored) {
  const std::optional<Kind> kind = KindNamed(json::Text(stored, "kind").value_or(""));
  if (!kind) return std::nullopt;
  // The id stays 0 until Load assigns one. A missing count reads as -1, matching what Text leaves
  // out.
  Entry entry{0, *kind, json::Text(stored, "result").value_or(""), json::Int(stored, "count").value_or(-1)};
  switch (entry.kind) {
    case Kind::Spin:
      if (!entry.result.empty() && !IsSpinResult(entry.result)) return std::nullopt;
      if (entry.count < -1 || entry.count > PendingPrizes::kMaxSpinPieces) return std::nullopt;
      // A spin without a result must still have the -1 of a prize not started, so a count of 12
      // alone is refused.
      if (entry.result.empty() && entry.count != -1) return std::nullopt;
      break;
    case Kind::BigWin:
      if (entry.count < 1 || entry.count > PendingPrizes::kMaxBigWinChips) return std::nullopt;
      break;
    case Kind::Tower:
      if (!IsTowerName(entry.result)) return std::nullopt;
      break;
    case Kind::Fever: {
      // A missing field becomes -1, which falls below the lower bound and refuses the entry.
      entry.chips = json::Int(stored, "chips").value_or(-1);
      entry.dollars = json::Float(stored, "dollars").value_or(-1);
      entry.rain = json::Int(stored, "rain").value_or(-1);
      const auto within = [](auto value, auto most) { return value >= 0 && value <= most; };
      if (!within(entry.count, PendingPrizes::kMaxFeverPower) || !within(entry.rain, PendingPrizes::kMaxFeverRain) ||
          !within(entry.chips, PendingPrizes::kMaxFeverChips) ||
          !within(entry.dollars, PendingPrizes::kMaxFeverDollars)) {
        return std::nullopt;
      }
      break;
    }
    case Kind::Jackpot:
    case Kind::LongPush: break;
  }
  return entry;
}

// Saved with the board, as one moment: a piece that a prize has dropped is on the board of the same moment that counts
// it as dropped.
void Store() {
  LocalStorage::SetString(PendingPrizes::kKey, PendingPrizes::Text());
  LocalStorage::Save();
}

}  // namespace

int PendingPrizes::Add(Kind kind, std::string result, int count) {
  Record& record = *gRecord;
  const int id = record.nextId++;
  record.entries.push_back({id, kind, std::move(result), count});
  Store();
  return id;
}

PendingPrizes::Entry* PendingPrizes::Find(int id) {
  auto& entries = gRecord->entries;
  const auto found = std::ranges::find(entries, id, &Entry::id);
  // Points into the vector, so a later Add, Remove or Load can leave it dangling; look the id up
  // again after those.
  return found == entries.end() ? nullptr : &*found;
}

// An edit made through Find's pointer stays in memory until this call or another store.
void PendingPrizes::Changed() { Store(); }

void PendingPrizes::Remove(int id) {
  // An unknown id changes nothing and writes nothing.
  if (std::erase_if(gRecord->entries, [id](const Entry& entry) { return entry.id == id; }) > 0) Store();
}

const std::vector<PendingPrizes::Entry>& PendingPrizes::Entries() { return gRecord->entries; }

bool PendingPrizes::OnceMore() { return gRecord->onceMore; }

void PendingPrizes::SetOnceMore(bool onceMore) {
  // Each fresh draw sets the claim, so only a real change is worth a write.
  if (std::exchange(gRecord->onceMore, onceMore) != onceMore) Store();
}

std::string PendingPrizes::Text() {
  const Record& record = *gRecord;
  Json prizes = Json::array();
  for (const Entry& entry : record.entries) {
    Json stored = {{"kind", NameOf(entry.kind)}};
    if (!entry.result.empty()) stored["result"] = entry.result;
    // A count of 0 is written, since it differs from -1: a paid spin keeps its 0, while a new one
    // is just its kind.
    if (entry.count != -1) stored["count"] = entry.count;
    if (entry.kind == Kind::Fever) {
      stored["chips"] = entry.chips;
      stored["dollars"] = entry.dollars;
      stored["rain"] = entry.rain;
    }
    prizes.push_back(std::move(stored));
  }
  return json::Write({{"once_more", record.onceMore}, {"prizes", std::move(prizes)}});
}

std::vector<int> PendingPrizes::Load() {
  Record& record = *gRecord;
  // A second call returns no ids, so nothing is read or resumed twice.
  if (std::exchange(record.loaded, true)) return {};
  // What this run has won already comes after what the last one left.
  std::vector<Entry> won = std::exchange(record.entries, {});
  const auto keepWon = [&] {
    std::vector<int> ids;
    // Gathered before this run's entries go back in, so the caller gets only the ids of those read
    // from storage.
    for (const Entry& entry : record.entries) ids.push_back(entry.id);
    for (Entry& entry : won) record.entries.push_back(std::move(entry));
    return ids;
  };
  const std::string text = LocalStorage::GetString(kKey);
  if (text.empty()) return keepWon();

  const Json stored = json::Parse(text);
  const Json& prizes = json::Member(stored, "prizes");
  // Any of these faults rejects the whole record, whereas a bad entry further down costs only
  // itself.
  bool damaged = !stored.is_object() || !prizes.is_array() || std::ssize(prizes) > kMaxEntries;
  if (!damaged) {
    const std::optional<bool> onceMore = json::Bool(stored, "once_more");
    damaged = !onceMore;
    record.onceMore = onceMore.value_or(false);
    for (const Json& prize : prizes) {
      if (std::optional<Entry> entry = Read(prize)) {
        // Drawn from the same counter as Add, so a loaded entry cannot share an id with one from
        // this run.
        entry->id = record.nextId++;
        record.entries.push_back(std::move(*entry));
      } else {
        damaged = true;
      }
    }
  }
  // Has to come before Store, which overwrites the text under the same key.
  if (damaged) LocalStorage::KeepDamaged(kKey, text);
  std::vector<int> ids = keepWon();
  Store();
  return ids;
}

}  // namespace pellora
