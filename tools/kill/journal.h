#pragma once

#include <atomic>
#include <span>
#include <string>
#include <string_view>

#include "monkey/host_ledger.h"

namespace pellora::killing {

struct Balances {
  static Balances Read();
  std::string Text() const;
  bool operator==(const Balances&) const = default;

  int energy = 0;
  int chips = 0;
  float dollars = 0;
  /// What was ever won: a balance and its total go up together, and a kill takes both back together.
  int chipsWon = 0;
  float dollarsWon = 0;
};

/// What a game that is about to be killed has promised to keep. It lies in memory that its parent process shares.
class Journal {
 public:
  static constexpr int kMostHolds = 64;

  struct Entry {
    /// The balances as last flushed, and those of a flush that may be under way.
    Balances flushed, flushing;
    /// The cash-out hold of the flush that may be under way, and those that flushes have stored, each once.
    monkey::SeenHold holdFlushing;
    bool holdInFlush = false;
    monkey::SeenHold holds[kMostHolds];
    int holdCount = 0;
    /// Just before an offerwall reward was left with the host: the chips beyond what was ever won, as stored then,
    /// and the chips of the rewards that the host had handed over.
    bool offerLeft = false;
    int64_t unearnedAtOffer = 0, paidOfferChipsAtOffer = 0;
    double unixNow = 0;
    bool boardSaved = false;
    /// The worst moment at which the game killed itself; empty for a kill from outside.
    char killedIn[24] = {};
  };

  /// Call it before the first fork.
  static Journal& Shared();

  /// From now on, notes each flush of this process's stored settings just before it commits.
  static void WatchFlushes();
  /// Notes the time and whether there is a board file. The balances that a kill must leave are those of the last
  /// flush, which may be half a second behind the play.
  void NoteFrameEnd(double unixNow, bool boardSaved);

  void NoteKill(std::string_view moment);
  /// For a new install: keeps only the time.
  void Forget();
  void NoteOffer(bool left, int64_t unearned = 0, int64_t paidOfferChips = 0);

  const Entry& Last() const { return mEntries[mLast]; }
  std::span<const monkey::SeenHold> Holds() const { return {Last().holds, static_cast<size_t>(Last().holdCount)}; }

 private:
  void Write(const Entry& entry);

  /// Written in turn, so that a kill never leaves half an entry.
  Entry mEntries[2];
  std::atomic<int> mLast = 0;
};

}  // namespace pellora::killing
