/*
 * Compares two records of the same dealings: the host's SQLite tables and the game's stored
 * settings. HostTables::Read and StoreLedger::Read each take a snapshot, and CheckHostAgainstStore
 * throws at the first disagreement. A reward that the host has paid but the store still claims
 * counts as on its way, neither lost nor booked, and StillClaimed tells whether one is left.
 * Settings that are missing or malformed read as empty or zero, while a host file that cannot be
 * read throws.
 */
#include "monkey/host_ledger.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/storage/prefs.h"

namespace pellora::monkey {
namespace {

namespace fs = std::filesystem;

/// Read-only, so that the host's own connection is never held up.
class HostFile {
 public:
  explicit HostFile(const fs::path& file) {
    // SQLite can hand back a handle even when opening fails. It is closed here because the
    // destructor does not run after a throwing constructor, and the message is copied first
    // because it belongs to the handle.
    if (sqlite3_open_v2(file.c_str(), &mHandle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      const std::string why = sqlite3_errmsg(mHandle);
      sqlite3_close(mHandle);
      throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), why));
    }
    // Waits up to 2 s for a lock that the host holds before a read fails as busy.
    sqlite3_busy_timeout(mHandle, 2000);
  }
  ~HostFile() { sqlite3_close(mHandle); }
  HostFile(const HostFile&) = delete;
  HostFile& operator=(const HostFile&) = delete;

  /// Calls `row` with each row's columns as text.
  template <class Row>
  void Each(const char* sql, Row row) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(mHandle, sql, -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(fmt::format("the host's file does not answer \"{}\": {}", sql, sqlite3_errmsg(mHandle)));
    }
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
      const auto text = [&](int column) {
        // The pointer lasts only until the next step, so the text is copied; NULL becomes an empty
        // string.
        const auto* value = sqlite3_column_text(statement, column);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
      };
      row(text, [&](int column) { return sqlite3_column_int64(statement, column); });
    }
    // Finalized before the throw, since sqlite3_close refuses a connection that still has
    // statements.
    sqlite3_finalize(statement);
    if (step != SQLITE_DONE) throw std::runtime_error(fmt::format("reading the host's file failed: {}", step));
  }

 private:
  sqlite3* mHandle = nullptr;
};

// Rounds instead of truncating: "1.15" times 100 comes out just below 115 in floating point. Text
// that does not start with a number gives 0.
int64_t Cents(const std::string& dollars) {
  try {
    return std::llround(std::stod(dollars) * 100);
  } catch (const std::exception&) {
    return 0;
  }
}

int64_t StoredStatistic(const char* name) {
  // With exceptions off, bad JSON yields a discarded value, which is no object and so ends in 0.
  const nlohmann::json record = nlohmann::json::parse(Prefs::GetString("STATISTICS"), nullptr, false);
  if (!record.is_object() || !record.contains(name) || !record[name].is_number_integer()) return 0;
  return record[name].get<int64_t>();
}

}  // namespace

HostTables HostTables::Read(const fs::path& dataFolder) {
  HostTables tables;
  const fs::path file = dataFolder / "host" / "host.sqlite";
  // Without this, a data folder in which the host has stored nothing would fail to open.
  if (!fs::exists(file)) return tables;
  HostFile host(file);
  host.Each("SELECT cash_type FROM applications", [&](auto, auto number) { ++tables.applications[number(0)]; });
  host.Each("SELECT value, worth, paid, type, id FROM offers", [&](auto text, auto number) {
    const int64_t cents = Cents(text(1));
    ++tables.offers;
    tables.offeredCents += cents;
    // Unpaid offers count only towards the offered totals, the upper limit for what the store may
    // book.
    if (number(2) == 0) return;
    // A reward of another type keeps its worth in cents but adds no chips.
    tables.paidOffers.push_back({text(4), cents, text(3) == "chips" ? number(0) : 0});
  });
  host.Each("SELECT count(*) FROM scores WHERE claimed", [&](auto, auto number) { tables.arenaClaims = number(0); });
  return tables;
}

std::optional<SeenHold> StoredHold() {
  const std::string text = Prefs::GetString("CASHOUT_HOLD");
  if (text.empty()) return std::nullopt;
  const nlohmann::json hold = nlohmann::json::parse(text, nullptr, false);
  if (!hold.is_object() || !hold.contains("sent") || !hold.contains("cash_type")) return std::nullopt;
  if (!hold["sent"].is_number_integer() || !hold["cash_type"].is_number_integer()) return std::nullopt;
  return SeenHold{hold["sent"].get<int64_t>(), hold["cash_type"].get<int>()};
}

// With paid offers of 100 and 50 chips and the second in `claimed`, this gives 100.
int64_t HostTables::PaidOfferChips(const std::set<std::string>& claimed) const {
  int64_t chips = 0;
  for (const PaidOffer& offer : paidOffers) {
    if (!claimed.contains(offer.id)) chips += offer.chips;
  }
  return chips;
}

StoreLedger StoreLedger::Read() {
  StoreLedger store{StoredStatistic("tapjoy_revenue"), StoredStatistic("arena_money"), {}, false};
  const nlohmann::json claims = nlohmann::json::parse(Prefs::GetString("TAPJOY_CLAIMS"), nullptr, false);
  if (claims.is_array()) {
    for (const nlohmann::json& claim : claims) {
      if (claim.is_object() && claim.contains("id") && claim["id"].is_string()) {
        store.claimedOffers.insert(claim["id"].get<std::string>());
      }
    }
  }
  const nlohmann::json arena = nlohmann::json::parse(Prefs::GetString("ARENA_CLAIM"), nullptr, false);
  // Only an explicit false counts as a claim; a record without the field does not.
  store.arenaClaimed = arena.is_object() && arena.contains("credited") && arena["credited"] == false;
  return store;
}

void CheckHostAgainstStore(const HostTables& host, std::span<const SeenHold> holdsStored, const StoreLedger& store) {
  for (const auto& [cashType, count] : host.applications) {
    // Holds are matched by cash type and number alone, and a surplus of them passes.
    const auto held = std::ranges::count(holdsStored, cashType, &SeenHold::cashType);
    if (held < count) {
      throw std::runtime_error(
          fmt::format("the host holds {} cash-out applications of cash type {}, but the hold of only "
                      "{} reached the store",
                      count, cashType, held));
    }
  }
  // Those that the store still claims are handed over again; a cent a reward for the rounding of each.
  int64_t paidCents = 0;
  int paid = 0;
  for (const HostTables::PaidOffer& offer : host.paidOffers) {
    if (store.claimedOffers.contains(offer.id)) continue;
    paidCents += offer.cents;
    ++paid;
  }
  // Catches lost rewards. Three paid rewards worth 300 cents pass with 297 booked and fail with
  // 296.
  if (store.bookedOfferCents + paid < paidCents) {
    throw std::runtime_error(
        fmt::format("the host counts {} offerwall rewards worth {} cents as handed over, but the "
                    "store booked {} cents of them",
                    paid, paidCents, store.bookedOfferCents));
  }
  // Catches rewards booked twice. The limit includes unpaid offers, again with a cent for each:
  // three offers worth 300 cents allow 303.
  if (store.bookedOfferCents > host.offeredCents + host.offers) {
    throw std::runtime_error(
        fmt::format("the store booked offerwall rewards worth {} cents, but the host was told of {} "
                    "cents in all",
                    store.bookedOfferCents, host.offeredCents));
  }
  // Amounts are not compared: one booking of any size, or an open claim, satisfies any number of
  // prizes.
  if (host.arenaClaims > 0 && store.bookedArenaCents == 0 && !store.arenaClaimed) {
    throw std::runtime_error(
        fmt::format("the host counts {} arena prizes as handed over, but the store has none", host.arenaClaims));
  }
}

// Both sides must agree: a claim whose reward the host has not marked paid does not count.
bool StillClaimed(const HostTables& host, const StoreLedger& store) {
  const bool offer = std::ranges::any_of(
      host.paidOffers, [&](const HostTables::PaidOffer& paid) { return store.claimedOffers.contains(paid.id); });
  return offer || (host.arenaClaims > 0 && store.arenaClaimed);
}

}  // namespace pellora::monkey
