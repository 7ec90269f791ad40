/*
 * Answers what a ray from a camera hits and how large an object is in the world. The hit tests
 * build a ray from a screen or world point and share RayHits, which compares the hits with one
 * node. The bounds come from mesh vertices and need no collider.
 */
#include "sdk/kv_scene.h"

#include "engine/gfx/camera.h"
#include "engine/gfx/mesh.h"

namespace pellora {
namespace {

bool RayHits(const Ray& ray, const Node& go, RaycastHit* hitInfo, bool rayCastAll) {
  for (const RaycastHit& hit : Physics::RaycastAll(ray)) {
    // Compares the very node, so a collider on a child of `go` does not count. `hitInfo` stays
    // untouched on a miss.
    if (hit.node == &go) {
      if (hitInfo) *hitInfo = hit;
      return true;
    }
    // Another object came first and hides `go`.
    if (!rayCastAll) break;
  }
  return false;
}

}  // namespace

Camera* KVScene::MainCamera() { return Camera::Main(); }

std::optional<RaycastHit> KVScene::ScreenPointRaycastClosestPoint(Vec2 screenPt, int layerMask, float distance,
                                                                  Camera* camera) {
  if (!camera) camera = MainCamera();
  // Tests bit 0 alone: -1 passes, while 6, binary 110, finds nothing.
  if (!camera || (layerMask & 1) == 0) return std::nullopt;
  return Physics::Raycast(camera->ScreenPointToRay(screenPt), distance);
}

bool KVScene::IsScreenPointHitGameObject(Vec2 screenPt, const Node& go, Camera* camera, RaycastHit* hitInfo,
                                         bool rayCastAll) {
  // A null camera gives false here; the main camera comes in only through the default argument.
  return camera && RayHits(camera->ScreenPointToRay(screenPt), go, hitInfo, rayCastAll);
}

bool KVScene::IsWorldPointHitGameObject(Vec3 worldPt, const Node& go, Camera* camera, RaycastHit* hitInfo,
                                        bool rayCastAll) {
  if (!camera) return false;
  const Vec3 eye = camera->node().Position();
  // Normalizing a zero vector would give NaN, so a point at the eye is ruled out first.
  return worldPt != eye && RayHits({eye, glm::normalize(worldPt - eye)}, go, hitInfo, rayCastAll);
}

std::optional<KVScene::Bounds> KVScene::CalcGamaObjectBoundsInWorld(Node& go) {
  std::optional<Bounds> bounds;
  for (const MeshRenderer* renderer : go.GetInChildren<MeshRenderer>()) {
    if (!renderer->node().ActiveInHierarchy() || !renderer->mesh) continue;
    for (const Vertex& vertex : renderer->mesh->vertices) {
      const Vec3 point = renderer->node().ToWorld(vertex.position);
      // Starts from the first vertex and not from zero: x values 5 and 7 give 5 to 7, not 0 to 7.
      bounds = bounds ? Bounds{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Bounds{point, point};
    }
  }
  return bounds;
}

}  // namespace pellora
