/*
 * Keeps, in memory that outlives a killed child process, what that process's stored settings must
 * show after a relaunch. Each note copies the current entry, changes its own fields and passes the
 * copy to Write, so the other fields carry over. Balances and holds come from a SQLite trace hook
 * that fires as a COMMIT starts, before its data is on disk.
 */
#include "kill/journal.h"

#include <algorithm>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/mman.h>

#include "foundation/putils.h"

namespace pellora::killing {

Balances Balances::Read() {
  return {PUtils::GetCanDragNumber(), PUtils::GetStarNumber(), PUtils::GetUSDNumber(), PUtils::GetChipGot(),
          PUtils::GetUSDNumberTotal()};
}

std::string Balances::Text() const {
  return fmt::format("{} energy, {} chips of {} won, {} dollars of {} won", energy, chips, chipsWon, dollars,
                     dollarsWon);
}

Journal& Journal::Shared() {
  // MAP_SHARED lets the parent and its forks see the same pages; a mapping first made after a fork
  // would be that child's alone.
  static Journal* journal = [] {
    void* memory = mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory");
    return new (memory) Journal();
  }();
  return *journal;
}

void Journal::WatchFlushes() {
  static constexpr auto kOnStatement = +[](unsigned, void*, void*, void* sql) {
    if (std::string_view(static_cast<const char*>(sql)) != "COMMIT") return 0;
    Entry entry = Shared().Last();
    // With 100 and 120 chips noted and 150 held now, the pair becomes 120 and 150.
    entry.flushed = std::exchange(entry.flushing, Balances::Read());
    // The hold of the flush before is on disk now.
    const std::span<const monkey::SeenHold> stored(entry.holds, static_cast<size_t>(entry.holdCount));
    // A hold can stay in the settings over many flushes, so a known one is not added again.
    if (entry.holdInFlush && std::ranges::count(stored, entry.holdFlushing) == 0 && entry.holdCount < kMostHolds) {
      entry.holds[entry.holdCount++] = entry.holdFlushing;
    }
    const std::optional<monkey::SeenHold> hold = monkey::StoredHold();
    entry.holdInFlush = hold.has_value();
    entry.holdFlushing = hold.value_or(monkey::SeenHold{});
    Shared().Write(entry);
    return 0;
  };
  const auto onOpen = +[](sqlite3* database, char**, const sqlite3_api_routines*) {
    if (!std::string_view(sqlite3_db_filename(database, "main")).ends_with("/settings.db")) return SQLITE_OK;
    return sqlite3_trace_v2(database, SQLITE_TRACE_STMT, kOnStatement, nullptr);
  };
  // SQLite runs this for connections opened from now on; one that is already open goes unwatched.
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(onOpen));
}

void Journal::NoteFrameEnd(double unixNow, bool boardSaved) {
  Entry entry = Last();
  entry.unixNow = unixNow;
  entry.boardSaved = boardSaved;
  Write(entry);
}

void Journal::NoteKill(std::string_view moment) {
  Entry entry = Last();
  // Zeroed first, since copy adds no terminator: "flight" over "loading page" would read "flightg
  // page".
  std::fill(std::begin(entry.killedIn), std::end(entry.killedIn), '\0');
  moment.copy(entry.killedIn, sizeof entry.killedIn - 1);
  Write(entry);
}

void Journal::NoteOffer(bool left, int64_t unearned, int64_t paidOfferChips) {
  Entry entry = Last();
  entry.offerLeft = left;
  entry.unearnedAtOffer = unearned;
  entry.paidOfferChipsAtOffer = paidOfferChips;
  Write(entry);
}

void Journal::Forget() {
  Entry entry;
  entry.unixNow = Last().unixNow;
  Write(entry);
}

void Journal::Write(const Entry& entry) {
  // Until the index flips, Last still gives the old, whole entry.
  mEntries[1 - mLast] = entry;
  mLast = 1 - mLast;
}

}  // namespace pellora::killing
