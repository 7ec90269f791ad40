/*
 * Builds the props of one theme from simple shapes and returns the theme that refers to them. The
 * theme stores the prop functions themselves, so no mesh is made until one is called. Within a
 * prop, y is the height above its foot.
 */
#include "content/looks/theme.h"

namespace pellora::looks {
namespace {

Model Bamboo() {
  Model m;
  // x is the cane's place and y its number of joints. Five joints, 0.46 apart and 0.45 high, reach
  // 2.29, just within the 2.4 allowed for a pillar.
  for (const Vec2 cane : {Vec2(-0.12f, 5), Vec2(0.12f, 4)}) {
    for (float joint = 0; joint < cane.y; ++joint) {
      m.paint.Lathe({{0.12f, 0}, {0.085f, 0.07f}, {0.085f, 0.39f}, {0.12f, 0.45f}, {0, 0.45f}},
                    Part(0x8fd44a, {cane.x, joint * 0.46f, 0}), 10);
    }
    for (const float angle : {35.0f, 75.0f}) {
      m.paint.Extrude({{0, 0}, {-0.06f, 0.2f}, {0, 0.55f}, {0.06f, 0.2f}}, 0.02f,
                      Part(0x4fbf3a, {cane.x, cane.y * 0.36f, -0.1f}, {0, 0, cane.x < 0 ? angle : -angle}));
    }
  }
  return m;
}

Model Pagoda() {
  Model m;
  for (int storey = 0; storey < 3; ++storey) {
    const auto level = static_cast<float>(storey);
    // Storeys shrink to 1, 0.8 and 0.6 in width and depth but keep their height, so the fixed rise
    // of 0.4 still fits.
    const Vec3 size{1 - level * 0.2f, 1, 1 - level * 0.2f};
    const Vec3 floor{0, level * 0.4f, 0};
    m.paint.Box({0.54f, 0.3f, 0.54f}, Part(0xfff6e6, floor + Vec3(0, 0.15f, 0), {}, size))
        .Lathe({{0.3f, 0.28f}, {0.62f, 0.31f}, {0.4f, 0.35f}, {0.15f, 0.48f}, {0, 0.5f}},
               Part(0x2f9f9a, floor, {0, 45, 0}, size), 4);
    // The wall stands at 0.27 * size.z, so 0.28 keeps the window just in front of it on every
    // storey.
    m.light.Quad({0.3f, 0.12f}, Part(0xffb030, floor + Vec3(0, 0.08f, -0.28f * size.z), {}, size));
  }
  m.metal.Cone(0.06f, 0.35f, Part(0xffc840, {0, 1.42f, 0}), 8);
  return m;
}

Model Drum() {
  Model m;
  const Vec3 facing{-70, -25, 0};
  // Assembled upright around its own axis, then tilted as one, so skins and rim stay in line. Each
  // inner cylinder is a little longer than the one around it and so shows at the ends.
  MeshBuilder drum;
  drum.Lathe({{0.33f, -0.25f}, {0.41f, -0.08f}, {0.41f, 0.08f}, {0.33f, 0.25f}}, Part(0xc8281e, {}))
      .Cylinder(0.345f, 0.56f, {.color = Color::Hex(0xffedc8)})
      .Cylinder(0.15f, 0.58f, {.color = Color::Hex(0xc8281e)})
      .Torus(0.34f, 0.03f, Part(0x1c1830, {0, 0.26f, 0}), 16);
  m.paint.Add(*drum.Build(), {.at = {0, 0.6f, 0}, .turn = facing});
  for (const float angle : {-45.0f, 45.0f})
    m.paint.Box({0.1f, 0.75f, 0.3f}, Part(0x5a3420, {0, 0.25f, 0}, {0, 0, angle}));
  return m;
}

Model StoneLantern() {
  Model m;
  m.paint.Lathe({{0.3f, 0}, {0.12f, 0.15f}, {0.12f, 0.4f}, {0.34f, 0.5f}, {0, 0.5f}}, Part(0xb8c0d0, {}), 6)
      .Lathe({{0, 0.85f}, {0.46f, 0.85f}, {0.1f, 1.1f}, {0, 1.25f}}, Part(0x8f9ab4, {}), 6);
  // Spans 0.5 to 0.86, which fills the gap between the base and the roof.
  m.light.Cylinder(0.24f, 0.36f, Part(0xffd060, {0, 0.68f, 0}), 6);
  return m;
}

}  // namespace

/// A castle town by night behind a great wave, in indigo and black lacquer.
Theme Edo() {
  return {.art = "edo",
          .body = 0x1e2c78,
          .trim = 0xf0c060,
          .lamp = 0xffc870,
          .glow = 0x58b8ff,
          .sun = 0xfff0dc,
          .sky = 0xa8b8e8,
          .ground = 0x303058,
          .pillar = Bamboo,
          .left = {Pagoda, Drum, StoneLantern},
          .right = {Pagoda, Drum, StoneLantern},
          .stickers = {{"🏯", {452, 138}, 170}, {"🏮", {112, 70}, 66}, {"🏮", {608, 70}, 66}}};
}

}  // namespace pellora::looks
