#pragma once

#include "board/board_tally.h"
#include "board/game_main.h"
#include "board/game_manager.h"
#include "board/level_option.h"
#include "board/ms_base_object.h"
#include "board/pusher.h"
#include "content/board/table_layout.h"
#include "engine/scene/scene.h"
#include "foundation/putils.h"
#include "slots/slot_collision.h"
#include "support/game_test.h"

namespace pellora {

namespace table = content::table;

/// The game on its table, without the slot pocket, whose prizes would add pieces of their own.
class BoardTest : public GameTest {
 protected:
  void OpenTable(const Action& prepare = {}) {
    Launch(prepare);
    if (SlotCollision* pocket = SlotCollision::Singleton()) pocket->Show(false);
  }

  void OpenEmptyTable(const Action& prepare = {}) {
    OpenTable(prepare);
    Main().DeleteGameSceneOldData();
  }

  static GameMain& Main() { return *GameMain::Singleton(); }
  static BoardTally& Tally() { return BoardTally::Get(); }

  static Node& Put(std::string_view id, Vec3 position) {
    Node& piece = *MSBaseObject::Build(id);
    LevelOption::Place(piece, position);
    return piece;
  }

  /// On the bed, beyond the pusher's stroke; in the air before the front edge; and beside the gap on the left.
  static inline const Vec3 kOnBed{table::kCentreX, table::kTop + 0.2f, -84};
  static inline const Vec3 kOverFront{table::kCentreX, table::kTop - 1, table::kFront - 2};
  static inline const Vec3 kOverSide{table::kLeft - 1.5f, table::kTop - 1, table::kRailEnd - 1};

  /// The item ids of the pieces in play.
  static std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (Node* piece : LevelOption::Pieces()) ids.push_back(MSBaseObject::Of(*piece).itemid);
    return ids;
  }

  static std::vector<std::string> Machines() {
    std::vector<std::string> ids;
    for (const MSBaseObject* object : LevelOption::Root()->GetInChildren<MSBaseObject>()) {
      if (MSBaseObject::IsMachine(object->itemid)) ids.push_back(object->itemid);
    }
    return ids;
  }

  static void SelectMachine(int scene) {
    PUtils::SetSelectSceneIndex(scene);
    Main().RefreshGameSceneFixedObject();
    Main().SetSceneDefault();
  }

  /// Drops two coins a second all over the drop zone.
  void Feed(double seconds) {
    for (double time = 0; time < seconds; time += 0.5) {
      Main().DropRandomSpecialIntoScene(1);
      Wait(0.5);
    }
  }
};

}  // namespace pellora
