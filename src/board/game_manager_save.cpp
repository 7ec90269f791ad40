/*
 * Packs the board into compressed bytes and writes them to a file. The stream holds the level
 * header, the number of objects, the objects and then their motion, and a reader has to follow the
 * same order.
 */
#include "board/board_motion.h"
#include "board/game_manager.h"
#include "board/level_option.h"
#include "board/ms_base_object.h"
#include "foundation/tools.h"
#include "sdk/kv_utils.h"

namespace pellora {

std::filesystem::path board_file::Path() {
  return std::filesystem::path(KVUtils::GetWritableFolderPath("data")) / "Save.txt";
}

std::optional<std::string> GameManager::SaveSceneChip(const std::filesystem::path& file) {
  std::optional<std::string> board = BoardBytes();
  // A failed write drops the bytes too, so the caller cannot take them for a saved board.
  if (board && !Tools::WriteByteToFile(*board, file)) board.reset();
  return board;
}

std::optional<std::string> GameManager::BoardBytes() {
  const Node* root = LevelOption::Root();
  const LevelOption* option = root ? root->Get<LevelOption>() : nullptr;
  if (!option) return std::nullopt;

  DataStream stream(true);
  MSLevelOptionDataModel header;
  header.SetValByLevelOption(*option);
  header.serialize(stream);

  ForeachObjAndSave(*root);
  // Empties the member as it takes the list, so the next save does not start with this one's
  // pointers.
  const std::vector<MSBaseObject*> saved = std::exchange(msobjlist, {});
  stream.WriteSInt32(static_cast<int32_t>(saved.size()));
  for (const MSBaseObject* object : saved) object->Serialize(stream);
  board_motion::Write(stream, saved);
  return Tools::CompressGZip(stream.ToByteArray());
}

// Lists a parent before its children. A child that is discarded or has no MSBaseObject is skipped
// with everything beneath it.
void GameManager::ForeachObjAndSave(const Node& obj) {
  for (const Node* child : obj.Children()) {
    auto* saved = child->Get<MSBaseObject>();
    if (!saved || child->Name() == MSBaseObject::kDiscardedName) continue;
    saved->SaveData();
    msobjlist.push_back(saved);
    ForeachObjAndSave(*child);
  }
}

}  // namespace pellora
