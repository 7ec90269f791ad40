/*
 * Builds the props of one theme and returns the theme that lists their functions. Many shapes are
 * sunk a little into their neighbours, which hides the joints, so moving one part may open a gap
 * beside another.
 */
#include "content/looks/theme.h"

namespace pellora::looks {
namespace {

Model PitProp() {
  Model m;
  m.paint.Box({0.34f, 2.3f, 0.3f}, Part(0xa8682e, {0, 1.15f, 0}));
  for (const float height : {0.3f, 1.95f}) m.metal.Box({0.38f, 0.14f, 0.34f}, Part(0x8d8794, {0, height, 0}));
  // The lamp reaches back to z -0.12, inside the post, whose face is at -0.15. Stretched to 1.3
  // times its height, it also meets the cap above and the base below.
  m.light.Sphere(0.18f, Part(0xffe070, {0, 1.15f, -0.3f}, {}, {1, 1.3f, 1}), 10);
  m.paint.Cone(0.22f, 0.2f, Part(0xc8281e, {0, 1.44f, -0.3f}), 10)
      .Cylinder(0.17f, 0.1f, Part(0xc8281e, {0, 0.9f, -0.3f}), 10);
  return m;
}

Model OreCart() {
  Model m;
  m.paint.Extrude({{-0.33f, 0.2f}, {0.33f, 0.2f}, {0.45f, 0.68f}, {-0.45f, 0.68f}}, 0.55f, Part(0x5f8f9a, {}));
  m.metal.BevelledBox({0.96f, 0.09f, 0.62f}, 0.03f, Part(0xb8c0cc, {0, 0.68f, 0}));
  for (const float x : {-0.22f, 0.22f}) AddWheel(m.metal, 0.14f, 0.14f, Part(0xb8c0cc, {x, 0.18f, -0.3f}));
  for (const Vec3& at : {Vec3(-0.26f, 0.78f, -0.05f), Vec3(0, 0.8f, -0.13f), Vec3(0.26f, 0.78f, -0.03f),
                         Vec3(-0.12f, 0.97f, 0.05f), Vec3(0.14f, 0.95f, 0.06f), Vec3(0, 1.12f, 0.04f)}) {
    // The turn comes from the position, so these coarse five-sided lumps each show different
    // facets without a table of angles.
    m.paint.Sphere(0.18f, Part(0xffd428, at, at * 300.0f), 5);
  }
  return m;
}

Model Crystals() {
  Model m;
  // x is the lean in degrees and y the scale. The profile is 1 high, so y is also the shard's
  // length.
  for (const Vec2 shard : {Vec2(0, 1.15f), Vec2(28, 0.85f), Vec2(-26, 0.9f), Vec2(-55, 0.55f)}) {
    m.paint.Lathe({{0.08f, 0}, {0.17f, 0.72f}, {0, 1}}, Part(0x70f0ff, {0, 0.05f, 0}, {0, 0, shard.x}, Vec3(shard.y)),
                  5);
  }
  // This rock covers the feet of the shards, which all start from one point.
  m.paint.Sphere(0.3f, Part(0x6a5468, {0, 0.08f, 0}, {}, {1.2f, 0.6f, 1}), 6);
  return m;
}

Model Dynamite() {
  Model m;
  for (const Vec3& at : {Vec3(-0.19f, 0.42f, 0.05f), Vec3(0, 0.42f, -0.1f), Vec3(0.19f, 0.42f, 0.05f)})
    m.paint.Cylinder(0.13f, 0.84f, Part(0xf03028, at), 10);
  // The band's 0.33 just clears the outer sticks, which reach 0.19 + 0.13 = 0.32.
  m.paint.Cylinder(0.33f, 0.12f, Part(0x2a1c20, {0, 0.42f, 0}, {}, {1, 1, 0.8f}), 10)
      .Cylinder(0.02f, 0.3f, Part(0xffedc8, {0.05f, 0.96f, -0.1f}, {0, 0, -20}), 5);
  // Sits at the upper end of the tilted fuse, so the two must move together.
  m.light.Extrude(Star(7, 0.19f, 0.07f), 0.02f, Part(0xfff060, {0.11f, 1.14f, -0.12f}));
  return m;
}

Model Ingots() {
  Model m;
  // The lower two are 0.48 wide at the foot and 0.5 apart, which leaves a narrow gap. The third
  // starts at 0.25, exactly their height.
  for (const Vec3& at : {Vec3(-0.25f, 0, 0), Vec3(0.25f, 0, 0), Vec3(0, 0.25f, 0)}) {
    m.metal.Extrude({{-0.24f, 0}, {0.24f, 0}, {0.17f, 0.25f}, {-0.17f, 0.25f}}, 0.7f, Part(0xffd428, at));
  }
  return m;
}

}  // namespace

/// Down a mine whose veins glow, in timber, iron and gold.
Theme GoldRush() {
  return {.art = "gold_rush",
          .body = 0x4a3440,
          .trim = 0xffcc30,
          .lamp = 0xffc850,
          .glow = 0xffc020,
          .sun = 0xffecc0,
          .sky = 0xc8a888,
          .ground = 0x483020,
          .pillar = PitProp,
          .left = {OreCart, Dynamite, Ingots},
          .right = {OreCart, Crystals, Ingots},
          .stickers = {{"⛏", {215, 215}, 84, -10}, {"💰", {490, 290}, 90}}};
}

}  // namespace pellora::looks
