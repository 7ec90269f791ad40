#pragma once

#include <atomic>
#include <string>
#include <string_view>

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
  struct Entry {
    /// The balances as last flushed, and those of a flush that may be under way.
    Balances flushed, flushing;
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

  const Entry& Last() const { return mEntries[mLast]; }

 private:
  void Write(const Entry& entry);

  /// Written in turn, so that a kill never leaves half an entry.
  Entry mEntries[2];
  std::atomic<int> mLast = 0;
};

}  // namespace pellora::killing
