#pragma once

#include <string>
#include <string_view>

#include "board/board_file.h"
#include "engine/scene/node.h"

namespace pellora {

/// Marks an object that the board file keeps, and holds its record.
class MSBaseObject final : public Component, public ObjectRecord {
 public:
  /// The name of an object that is being removed.
  static constexpr std::string_view kDiscardedName = "destoryNode";

  /// Builds the template of an item id; null when there is none.
  static Node* Build(std::string_view itemId, Node* parent = nullptr);
  /// The object's record, which is added when it has none.
  static MSBaseObject& Of(Node& object);
  /// Whether an item id names one of the machines.
  static bool IsMachine(std::string_view itemId);

  /// Read and build the objects of the map format, whose templates are below "Prefabs/MapObj/". Null without one.
  static MSBaseObject* CreateObj(DataStream& stream);
  static MSBaseObject* CreateById(int type, const std::string& id);

  /// Copies the object's name, pose and parent into the record.
  void SaveData();
  /// Gives the object the record's name and pose.
  void init();

 private:
  void OnEnable() override;
};

}  // namespace pellora
