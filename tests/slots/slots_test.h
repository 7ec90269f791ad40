#pragma once

#include "board/game_main.h"
#include "engine/scene/scene.h"
#include "foundation/putils.h"
#include "slots/hot_mode.h"
#include "slots/rlx_machine.h"
#include "slots/slot_collision.h"
#include "support/game_test.h"

namespace pellora {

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
  static RLXMachine& Machine() { return *RLXMachine::Singleton(); }
  static HotMode& Fever() { return *HotMode::Singleton(); }
  static bool IsOpen(std::string_view dialog) {
    return std::ranges::any_of(State().dialogs, [&](const std::string& path) { return path.ends_with(dialog); });
  }
};

}  // namespace pellora
