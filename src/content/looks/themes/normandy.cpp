/*
 * Builds a striped tower and the beach props, and hands them to the theme as functions. Most props
 * stack shapes that overlap slightly, since shapes that merely touch could show a seam. The plane
 * is first assembled in a builder of its own and then placed as one piece.
 */
#include "content/looks/theme.h"

namespace pellora::looks {
namespace {

Model Lighthouse() {
  Model m;
  for (int band = 0; band < 5; ++band) {
    const auto level = static_cast<float>(band);
    // Each band's top radius is the next band's bottom radius: band 0 runs from 0.29 to 0.268 and
    // band 1 from 0.268 to 0.246. The taper therefore has no steps, and five bands end at height
    // 1.6.
    m.paint.Lathe({{0.29f - level * 0.022f, 0}, {0.268f - level * 0.022f, 0.32f}},
                  Part(band % 2 == 0 ? 0xffffff : 0xe83030, {0, level * 0.32f, 0}), 14);
  }
  m.paint.Cylinder(0.28f, 0.07f, Part(0x28344a, {0, 1.62f, 0})).Cone(0.23f, 0.26f, Part(0xe83030, {0, 2.12f, 0}));
  m.light.Cylinder(0.16f, 0.36f, Part(0xfff090, {0, 1.82f, 0}), 10);
  return m;
}

Model Plane() {
  Model m;
  // Parts are laid out around the plane's own axis, with its length along y, so their positions
  // stay simple until the whole is tilted.
  MeshBuilder plane;
  plane.Lathe({{0, -0.55f}, {0.05f, -0.5f}, {0.13f, 0.1f}, {0.12f, 0.4f}, {0, 0.5f}}, Part(0x8fa850, {}), 10)
      .Sphere(0.5f, Part(0x8fa850, {0, 0.14f, 0}, {}, {1.15f, 0.32f, 0.07f}), 12)
      .Sphere(0.23f, Part(0x8fa850, {0, -0.44f, 0}, {}, {1, 0.38f, 0.1f}), 10)
      .Sphere(0.08f, Part(0x9fe8ff, {0, 0.08f, -0.11f}, {}, {1, 2, 1}), 10)
      .Box({0.46f, 0.04f, 0.04f}, Part(0xffd030, {0, 0.49f, 0}));
  for (const float x : {-0.36f, 0.36f}) plane.Extrude(Star(5, 0.1f, 0.04f), 0.02f, {.at = {x, 0.14f, -0.04f}});
  // One transform on the finished mesh keeps wings, canopy, propeller and stars aligned; tilting
  // them separately would need a new position for each.
  m.paint.Add(*plane.Build(), {.at = {0, 0.8f, -0.1f}, .turn = {20, 0, -25}});
  m.metal.Cylinder(0.035f, 0.7f, Part(0xc8d0dc, {0, 0.35f, 0.05f}), 6);
  return m;
}

Model Parachute() {
  Model m;
  m.paint.Lathe({{0.47f, 0.88f}, {0.42f, 1.08f}, {0.25f, 1.25f}, {0, 1.3f}}, Part(0xfff8e6, {}), 8)
      .BevelledBox({0.4f, 0.32f, 0.36f}, 0.03f, Part(0x8fa850, {0, 0.18f, 0}))
      .Extrude(Star(5, 0.12f, 0.05f), 0.02f, {.at = {0, 0.18f, -0.19f}});
  // The lean grows with the distance from the middle, so the cords fan out from the crate to the
  // canopy. At x = 0.27 it is -29.7 degrees, which brings the top end to about x = 0.43, near the
  // rim's 0.47.
  for (const float x : {-0.27f, -0.1f, 0.1f, 0.27f})
    m.paint.Cylinder(0.013f, 0.66f, {.at = {x, 0.62f, -0.1f}, .turn = {0, 0, -x * 110}}, 4);
  return m;
}

Model Sandbags() {
  Model m;
  // Two bags lie side by side and the third rests on them: its bottom at 0.22 sinks 0.02 into
  // their tops at 0.24.
  for (const Vec2 at : {Vec2(-0.23f, 0.12f), Vec2(0.23f, 0.12f), Vec2(0, 0.34f)})
    m.paint.BevelledBox({0.47f, 0.24f, 0.5f}, 0.11f, Part(0xe8cc90, {at, 0}));
  m.paint.Lathe({{0.33f, 0}, {0.28f, 0.05f}, {0.26f, 0.19f}, {0.15f, 0.31f}, {0, 0.34f}},
                Part(0x74903c, {0, 0.47f, 0}, {0, 0, -10}), 14);
  return m;
}

Model Hedgehog() {
  Model m;
  // The beams share one centre at height 0.45 and differ in turn alone, so they cross there.
  for (const Vec3& turn : {Vec3(0, 0, 42), Vec3(0, 0, -42), Vec3(-50, 15, 0)})
    m.metal.Box({0.14f, 1.15f, 0.14f}, Part(0x9aa4b4, {0, 0.45f, 0}, turn));
  return m;
}

}  // namespace

/// A landing beach under chalk cliffs, in olive paint and steel.
Theme Normandy() {
  return {.art = "normandy",
          .body = 0x5a7234,
          .trim = 0xdfe6ee,
          .lamp = 0xfff4c8,
          .glow = 0x60d8f0,
          .sun = 0xfffaf0,
          .sky = 0xc0d8f0,
          .ground = 0x686048,
          .pillar = Lighthouse,
          .left = {Plane, Sandbags, Hedgehog},
          .right = {Parachute, Sandbags, Hedgehog},
          .stickers = {}};
}

}  // namespace pellora::looks
