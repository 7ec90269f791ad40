#pragma once

#include <string>
#include <vector>

namespace pellora {

/// Prizes that are won but not yet paid out in full, in the order they were won. The record is rewritten to the stored
/// settings whenever it changes, so a quit, the background or a kill keeps them, and the next launch runs them again
/// once the table is playable, each with its own celebration. Money that a prize credits is credited when it is won;
/// what stays here is what is still to be shown or dropped.
class PendingPrizes {
 public:
  /// The stored settings' key of the record.
  static constexpr char kKey[] = "PENDING_PRIZES";

  enum class Kind {
    /// A queued or running spin: its drawn result once it has one, and the pieces of its prize still to drop.
    Spin,
    /// A card-suit piece's chips, credited already, whose celebration has not ended.
    BigWin,
    /// A jackpot whose celebration has not ended.
    Jackpot,
    /// A jackpot's long push, waiting for the pusher or under way.
    LongPush,
    /// A tower rising onto the table: `result` names its template.
    Tower,
    /// A fever under way, with the power left in `count`, or over, with its summary and offer still to come (0).
    Fever,
  };

  struct Entry {
    int id = 0;
    Kind kind = Kind::Spin;
    /// A spin's result, such as "SlotsPair333", or a tower's template; empty when there is none yet.
    std::string result;
    /// A spin's pieces still to drop, -1 before its prize starts; a big win's chips.
    int count = -1;
    /// A fever's: what it has won so far, which its summary shows and its offer pays again, and its rain of pieces
    /// still to fall.
    int chips = 0;
    float dollars = 0;
    int rain = 0;
  };

  /// A spin prize never drops more pieces than this, nor a big win more chips.
  static constexpr int kMaxSpinPieces = 600;
  static constexpr int kMaxBigWinChips = 1400;
  /// A fever's power, and its rain of pieces, never exceed these; nor what it wins, by far.
  static constexpr int kMaxFeverPower = 300;
  static constexpr int kMaxFeverRain = 60;
  static constexpr int kMaxFeverChips = 10'000'000;
  static constexpr float kMaxFeverDollars = 10'000;
  /// A record longer than this is absurd.
  static constexpr int kMaxEntries = 2000;

  /// Appends an entry and returns its id.
  static int Add(Kind kind, std::string result = {}, int count = -1);
  /// Null when there is no such entry.
  static Entry* Find(int id);
  /// Stores a change made through Find.
  static void Changed();
  static void Remove(int id);
  static const std::vector<Entry>& Entries();

  /// The once-more reward's claim on the next draw.
  static bool OnceMore();
  static void SetOnceMore(bool onceMore);

  /// Reads the record that the last run left, once a run, and puts its entries ahead of this run's. Gives their ids. A
  /// damaged or absurd record, or entry, is left out, its text set aside, and one line logged.
  static std::vector<int> Load();
  /// Loads the record and, once the table is playable, runs what it holds.
  static void ResumeWhenPlayable();

  /// The record as it is stored.
  static std::string Text();
};

}  // namespace pellora
