/*
 * Makes the ship props of one theme and lists them, with the shared Barrel, in the theme that
 * Keel() returns. Each builder works on its own Model and keeps no state, so builders can be
 * called in any order and any number of times. Shapes that must move together repeat the same
 * literal height.
 */
#include "content/looks/theme.h"

namespace pellora::looks {
namespace {

Model ShipMast() {
  Model m;
  m.paint.Cylinder(0.07f, 2.3f, Part(0x9a5a2a, {0, 1.15f, 0}), 8)
      .Extrude({{0, 0}, {0.42f, 0.12f}, {0, 0.24f}}, 0.02f, Part(0xf03028, {0, 2.08f, 0}));
  // Here x is the sail's radius and y its height. For (0.38, 0.75) the sail is 0.722 long and the
  // yard 0.836, so the yard overhangs by 0.057 at each end; it lies at 1.13, the sail's top edge.
  // The z scale of 0.3 flattens the sail.
  for (const Vec2 sail : {Vec2(0.38f, 0.75f), Vec2(0.29f, 1.55f)}) {
    m.paint.Cylinder(0.03f, sail.x * 2.2f, Part(0x9a5a2a, {0, sail.y + sail.x, -0.08f}, {0, 0, 90}), 6)
        .Cylinder(sail.x, sail.x * 1.9f, Part(0xfff8e6, {0, sail.y, -0.08f}, {0, 0, 90}, {1, 1, 0.3f}), 12);
  }
  return m;
}

Model Helm() {
  Model m;
  m.paint.Box({0.22f, 0.7f, 0.16f}, Part(0x7a4020, {0, 0.35f, 0.12f}));
  AddWheel(m.paint, 0.36f, 0.54f, Part(0xe09040, {0, 0.76f, -0.05f}));
  m.metal.Sphere(0.11f, Part(0xffc850, {0, 0.76f, -0.12f}), 10);
  return m;
}

Model Anchor() {
  Model m;
  m.metal.Cylinder(0.06f, 1, Part(0xdfe6f0, {0, 0.6f, 0}), 10)
      .Cylinder(0.05f, 0.54f, Part(0xdfe6f0, {0, 0.94f, 0}, {0, 0, 90}), 10)
      .Torus(0.12f, 0.04f, Part(0xdfe6f0, {0, 1.2f, 0}, {90, 0, 0}), 12);
  // An x scale of -1 mirrors the outline for the second arm. The outline begins and ends on x = 0,
  // so the halves meet on the shank's axis.
  for (const float side : {-1.0f, 1.0f}) {
    m.metal.Extrude({{0, 0},
                     {0.26f, 0.1f},
                     {0.42f, 0.32f},
                     {0.5f, 0.3f},
                     {0.44f, 0.58f},
                     {0.23f, 0.4f},
                     {0.31f, 0.37f},
                     {0.2f, 0.23f},
                     {0, 0.18f}},
                    0.1f, Part(0xdfe6f0, {}, {}, {side, 1, 1}));
  }
  return m;
}

Model Chest() {
  Model m;
  // The lid is a flattened cylinder lying behind the box. Its lowest point, 0.68 - 0.26 = 0.42, is
  // the height of the box's top, so it looks hinged open.
  m.paint.Box({0.8f, 0.42f, 0.52f}, Part(0xa84a24, {0, 0.21f, 0}))
      .Cylinder(0.26f, 0.8f, Part(0xa84a24, {0, 0.68f, 0.3f}, {0, 0, 90}, {1, 1, 0.5f}), 10);
  for (const float x : {-0.34f, 0.0f, 0.34f}) {
    m.metal.Box({0.1f, 0.44f, 0.55f}, Part(0xffc850, {x, 0.21f, 0}));
    // Scaling x by 0.65 puts the heaps 0.221 apart, less than two radii of 0.17, so they merge
    // into one pile.
    m.light.Sphere(0.17f, Part(0xffdc40, {x * 0.65f, 0.45f, -0.03f}), 6);
  }
  return m;
}

Model Lifebuoy() {
  Model m;
  m.paint.Torus(0.32f, 0.12f, Part(0xffffff, {0, 0.48f, 0}, {90, 0, 0}), 16);
  // Each band is centred on the ring's 0.32 circle and turned by the same angle, which lays its
  // axis along the tube. At 45 degrees the centre is about (0.226, 0.706). The radius of 0.135
  // exceeds the tube's 0.12, or the band would be hidden.
  for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
    m.paint.Cylinder(0.135f, 0.2f,
                     Part(0xf03028, Vec3(0, 0.48f, 0) + FromEuler({0, 0, angle}) * Vec3(0.32f, 0, 0), {0, 0, angle}),
                     10);
  }
  return m;
}

}  // namespace

/// A tall ship among tropical islands, in teak and brass.
Theme Keel() {
  return {.art = "keel",
          .body = 0x6a3418,
          .trim = 0xffc850,
          .lamp = 0xfff0c0,
          .glow = 0x30e0e0,
          .sun = 0xfffaec,
          .sky = 0xb8dcf0,
          .ground = 0x485860,
          .pillar = ShipMast,
          .left = {Helm, Lifebuoy, Barrel},
          .right = {Anchor, Chest, Barrel},
          .stickers = {{"🏝", {140, 205}, 124},
                       {"🦜", {600, 70}, 84},
                       {"🐬", {560, 290}, 70},
                       {"🐠", {28, 470}, 46},
                       {"🐙", {694, 470}, 50}}};
}

}  // namespace pellora::looks
