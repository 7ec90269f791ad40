#pragma once

#include "board/board_tally.h"
#include "board/game_main.h"
#include "engine/scene/scene.h"
#include "foundation/putils.h"
#include "slots/hot_mode.h"
#include "slots/rlx_machine.h"
#include "slots/slot_collision.h"
#include "support/game_test.h"

namespace pellora {

inline int Occurrences(const std::string& text, std::string_view part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

/// The game with an empty table and no pocket, so that only the test queues spins and wins pieces.
class SlotsTest : public GameTest {
 protected:
  void LaunchQuiet(const Action& prepare = {}) {
    Launch(prepare);
    Wait(0.5);
    ClearTable();
    SlotCollision::Singleton()->Show(false);
  }

  static void ClearTable() { GameMain::Singleton()->DeleteGameSceneOldData(); }

  /// The result that the next spin will draw once the random source is given this seed.
  static std::string ResultOfSeed(uint64_t drawSeed) {
    Random::Seed(drawSeed);
    return Machine().GetRandomKey();
  }

  /// Queues a spin that draws this result.
  static void Spin(std::string_view result) {
    uint64_t drawSeed = 0;
    while (ResultOfSeed(drawSeed) != result) ++drawSeed;
    if (PUtils::GetSlotNum() == 0) PUtils::IncSlotNum();
    Random::Seed(drawSeed);
    Machine().StartRLX();
  }
  static RLXMachine& Machine() { return *RLXMachine::Singleton(); }
  static HotMode& Fever() { return *HotMode::Singleton(); }
  static bool IsOpen(std::string_view dialog) {
    return std::ranges::any_of(State().dialogs, [&](const std::string& path) { return path.ends_with(dialog); });
  }
};

}  // namespace pellora
