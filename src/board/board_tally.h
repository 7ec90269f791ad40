#pragma once

namespace pellora {

/// What has become of the pieces in this run.
struct BoardTally {
  static BoardTally& Get();
  /// How many lie on the board now, those of a rising tower included.
  static int Pieces();

  int won = 0;
  /// Over the sides.
  int lost = 0;
  /// Left the board in any other way, which is a fault of the table or its physics.
  int escaped = 0;
};

}  // namespace pellora
