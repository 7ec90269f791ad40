#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/board_file.h"
#include "engine/scene/node.h"

namespace pellora {

/// The root of the board: the machine and every piece in play are below it.
class LevelOption final : public Component {
 public:
  static constexpr std::string_view kRootName = "LevelOption";
  static constexpr std::string_view kMachineName = "FixedObject";

  /// These two are null until the board is loaded.
  static Node* Root();
  static Node* Machine();
  /// The pieces in play, those of a rising tower included.
  static std::vector<Node*> Pieces();
  /// Puts a piece into play, lying flat at a world position.
  static void Place(Node& piece, Vec3 position);
  /// Takes an object out of play at once, so that no edge and no save sees it again, and destroys it.
  static void Discard(Node& object);

  std::string levelName;
  float version = 0;
  float width = 1;
  float height = 1;
  int mapHeight = 10;
  int mapWidth = 100;
  std::vector<LevelMessionData> missionList;
};

}  // namespace pellora
