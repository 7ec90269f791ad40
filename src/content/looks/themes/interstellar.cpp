/*
 * Builds small props from primitive shapes and bundles them with a palette into a theme. Each
 * builder fills a fresh Model, sorting its shapes into paint, metal and light, and returns it by
 * value. Interstellar() calls none of the builders but stores them as functions, so a prop is made
 * when the theme's reader calls it. Fronts face negative z, which is why surface details carry
 * small negative z offsets.
 */
#include "content/looks/theme.h"

namespace pellora::looks {
namespace {

Model Mast() {
  Model m;
  m.metal.Cylinder(0.06f, 2.2f, Part(0xdfe6f0, {0, 1.1f, 0}), 8);
  for (const float height : {0.5f, 0.95f, 1.4f}) {
    m.paint.Box({0.58f, 0.38f, 0.04f}, Part(0xdfe6f0, {0, height, -0.08f}));
    // The backing box reaches z = -0.08 - 0.02 = -0.10, so quads at -0.11 sit 0.01 in front of it
    // instead of inside it.
    for (const float x : {-0.14f, 0.14f}) m.light.Quad({0.24f, 0.31f}, Part(0x3a70f0, {x, height, -0.11f}));
  }
  m.light.Sphere(0.12f, Part(0xff7040, {0, 2.2f, 0}), 10);
  return m;
}

Model Rocket() {
  Model m;
  // Hull and nose share the ring of radius 0.19 at height 1.1; change one profile and the other
  // must follow, or a gap opens.
  m.paint.Lathe({{0, 0.28f}, {0.16f, 0.28f}, {0.25f, 0.6f}, {0.25f, 0.85f}, {0.19f, 1.1f}}, Part(0xffffff, {}), 14)
      .Lathe({{0.19f, 1.1f}, {0.11f, 1.29f}, {0, 1.45f}}, Part(0xff5a28, {}), 14);
  for (const float angle : {0.0f, 90.0f, 180.0f})
    m.paint.Extrude({{0.15f, 0.32f}, {0.42f, 0.05f}, {0.42f, 0.4f}, {0.22f, 0.65f}}, 0.05f,
                    Part(0xff5a28, {}, {0, angle, 0}));
  m.metal.Torus(0.11f, 0.03f, Part(0x9aa4b4, {0, 0.85f, -0.24f}, {90, 0, 0}), 12);
  m.light.Sphere(0.1f, Part(0x50d8ff, {0, 0.85f, -0.19f}), 10)
      .Cone(0.14f, 0.3f, Part(0xffd040, {0, 0.14f, 0}, {180, 0, 0}), 10);
  return m;
}

Model Astronaut() {
  Model m;
  m.paint.Sphere(0.3f, Part(0xffffff, {0, 0.98f, 0}))
      .BevelledBox({0.44f, 0.46f, 0.34f}, 0.12f, Part(0xffffff, {0, 0.54f, 0}));
  // The side is a sign and also shifts the arm height: 0.56 on one side, 0.76 on the other. Both
  // arms keep the same -45 turn, so one hangs and one is raised.
  for (const float side : {-1.0f, 1.0f}) {
    m.paint.BevelledBox({0.19f, 0.38f, 0.22f}, 0.08f, Part(0xffffff, {side * 0.12f, 0.19f, 0}))
        .BevelledBox({0.15f, 0.4f, 0.16f}, 0.07f, Part(0xffffff, {side * 0.33f, 0.66f + side * 0.1f, 0}, {0, 0, -45}));
  }
  m.metal.Sphere(0.23f, Part(0xffa820, {0, 1.02f, -0.13f}, {}, {1.05f, 0.85f, 0.9f}));
  m.light.Quad({0.22f, 0.12f}, Part(0x50d8ff, {0, 0.54f, -0.18f}));
  return m;
}

Model Dish() {
  Model m;
  const Vec3 aim{-40, -35, 0};
  m.paint.Cone(0.22f, 0.6f, Part(0x9aa4b4, {0, 0.3f, 0.08f}), 8)
      .Lathe({{0, -0.04f}, {0.28f, 0.02f}, {0.46f, 0.18f}, {0.27f, 0.07f}, {0, 0.02f}},
             Part(0xffffff, {0, 0.62f, 0}, aim), 16);
  m.light.Lathe({{0.02f, 0}, {0.02f, 0.36f}, {0.07f, 0.42f}, {0, 0.5f}}, Part(0xff7040, {0, 0.62f, 0}, aim), 8);
  return m;
}

Model Moon() {
  Model m;
  m.paint.Sphere(0.38f, Part(0xb8a8e8, {0, 0.45f, 0}));
  // One turn does two jobs: it swings the point (0, 0.36, 0) round the ball and tilts the ring to
  // lie flat there. The 0.36 is just under the radius of 0.38, which sinks the ring a little.
  for (const Vec3& turn : {Vec3(-60, 30, 0), Vec3(-85, -25, 0), Vec3(-20, -40, 0)})
    m.paint.Torus(0.08f, 0.03f, Part(0x8878c0, Vec3(0, 0.45f, 0) + FromEuler(turn) * Vec3(0, 0.36f, 0), turn), 9);
  return m;
}

}  // namespace

/// A white starship on the brink of a black hole.
Theme Interstellar() {
  return {.art = "interstellar",
          .body = 0xdfe4f0,
          .trim = 0xff9040,
          .lamp = 0x80e0ff,
          .glow = 0x9a70ff,
          .sun = 0xffffff,
          .sky = 0xb0b8e8,
          .ground = 0x382858,
          .pillar = Mast,
          .left = {Rocket, Dish, Moon},
          .right = {Astronaut, Dish, Moon},
          .stickers = {{"🛰", {545, 50}, 78}}};
}

}  // namespace pellora::looks
