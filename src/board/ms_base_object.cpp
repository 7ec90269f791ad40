/*
 * Moves objects between the scene and the records of the board file. A map object is read as a
 * record, its template is instantiated by item id, and the record is then copied in and applied to
 * the node. Saving goes the other way and copies the node's state into the record.
 */
#include "board/ms_base_object.h"

#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "sdk/third_party_helper.h"

namespace pellora {

Node* MSBaseObject::Build(std::string_view itemId, Node* parent) {
  return Instantiate("Prefabs/Chip/" + std::string(itemId), parent);
}

MSBaseObject& MSBaseObject::Of(Node& object) {
  auto* saved = object.Get<MSBaseObject>();
  return saved ? *saved : object.Add<MSBaseObject>();
}

// Template paths ignore letter case, so this must too.
bool MSBaseObject::IsMachine(std::string_view itemId) { return LowerCase(itemId).starts_with("main/fixedobj"); }

MSBaseObject* MSBaseObject::CreateById(int type, const std::string& id) {
  Node* object = Instantiate("Prefabs/MapObj/" + id);
  if (!object) return nullptr;
  MSBaseObject& saved = Of(*object);
  saved.itemtype = type;
  saved.itemid = id;
  return &saved;
}

MSBaseObject* MSBaseObject::CreateObj(DataStream& stream) {
  ObjectRecord record;
  record.Deserialize(stream);
  MSBaseObject* saved = CreateById(record.itemtype, record.itemid);
  if (saved) {
    // Assigns only the record part of the component, and must come before init, which reads the
    // name and pose from it.
    static_cast<ObjectRecord&>(*saved) = record;
    saved->init();
  }
  return saved;
}

void MSBaseObject::SaveData() {
  myData.name = node().Name();
  myData.instanceID = node().InstanceId();
  myData.position = node().Position();
  myData.rotation = ToEuler(node().Rotation());
  myData.scale = node().LocalScale();
  // The parent is kept as an instance id, 0 for none; init does not put it back.
  parent = node().Parent() ? node().Parent()->InstanceId() : 0;
}

void MSBaseObject::init() {
  node().SetName(myData.name);
  node().SetPosition(myData.position);
  node().SetRotation(FromEuler(myData.rotation));
  node().SetLocalScale(myData.scale);
}

void MSBaseObject::OnEnable() { ThirdPartyHelper::TrackEvent("create_" + itemid); }

}  // namespace pellora
