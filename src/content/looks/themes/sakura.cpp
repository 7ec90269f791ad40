/*
 * Builds a gate-like post, a tree, a lantern and a fan, and returns them in a theme whose two
 * sides hold the same props. Positions are mostly worked out from a main shape's centre and
 * radius, so a resized shape needs its details checked too.
 */
#include "content/looks/theme.h"

namespace pellora::looks {
namespace {

Model LanternPost() {
  Model m;
  m.paint.Cylinder(0.15f, 2.2f, Part(0xe8283c, {0, 1.1f, 0}))
      .Cylinder(0.21f, 0.3f, Part(0x2a1424, {0, 0.15f, 0}))
      .Box({0.8f, 0.13f, 0.2f}, Part(0xe8283c, {0, 1.85f, 0}))
      .BevelledBox({1, 0.14f, 0.36f}, 0.04f, Part(0x2a1424, {0, 2.22f, 0}));
  for (const float height : {0.34f, 1.6f}) m.metal.Cylinder(0.18f, 0.09f, Part(0xffc840, {0, height, 0}));
  return m;
}

Model CherryTree() {
  Model m;
  m.paint.Lathe({{0.2f, 0}, {0.09f, 0.2f}, {0.07f, 0.8f}}, Part(0x7a4030, {}), 8)
      .Cylinder(0.04f, 0.45f, Part(0x7a4030, {0.14f, 0.58f, -0.05f}, {0, 0, -40}), 6);
  const Vec4 kCrown[] = {
      {0, 1.08f, 0, 0.3f}, {-0.28f, 0.84f, 0, 0.24f}, {0.3f, 0.86f, 0, 0.24f}, {0, 0.82f, -0.18f, 0.21f}};
  // The first three numbers are the puff's centre and w is its radius; using puff as a position
  // drops w.
  for (const Vec4& puff : kCrown) {
    m.paint.Sphere(puff.w, Part(0xffa3cc, puff), 10);
    // These directions are about one unit long, so multiplying by the radius lands on the puff's
    // surface. Their z values are negative, which keeps the blossoms on the front. For the first
    // puff the last direction gives (-0.03, 1.035, -0.3).
    for (const Vec3& way : {Vec3(-0.55f, 0.5f, -0.67f), Vec3(0.6f, 0.3f, -0.75f), Vec3(-0.1f, -0.15f, -1)}) {
      const Vec3 at = Vec3(puff) + way * puff.w;
      m.light.Extrude(Star(5, 0.085f, 0.055f), 0.02f, {.at = at, .turn = {25, 0, 0}, .color = Color::Hex(0xfff0f6)})
          .Box(Vec3(0.04f), {.at = at, .color = Color::Hex(0xf5458a)});
    }
  }
  return m;
}

Model PaperLantern() {
  Model m;
  // Part() takes a single colour, so the fields are written out here to set a second one for the
  // foot.
  m.light.Sphere(
      0.36f,
      {.at = {0, 0.52f, 0}, .scale = {1, 1.15f, 1}, .color = Color::Hex(0xffe9a8), .footColor = Color::Hex(0xff3a3a)});
  // Each pair is a rib's radius and height, fitted to the stretched ball. At 0.21 from the centre,
  // with a half height of 0.414, the ball's radius is about 0.31; a smaller rib would vanish
  // inside.
  for (const Vec2 rib : {Vec2(0.31f, 0.31f), Vec2(0.36f, 0.52f), Vec2(0.31f, 0.73f)})
    m.paint.Torus(rib.x, 0.012f, Part(0xc8283c, {0, rib.y, 0}), 12);
  for (const float height : {0.1f, 0.93f}) m.paint.Cylinder(0.17f, 0.12f, Part(0x2a1424, {0, height, 0}), 12);
  m.metal.Torus(0.11f, 0.025f, Part(0xffc840, {0, 1.04f, 0}, {90, 0, 0}), 10);
  return m;
}

Model Fan() {
  Model m;
  // Seven blades turn from -48 to 48 degrees about one pivot. Each is about 17 degrees wide at its
  // shoulders, so steps of 16 leave no gaps. Negative odd numbers give -1 for i % 2, so comparing
  // with 0 still alternates the colours.
  for (int i = -3; i <= 3; ++i) {
    const Vec3 turn{0, 0, static_cast<float>(i) * 16};
    m.paint.Extrude({{0, 0}, {-0.12f, 0.8f}, {0, 0.84f}, {0.12f, 0.8f}}, 0.03f,
                    Part(i % 2 == 0 ? 0xffffff : 0xff5a8c, {0, 0.12f, 0}, turn));
  }
  m.metal.Sphere(0.12f, Part(0xffc840, {0, 0.14f, 0}), 10);
  return m;
}

}  // namespace

/// Cherry blossom under a snowy peak, in red lacquer and gold.
Theme Sakura() {
  return {.art = "sakura",
          .body = 0xd81e3c,
          .trim = 0xffc840,
          .lamp = 0xffe6b0,
          .glow = 0xff7ab8,
          .sun = 0xfff4e6,
          .sky = 0xe0c4dc,
          .ground = 0x6a3850,
          .pillar = LanternPost,
          .left = {CherryTree, PaperLantern, Fan},
          .right = {CherryTree, PaperLantern, Fan},
          .stickers = {}};
}

}  // namespace pellora::looks
