/*
 * Checks that the camera's conversions between screen and world undo each other, and that built
 * meshes are closed, face outwards and hold the expected number of vertices. Volume serves both
 * mesh tests: a missing or reversed triangle shows as a wrong volume.
 */
#include "engine/gfx/camera.h"
#include "engine/gfx/mesh_builder.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  Node& node = Scene::Create("Camera");
  node.SetPosition({-25, 3, -90});
  node.SetRotation(FromEuler({52, 0, 0}));
  const Camera& camera = node.Add<Camera>();
  const Vec2 point(600, 1000);
  const Vec3 world = camera.ScreenToWorld(point, 12);
  EXPECT_GT(world.x, -25);
  // The 12 is a depth along the camera's forward axis, not the distance to the point.
  EXPECT_NEAR(node.ToLocal(world).z, 12, 1e-3f);
  EXPECT_LT(glm::distance(camera.WorldToScreen(world), point), 0.05f);
  const Ray ray = camera.ScreenPointToRay(point);
  EXPECT_LT(glm::distance(camera.WorldToScreen(ray.origin + ray.direction * 5.0f), point), 0.05f);

  Node& other = Scene::Create("Other");
  other.Add<Camera>();
  // The camera added last is the main one, and destroying it hands the role back to the earlier
  // one.
  EXPECT_EQ(Camera::Main(), other.Get<Camera>());
  other.DestroyNow();
  EXPECT_EQ(Camera::Main(), &camera);
}

/// It comes out right only for a closed mesh whose triangles all face outwards.
float Volume(const MeshData& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
    // The signed volume of the tetrahedron between the triangle and the origin. Triangles facing
    // away from the origin add and those facing it subtract, so the solid may lie anywhere.
    // Corners at 1 on each axis give 1/6.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenMirrored) {
  // A negative scale on one axis turns the winding round, so the volume would come out negative if
  // the builder did not make up for it. Its size stays the same, as the factors are all 1 or -1.
  const MeshPart part{.at = {1, 2, 3}, .turn = {20, 30, 40}, .scale = {-1, 1, 1}};
  // Runs clockwise and ends with a point in the middle of a straight edge. The area is 2 by 2 less
  // 1, so 3, and a depth of 2 gives 6.
  const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {1, 0}};
  // The pyramid is a cone of four sides: its base is a square with a diagonal of 2 and so an area
  // of 2, and a height of 3 makes the volume 2.
  const std::vector<std::tuple<const char*, Mesh, float>> cases{
      {"box", MeshBuilder().Box({1, 2, 3}, part).Build(), 6},
      {"bevelled box", MeshBuilder().BevelledBox({1, 2, 3}, 0.1f, part).Build(), 5.93f},
      {"cylinder", MeshBuilder().Cylinder(1, 2, part, 64).Build(), 2 * kPi},
      {"pyramid", MeshBuilder().Cone(1, 3, part, 4).Build(), 2},
      {"sphere", MeshBuilder().Sphere(1, part, 64).Build(), 4 * kPi / 3},
      {"torus", MeshBuilder().Torus(2, 0.5f, part, 64).Build(), 9.22f},
      {"extrusion", MeshBuilder().Extrude(clockwiseL, 2, part).Build(), 6},
  };
  for (const auto& [name, mesh, volume] : cases) EXPECT_NEAR(Volume(*mesh), volume, volume * 0.01f) << name;
}

TEST(MeshBuilder, KeepsEachVertexOnceAndTheTrianglesAsTheyWere) {
  const MeshPart fromAbove{.mapping = MeshPart::Mapping::FromAbove};
  // A drum of 16 sides has rings at its foot and top, each listed twice for the bend, and a vertex at each end of its
  // axis; a caster's vertices differ only by place.
  const float prism = 16 * std::sin(2 * kPi / 16);
  // The prism's volume is about 6.12, against 6.28 for a true cylinder, which the one per cent
  // allowed below tells apart. Two boxes have 2 * 6 faces of 4 corners, so 48 vertices, even where
  // they touch.
  const std::vector<std::tuple<const char*, Mesh, size_t, float>> cases{
      {"drum", MeshBuilder().Cylinder(1, 2, fromAbove, 16).Build(), 4 * 16 + 2, prism},
      {"caster", MeshBuilder().Cylinder(1, 2, {}, 16).BuildCaster(), 2 * 16 + 2, prism},
      {"two boxes side by side", MeshBuilder().Box(Vec3(1)).Box(Vec3(1), {.at = {1, 0, 0}}).Build(), 48, 2},
  };
  for (const auto& [name, mesh, vertices, volume] : cases) {
    EXPECT_EQ(mesh->vertices.size(), vertices) << name;
    EXPECT_NEAR(Volume(*mesh), volume, volume * 0.01f) << name;
  }
}

}  // namespace
}  // namespace pellora
