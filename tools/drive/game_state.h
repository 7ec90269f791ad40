#pragma once

#include <string>
#include <vector>

namespace pellora {

/// What can be told about the running game from outside.
struct GameState {
  static GameState Read();

  /// On one line.
  std::string Json() const;

  int energy = 0;
  int chips = 0;
  double dollars = 0;
  std::string group;
  /// On the board.
  int pieces = 0;
  // Pieces that have left the board in this run: over the front, over a side, and any other way.
  int won = 0;
  int lost = 0;
  int escaped = 0;
  int spins = 0;
  bool fever = false;
  /// The template paths of the open dialogs, back to front.
  std::vector<std::string> dialogs;
  /// The paths of the controls that a press can reach, topmost first.
  std::vector<std::string> buttons;
  /// The texts on the screen, back to front.
  std::vector<std::string> texts;
};

}  // namespace pellora
