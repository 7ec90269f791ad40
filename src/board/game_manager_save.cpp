#include "board/game_manager.h"
#include "board/level_option.h"
#include "board/ms_base_object.h"
#include "foundation/tools.h"
#include "sdk/kv_utils.h"

namespace pellora {

std::filesystem::path board_file::Path() {
  return std::filesystem::path(KVUtils::GetWritableFolderPath("data")) / "Save.txt";
}

void GameManager::SaveSceneChip() {
  const Node* root = LevelOption::Root();
  const LevelOption* option = root ? root->Get<LevelOption>() : nullptr;
  if (!option) return;

  DataStream stream(true);
  MSLevelOptionDataModel header;
  header.SetValByLevelOption(*option);
  header.serialize(stream);

  ForeachObjAndSave(*root);
  stream.WriteSInt32(static_cast<int32_t>(msobjlist.size()));
  for (const MSBaseObject* object : std::exchange(msobjlist, {})) object->Serialize(stream);
  WriteDataToFile(stream);
}

void GameManager::ForeachObjAndSave(const Node& obj) {
  for (const Node* child : obj.Children()) {
    auto* saved = child->Get<MSBaseObject>();
    if (!saved || child->Name() == MSBaseObject::kDiscardedName) continue;
    saved->SaveData();
    msobjlist.push_back(saved);
    ForeachObjAndSave(*child);
  }
}

void GameManager::WriteDataToFile(const DataStream& stream) {
  Tools::WriteByteToFile(Tools::CompressGZip(stream.ToByteArray()), board_file::Path());
}

}  // namespace pellora
