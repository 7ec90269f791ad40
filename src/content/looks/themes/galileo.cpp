/*
 * Builds the props of one theme, with brass parts in the metal builder and glowing ones in the
 * light builder, and returns the theme that lists their functions. Parts that belong together
 * share a centre or a turn, so they have to be moved together.
 */
#include "content/looks/theme.h"

namespace pellora::looks {
namespace {

Model Column() {
  Model m;
  m.paint.Cylinder(0.19f, 1.6f, Part(0xfff4dc, {0, 0.85f, 0}), 8);
  for (const float height : {0.08f, 1.66f})
    m.paint.BevelledBox({0.54f, 0.16f, 0.5f}, 0.04f, Part(0xfff4dc, {0, height, 0}));
  // The sun's points end at 2.05 + 0.34 = 2.39, just under the 2.4 allowed for a pillar. The
  // glowing ball shares its centre and is thicker than the plate, so it stands out from it.
  m.metal.Extrude(Star(10, 0.34f, 0.2f), 0.05f, Part(0xffc850, {0, 2.05f, 0}));
  m.light.Sphere(0.16f, Part(0xffe890, {0, 2.05f, 0}), 10);
  return m;
}

Model Telescope() {
  Model m;
  // Shared by the tube and its red band. The band's radius of 0.14 clears the tube, which is less
  // than 0.12 where the band sits.
  const Vec3 pivot{0, 0.85f, 0}, aim{0, 0, -52};
  for (const float side : {-1.0f, 1.0f})
    m.paint.Cylinder(0.04f, 0.9f, Part(0xa8602a, {side * 0.15f, 0.42f, 0}, {0, 0, side * 20}), 6);
  m.metal.Lathe({{0, -0.58f},
                 {0.06f, -0.58f},
                 {0.06f, -0.35f},
                 {0.1f, -0.35f},
                 {0.12f, 0.36f},
                 {0.18f, 0.38f},
                 {0.18f, 0.54f},
                 {0, 0.54f}},
                Part(0xffc850, pivot, aim), 12);
  m.paint.Cylinder(0.14f, 0.42f, Part(0xb02430, pivot, aim), 12);
  return m;
}

Model Armillary() {
  Model m;
  const Vec3 centre{0, 0.82f, 0};
  m.metal.Lathe({{0.3f, 0}, {0.07f, 0.14f}, {0.05f, 0.4f}}, Part(0xffc850, {}), 12)
      .Cylinder(0.02f, 1.15f, Part(0xffc850, centre, {0, 0, -23}), 6);
  // The second ring has the same turn as the rod above, so it lies square to that axis.
  for (const Vec3& turn : {Vec3(90, 0, 0), Vec3(0, 0, -23), Vec3(90, 60, 0)})
    m.metal.Torus(0.43f, 0.035f, Part(0xffc850, centre, turn), 18);
  m.paint.Sphere(0.2f, Part(0x38a8f0, centre), 12);
  return m;
}

Model Saturn() {
  Model m;
  m.metal.Cone(0.12f, 0.5f, Part(0xffc850, {0, 0.25f, 0}), 10);
  m.paint.Sphere(0.3f, Part(0xf09a50, {0, 0.72f, 0}))
      .Torus(0.46f, 0.075f, Part(0xffe8b8, {0, 0.72f, 0}, {0, 0, 20}, {1, 0.25f, 1}), 18);
  return m;
}

Model Books() {
  Model m;
  float height = 0.1f;
  for (const uint32_t rgb : {0x2a58b8, 0xb02430, 0x2a9060}) {
    // The step equals a book's thickness, so each rests on the last. Heights of 0.1, 0.29 and 0.48
    // also give turns of about -13, 0 and 14 degrees.
    m.paint.BevelledBox({0.72f, 0.19f, 0.5f}, 0.04f, Part(rgb, {0, height, 0}, {0, height * 70 - 20, 0}));
    height += 0.19f;
  }
  m.paint.Cylinder(0.08f, 0.36f, Part(0xfff4dc, {0, 0.74f, 0}), 10);
  m.light.Sphere(0.07f, Part(0xffd040, {0, 1.03f, 0}, {}, {1, 1.9f, 1}), 10);
  return m;
}

}  // namespace

/// An astronomer's study under a map of the heavens, in green velvet and brass.
Theme Galileo() {
  return {.art = "galileo",
          .body = 0x0e6660,
          .trim = 0xf0c060,
          .lamp = 0xffe8a8,
          .glow = 0x40e0c8,
          .sun = 0xfff2d8,
          .sky = 0xc0ccc8,
          .ground = 0x504028,
          .pillar = Column,
          .left = {Telescope, Saturn, Books},
          .right = {Armillary, Saturn, Books},
          .stickers = {{"🔭", {190, 270}, 124}, {"📜", {545, 300}, 76}}};
}

}  // namespace pellora::looks
