/*
 * Builds neon props and returns them in a theme, with dark bodies in paint and glowing trim in
 * light. Repeated parts come from loops that derive each position from an index, so changing a
 * count also changes how far the trim reaches.
 */
#include "content/looks/theme.h"

namespace pellora::looks {
namespace {

Model Pylon() {
  Model m;
  m.paint.Cylinder(0.16f, 2.1f, Part(0x3a2c78, {0, 1.05f, 0}), 6);
  // Rings stand at 0.3, 0.68, 1.06, 1.44 and 1.82, below the column's top at 2.1. Even ones are
  // cyan, so the stack starts and ends in cyan.
  for (int ring = 0; ring < 5; ++ring)
    m.light.Torus(0.23f, 0.04f,
                  Part(ring % 2 == 0 ? 0x30f0ff : 0xff48d0, {0, 0.3f + 0.38f * static_cast<float>(ring), 0}), 12);
  m.light.Cone(0.12f, 0.35f, Part(0xffffff, {0, 2.25f, 0}), 6);
  return m;
}

Model Towers() {
  Model m;
  // The lambda adds one tower to m, standing on foot. The extra storey in the height leaves bare
  // wall above the last band: 7 floors give a height of 1.28 with bands from 0.16 to 1.12. Bands
  // are 0.02 wider than the walls, so they stand out.
  const auto tower = [&m](Vec3 foot, int floors, uint32_t neon) {
    const float height = 0.16f * static_cast<float>(floors + 1);
    m.paint.Box({0.36f, height, 0.36f}, Part(0x40348c, foot + Vec3(0, height / 2, 0)));
    for (int floor = 1; floor <= floors; ++floor)
      m.light.Box({0.38f, 0.05f, 0.38f}, Part(neon, foot + Vec3(0, 0.16f * static_cast<float>(floor), 0)));
    m.light.Cone(0.05f, 0.3f, Part(neon, foot + Vec3(0, height + 0.15f, 0)), 4);
  };
  tower({-0.2f, 0, 0.1f}, 7, 0x30f0ff);
  // The towers are offset in x as well as z, which leaves 0.02 between their bands.
  tower({0.2f, 0, -0.08f}, 4, 0xff48d0);
  return m;
}

Model Robot() {
  Model m;
  m.paint.BevelledBox({0.72f, 0.54f, 0.5f}, 0.14f, Part(0xf0f0ff, {0, 0.74f, 0}))
      .Sphere(0.28f, Part(0xb8b0f0, {0, 0.26f, 0}), 12)
      .BevelledBox({0.56f, 0.32f, 0.1f}, 0.05f, Part(0x140c38, {0, 0.74f, -0.22f}))
      .Cylinder(0.02f, 0.24f, Part(0xb8b0f0, {0, 1.1f, 0}), 6);
  // The eyes are centred just inside the face plate, whose front is at -0.27, so about 0.065 of
  // each bulges out.
  for (const float x : {-0.13f, 0.13f}) m.light.Sphere(0.075f, Part(0x30f0ff, {x, 0.74f, -0.26f}), 10);
  m.light.Sphere(0.07f, Part(0xff48d0, {0, 1.24f, 0}), 10);
  return m;
}

Model Saucer() {
  Model m;
  m.metal.Sphere(0.5f, Part(0xd8d8ff, {0, 0.7f, 0}, {0, 0, -12}, {1, 0.24f, 1}));
  // The dome is off centre on purpose of the tilt: turning (0, 0.1) by -12 degrees gives about
  // (0.02, 0.098), so it stays on the hull's axis. The rim repeats the hull's centre and turn,
  // while the beam stays upright.
  m.light.Sphere(0.22f, Part(0x80ffd0, {0.02f, 0.8f, 0}), 12)
      .Torus(0.48f, 0.03f, Part(0xff48d0, {0, 0.7f, 0}, {0, 0, -12}), 16)
      .Cone(0.26f, 0.7f, Part(0x30c0ff, {0, 0.35f, 0}), 12);
  return m;
}

Model Hologram() {
  Model m;
  m.light
      .Lathe({{0, 0.2f}, {0.34f, 0.6f}, {0, 1}}, {.color = Color::Hex(0x60ffff), .footColor = Color::Hex(0xe020ff)}, 4)
      .Torus(0.3f, 0.04f, Part(0x30f0ff, {0, 0.1f, 0}), 12);
  return m;
}

}  // namespace

/// A skyline of neon in the far future, in black glass and chrome.
Theme SifiCity() {
  return {.art = "sifi_city",
          .body = 0x241858,
          .trim = 0xb8c0ff,
          .lamp = 0x30f0ff,
          .glow = 0xff40d0,
          .sun = 0xf8f0ff,
          .sky = 0xb8a0f0,
          .ground = 0x502070,
          .pillar = Pylon,
          .left = {Towers, Robot, Hologram},
          .right = {Towers, Saucer, Hologram},
          .stickers = {{"🛸", {530, 70}, 76, 10}}};
}

}  // namespace pellora::looks
