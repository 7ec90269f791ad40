#pragma once

#include <optional>
#include <string>

namespace pellora {

/// The stored settings and the board file are saved together, as one moment, so that a kill rolls both back to the
/// same moment: no coin is paid for and missing from the table, none won and still on it.
///
/// The board is written beside its file, the stored settings then take its digest and the time in one transaction,
/// and only then does it replace the file. A kill before the transaction leaves the last moment whole; one after it
/// leaves the new board beside the file, where the next launch finds it by its digest.
class SaveMoment {
 public:
  /// Saves at the end of this frame, when what the frame won and spent has reached both the balances and the board, or
  /// of a later one when the last save was less than half a second ago. Before the board is loaded, the settings are
  /// saved at once.
  static void Request();
  /// Saves now, as on the way to the background or out of the game, or before a request that must find its record on
  /// disk after a kill. False when the stored settings could not be made durable.
  static bool Now();
  /// Runs a requested save; called once a frame, at its very end.
  static void EndFrame();

  /// From now on the board on the table is the one to save. Before, the file is left as it is.
  static void BoardLoaded();
  /// The board file that belongs with the stored settings, finishing a moment that a kill cut short.
  static std::optional<std::string> ReadBoard();
  /// The board file and what was being written of it.
  static void DeleteBoard();
};

}  // namespace pellora
