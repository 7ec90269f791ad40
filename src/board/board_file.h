#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/data_stream.h"
#include "engine/core/math.h"

// The format of the board file and of the starting levels: a gzip stream of a big-endian header, a count, and that
// many object records. Nothing here touches the scene.

namespace pellora {

using V3 = Vec3;

struct LevelMessionData {
  int missionId = 0;
  int count = 0;
  std::string data;

  void serialize(DataStream& stream) const;
  static LevelMessionData deserialize(DataStream& stream);
};

class LevelOption;

/// The header. The game writes it and applies nothing of it.
struct MSLevelOptionDataModel {
  float version = 1;
  std::string levelName;
  int mapWidth = 0;
  int mapHeight = 0;
  std::vector<LevelMessionData> missionList;

  void SetValByLevelOption(const LevelOption& option);
  void SetLevelOption(LevelOption& option) const;
  void serialize(DataStream& stream) const;
  void deserialize(DataStream& stream);
};

/// An object's name and pose. The file keeps three decimals of each number.
struct MSBaseObjectData {
  static constexpr int floatRetainPlace = 1000;

  std::string name;
  int objID = 0;
  /// Unique within one file.
  int instanceID = 0;
  /// In world space; the rotation as Euler angles.
  V3 position{0};
  V3 rotation{0};
  /// Local.
  V3 scale{1};

  void Serialize(DataStream& stream) const;
  void Deserialize(DataStream& stream);
};

/// All that the file holds of one object.
struct ObjectRecord {
  /// The `itemtype` of an object that is not restored.
  static constexpr int kNotRestored = -1;

  int itemtype = 0;
  /// The object's template, below "Prefabs/Chip/".
  std::string itemid;
  MSBaseObjectData myData;
  /// The `instanceID` of its parent.
  int parent = 0;

  void Serialize(DataStream& stream) const;
  void Deserialize(DataStream& stream);
};

namespace board_file {

/// The player's board file.
std::filesystem::path Path();

/// Reads a payload from end to end. Throws an exception that says why when it is cut short, or holds absurd counts or
/// poses.
void Check(DataStream payload);

}  // namespace board_file
}  // namespace pellora
