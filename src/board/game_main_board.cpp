#include <unordered_map>

#include "board/board_motion.h"
#include "board/game_main.h"
#include "board/game_manager.h"
#include "board/level_option.h"
#include "board/ms_base_object.h"
#include "board/pusher.h"
#include "board/save_moment.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "foundation/tools.h"
#include "tables/scene_tables.h"

namespace pellora {
namespace {

/// Bytes. A crowded board takes some 40 kB.
constexpr size_t kMaxPayload = 1 << 20;

/// The payload of a board file or a level; nothing, after a log line, when it is not sound.
std::optional<DataStream> Unpack(const std::optional<std::string>& bytes) {
  try {
    auto payload = bytes ? Tools::UnGZip(*bytes, kMaxPayload) : std::nullopt;
    if (!payload) throw std::runtime_error("it is not a whole gzip stream of a board's size");
    DataStream stream(std::move(*payload), true);
    board_file::Check(stream);
    return stream;
  } catch (const std::exception& failure) {
    Logger::Error(std::string("A board cannot be loaded: ") + failure.what());
    return std::nullopt;
  }
}

std::optional<DataStream> ReadSavedBoard() {
  const std::optional<std::string> bytes = SaveMoment::ReadBoard();
  if (!bytes) return std::nullopt;
  auto stream = Unpack(bytes);
  if (!stream) DataFolder::SetAside(board_file::Path());
  return stream;
}

const SceneTemplate& SelectedScene() {
  const SceneTemplate* row = SceneTemplate::OfScene(PUtils::GetSelectSceneIndex());
  return row ? *row : *SceneTemplate::OfScene(1);
}

/// Makes the selected scene's machine the only one on the board. Null, with the board as it was, without its template.
Node* PlaceSelectedMachine() {
  const std::string id = "Main/" + SelectedScene().FixedObjName;
  Node* old = LevelOption::Machine();
  if (old && MSBaseObject::Of(*old).itemid == id) return old;

  // The old machine goes last, so that the new pusher can take over its speed.
  const Ref<Pusher> oldPusher = Pusher::Singleton();
  Node* machine = MSBaseObject::Build(id, LevelOption::Root());
  if (!machine) {
    Logger::Log("--------------切换场景失败--------------");
    return nullptr;
  }
  MSBaseObject::Of(*machine).itemid = id;
  machine->SetName(std::string(LevelOption::kMachineName));
  if (old) {
    const Action cutOff = oldPusher ? oldPusher->AbandonLongPush() : nullptr;
    old->DestroyNow();
    Logger::Log("--------------切换场景成功--------------");
    if (cutOff) cutOff();
  }
  return machine;
}

Node* Restore(const ObjectRecord& record, Node& parent) {
  Node* object = MSBaseObject::Build(record.itemid);
  if (!object) {
    Logger::Log(FormatInvariant("{0}/{1} is null!", record.itemtype, record.itemid));
    return nullptr;
  }
  MSBaseObject& saved = MSBaseObject::Of(*object);
  saved.itemid = record.itemid;
  saved.myData = record.myData;
  saved.parent = record.parent;
  saved.init();
  object->SetParent(&parent);
  return object;
}

}  // namespace

void GameMain::DeleteSavedFile() { SaveMoment::DeleteBoard(); }

void GameMain::DeleteGameSceneOldData() {
  const Node* root = LevelOption::Root();
  if (!root) {
    Scene::Create(std::string(LevelOption::kRootName)).Add<LevelOption>();
    return;
  }
  const Node* machine = LevelOption::Machine();
  for (Node* child : std::vector(root->Children())) {
    if (child != machine) child->DestroyNow();
  }
}

void GameMain::LoadSceneData() {
  std::optional<DataStream> stream = ReadSavedBoard();
  const bool saved = stream.has_value();
  if (!stream) {
    stream =
        Unpack(Tools::ReadByteToTextFile("LevelData/" + std::string(PUtils::IsRealNew() ? INIT_LEVEL : CHIPS_LEVEL)));
  }
  if (stream) {
    ReloadScene(*stream, saved);
  } else {
    PlaceSelectedMachine();
  }
  SaveMoment::BoardLoaded();
}

void GameMain::ReloadScene(DataStream& stream, bool savedBoard) {
  Logger::Log("ReloadScene");
  Node& root = *LevelOption::Root();
  root.Get<LevelOption>()->levelName = SelectedScene().key;
  // It stands where its template puts it, whatever the file says: the camera and the edges never move.
  Node* machine = PlaceSelectedMachine();

  MSLevelOptionDataModel().deserialize(stream);
  const int objectCount = stream.ReadSInt32();
  Logger::Log("objcount : " + NumberText(objectCount));

  std::unordered_map<int, Node*> restored;
  for (int i = 0; i < objectCount; ++i) {
    ObjectRecord record;
    record.Deserialize(stream);
    if (record.itemtype == ObjectRecord::kNotRestored) continue;
    const auto parent = restored.find(record.parent);
    Node* object = MSBaseObject::IsMachine(record.itemid)
                       ? machine
                       : Restore(record, parent == restored.end() ? root : *parent->second);
    if (object) restored[record.myData.instanceID] = object;
  }
  const board_motion::Outcome motion = board_motion::Read(stream, restored);
  if (!savedBoard || motion == board_motion::Outcome::Applied) return;
  if (motion != board_motion::Outcome::PartlyApplied) board_motion::PlacePusher(restored);
  // The board is whole and plays on; the damaged file is kept for a look at what went wrong.
  if (motion != board_motion::Outcome::Missing) DataFolder::CopyAside(board_file::Path());
}

void GameMain::ReloadScene() {
  DeleteGameSceneOldData();
  DeleteSavedFile();
  LoadSceneData();
}

void GameMain::RefreshGameSceneFixedObject() {
  if (PlaceSelectedMachine()) SaveMoment::Now();
}

}  // namespace pellora
