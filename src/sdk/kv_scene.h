#pragma once

#include <optional>
#include <string_view>

#include "engine/physics/physics.h"
#include "foundation/putils.h"

namespace pellora {

class Camera;

/// The part of KVUtils that looks into the scene.
class KVScene {
 public:
  struct Bounds {
    Vec3 min, max;
  };

  /// Every collider is on the layer of a mask's lowest bit.
  static constexpr int kAllLayers = -1;

  /// The nearest collider that the camera, or with none the main one, sees at a screen point.
  static std::optional<RaycastHit> ScreenPointRaycastClosestPoint(Vec2 screenPt, int layerMask = kAllLayers,
                                                                  float distance = 1e4f, Camera* camera = nullptr);
  // Whether the first collider along the camera's ray, or with `rayCastAll` any, is that of `go`.
  static bool IsScreenPointHitGameObject(Vec2 screenPt, const Node& go, Camera* camera = MainCamera(),
                                         RaycastHit* hitInfo = nullptr, bool rayCastAll = false);
  static bool IsWorldPointHitGameObject(Vec3 worldPt, const Node& go, Camera* camera = MainCamera(),
                                        RaycastHit* hitInfo = nullptr, bool rayCastAll = false);
  /// The box around the meshes of the active objects at and below `go`; nothing when there are none.
  static std::optional<Bounds> CalcGamaObjectBoundsInWorld(Node& go);

  // The game has the same operations in PUtils.
  static constexpr auto FindGameObjectByName = PUtils::FindGameObjectByName;
  static constexpr auto FindGameObjectByNameInAllChildren = PUtils::FindGameObjectByNameInAllChildren;
  template <class T>
  static constexpr auto FindComponent = PUtils::FindComponent<T>;
  static constexpr auto AddChild = PUtils::AddChild;
  template <class... Place>
  static Node* InstantiatePrefab(std::string_view path, Place... place) {
    return PUtils::InstantiatePrefab(path, place...);
  }

 private:
  static Camera* MainCamera();
};

}  // namespace pellora
