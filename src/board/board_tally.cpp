/*
 * Hands out one shared tally, and counts the pieces afresh from LevelOption at each call.
 */
#include "board/board_tally.h"

#include "board/level_option.h"
#include "engine/core/run_local.h"

namespace pellora {

BoardTally& BoardTally::Get() {
  static RunLocal<BoardTally> tally;
  return *tally;
}

int BoardTally::Pieces() { return static_cast<int>(LevelOption::Pieces().size()); }

}  // namespace pellora
