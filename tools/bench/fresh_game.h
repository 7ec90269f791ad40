#pragma once

#include "drive/driver.h"
#include "drive/temp_folder.h"

namespace pellora::bench {

constexpr int kFramesPerSecond = 60;

/// A new install of the game, in a folder of its own.
class FreshGame {
 public:
  FreshGame();

  /// Launches it with the tutorial marked as seen, and runs it until the table is up.
  void OpenTable(const Action& prepare = {});
  /// Scatters coins over the table until it holds that many pieces, and lets them settle.
  void Fill(int pieces);
  /// Drops a coin as a prize would, if the table holds fewer pieces than that.
  static void TopUp(int pieces);
  /// Drops a coin as a prize would.
  static void Drop();
  /// Throws if a callback of the game has thrown, since the figures would then be those of a broken game.
  static void RequireNoFaults();

  /// Of the random draws of every game made after it is set.
  static inline uint64_t seed = 1;

 private:
  TempFolder mFolder;

 public:
  /// Declared after its folder, so that it ends first.
  Driver driver;
};

}  // namespace pellora::bench
