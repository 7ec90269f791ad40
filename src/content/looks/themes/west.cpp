/*
 * Builds frontier props and returns them in a theme, with Cactus and Barrel on both sides.
 * Mirrored or repeated parts are driven by small vectors whose fields serve as signs, heights or
 * offsets, so read the loop body before changing a number.
 */
#include "content/looks/theme.h"

namespace pellora::looks {
namespace {

Model Signpost() {
  Model m;
  m.paint.Box({0.18f, 2.2f, 0.16f}, Part(0x9a5a2a, {0, 1.1f, 0}));
  // Here x is a direction and y a height. The sign mirrors the board and reverses its tilt, so
  // both tips rise: one points right at 0.7, the other left at 1.2.
  for (const Vec2 arm : {Vec2(1, 0.7f), Vec2(-1, 1.2f)}) {
    m.paint.Extrude({{-0.3f, -0.13f}, {0.2f, -0.13f}, {0.38f, 0}, {0.2f, 0.13f}, {-0.3f, 0.13f}}, 0.06f,
                    Part(0xf0c080, {0, arm.y, -0.11f}, {0, 0, 8 * arm.x}, {arm.x, 1, 1}));
  }
  m.metal.Extrude(Star(6, 0.34f, 0.19f), 0.06f, Part(0xffd040, {0, 1.85f, -0.14f}));
  return m;
}

Model Cactus() {
  Model m;
  // A limb is a post with tapered ends that reach one radius beyond foot and height. The trunk
  // therefore runs from 0.05 - 0.17 = -0.12, below the ground, to 1.32, just above the flower's
  // centre at 1.3.
  const auto limb = [&m](Vec3 foot, float radius, float height) {
    m.paint.Lathe(
        {{0, -radius}, {radius, 0}, {radius, height}, {radius * 0.7f, height + radius * 0.7f}, {0, height + radius}},
        Part(0x4cc04a, foot), 8);
  };
  limb({0, 0.05f, 0}, 0.17f, 1.1f);
  for (const Vec2 elbow : {Vec2(-0.34f, 0.45f), Vec2(0.34f, 0.62f)}) {
    limb({elbow, 0}, 0.115f, 0.34f);
    // The joint's length of 0.34 equals the elbow's distance from the trunk, and its centre is
    // halfway, so it spans exactly from axis to axis.
    m.paint.Cylinder(0.1f, 0.34f, Part(0x3fa840, {elbow.x / 2, elbow.y, 0}, {0, 0, 90}), 8);
  }
  m.paint.Extrude(Star(6, 0.12f, 0.06f), 0.05f, Part(0xff5a9c, {0.05f, 1.3f, -0.08f}, {40, 0, 0}));
  return m;
}

Model WagonWheel() {
  Model m;
  AddWheel(m.paint, 0.42f, 0.42f, Part(0xf0b060, {0, 0.5f, 0}, {0, -15, 0}));
  // The tyre repeats the wheel's centre and its -15 turn; the extra 90 stands the ring upright.
  m.metal.Torus(0.47f, 0.03f, Part(0x8d8794, {0, 0.5f, 0}, {90, -15, 0}), 16);
  return m;
}

Model Hat() {
  Model m;
  // Hat and band are joined first so that they tilt as one, while the post is added afterwards and
  // stays upright.
  MeshBuilder hat;
  hat.Lathe({{0, 0},
             {0.36f, 0},
             {0.54f, 0.12f},
             {0.36f, 0.05f},
             {0.26f, 0.06f},
             {0.22f, 0.4f},
             {0.13f, 0.45f},
             {0, 0.38f}},
            Part(0xfff0d0, {}), 16)
      .Cylinder(0.265f, 0.1f, Part(0xc8281e, {0, 0.13f, 0}));
  m.paint.Add(*hat.Build(), {.at = {0, 0.55f, 0}, .turn = {0, 0, -14}})
      .Box({0.2f, 0.6f, 0.2f}, Part(0x9a5a2a, {0, 0.3f, 0}));
  return m;
}

}  // namespace

/// Sunset over the mesas, in saloon planks and copper.
Theme West() {
  return {.art = "west",
          .body = 0x8f4a1e,
          .trim = 0xffa860,
          .lamp = 0xffd890,
          .glow = 0xff9a30,
          .sun = 0xffe8c8,
          .sky = 0xe8b8a0,
          .ground = 0x6a3820,
          .pillar = Signpost,
          .left = {Cactus, WagonWheel, Barrel},
          .right = {Cactus, Hat, Barrel},
          .stickers = {{"🐎", {250, 290}, 96}, {"🦅", {500, 60}, 60}}};
}

}  // namespace pellora::looks
