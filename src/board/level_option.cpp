/*
 * Finds the board's root and machine by name, lists the pieces under the root, and places or
 * discards them.
 */
#include "board/level_option.h"

#include "board/ms_base_object.h"
#include "engine/scene/scene.h"

namespace pellora {

Node* LevelOption::Root() { return Scene::Find(kRootName); }

Node* LevelOption::Machine() {
  const Node* root = Root();
  return root ? root->Child(kMachineName) : nullptr;
}

std::vector<Node*> LevelOption::Pieces() {
  std::vector<Node*> pieces;
  Node* root = Root();
  if (!root) return pieces;
  const Node* machine = Machine();
  for (Node* child : root->Children()) {
    // Passes over the machine with all its parts, and whatever Discard has deactivated.
    if (child == machine || !child->ActiveSelf()) continue;
    for (const MSBaseObject* piece : child->GetInChildren<MSBaseObject>()) pieces.push_back(&piece->node());
  }
  return pieces;
}

void LevelOption::Place(Node& piece, Vec3 position) {
  // The parent comes first, so that the position and rotation set next are the ones the piece ends
  // up with.
  piece.SetParent(Root(), false);
  piece.SetPosition(position);
  piece.SetRotation(kNoRotation);
}

void LevelOption::Discard(Node& object) {
  // The name keeps the object out of a save for as long as it still hangs under the root.
  object.SetName(std::string(MSBaseObject::kDiscardedName));
  object.SetActive(false);
  object.Destroy();
}

// The values are matched by position, so their order here matters.
void MSLevelOptionDataModel::SetValByLevelOption(const LevelOption& option) {
  *this = {option.version, option.levelName, option.mapWidth, option.mapHeight, option.missionList};
}

void MSLevelOptionDataModel::SetLevelOption(LevelOption& option) const {
  option.version = version;
  option.levelName = levelName;
  option.mapWidth = mapWidth;
  option.mapHeight = mapHeight;
  option.missionList = missionList;
}

}  // namespace pellora
