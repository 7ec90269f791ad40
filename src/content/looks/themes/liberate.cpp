/*
 * Builds a lamp post and three festive props, then returns a theme that uses the post as its
 * pillar and the same three props on both sides. The builders share no data; a change to one prop
 * shows on both sides at once.
 */
#include "content/looks/theme.h"

namespace pellora::looks {
namespace {

Model StreetLamp() {
  Model m;
  m.paint
      .Lathe({{0.2f, 0}, {0.16f, 0.3f}, {0.06f, 0.45f}, {0.05f, 1.45f}, {0.16f, 1.56f}, {0, 1.56f}}, Part(0x24405a, {}),
             10)
      .Lathe({{0, 1.98f}, {0.29f, 1.98f}, {0.06f, 2.16f}, {0, 2.32f}}, Part(0x24405a, {}), 6);
  // The glass fills the gap from 1.56, where the post ends, to 1.98, where the cap starts. It has
  // six sides like the cap, so their edges line up.
  m.light.Lathe({{0.14f, 1.56f}, {0.25f, 1.98f}}, Part(0xffe890, {}), 6);
  m.metal.Torus(0.09f, 0.04f, Part(0xffd060, {0, 0.5f, 0}), 10);
  return m;
}

Model Flag() {
  Model m;
  m.metal.Cylinder(0.035f, 1.35f, Part(0xffd060, {-0.36f, 0.67f, 0}), 6)
      .Sphere(0.07f, Part(0xffd060, {-0.36f, 1.38f, 0}), 10);
  constexpr uint32_t kStripes[] = {0x2a5cf0, 0xffffff, 0xf02c40};
  // Integer division by 3 gives each colour three neighbouring strips: 0 to 2, 3 to 5 and 6 to 8.
  for (int i = 0; i < 9; ++i) {
    const auto along = static_cast<float>(i);
    // The sine lifts and pushes each strip while the cosine turns it along the wave. A strip
    // turned by the full 32 degrees still spans about 0.093, more than the 0.09 spacing, so the
    // cloth shows no gaps.
    m.paint.Box({0.11f, 0.58f, 0.03f},
                Part(kStripes[i / 3], {-0.29f + along * 0.09f, 1 + 0.04f * std::sin(along), 0.06f * std::sin(along)},
                     {0, -32 * std::cos(along), 0}));
  }
  return m;
}

Model Balloons() {
  Model m;
  for (const auto& [rgb, at] : {std::pair(0x2a6cff, Vec3(-0.24f, 0.8f, 0)), std::pair(0xffffff, Vec3(0, 1.14f, 0.08f)),
                                std::pair(0xf02c40, Vec3(0.22f, 0.76f, -0.1f))}) {
    m.paint.Sphere(0.25f, Part(rgb, at, {}, {1, 1.18f, 1}), 14)
        .Cylinder(0.012f, at.y, {.at = at / 2.0f, .turn = {0, 0, -at.x * 70}}, 4);
  }
  return m;
}

Model Bell() {
  Model m;
  m.metal
      .Lathe({{0, 0.1f}, {0.44f, 0.1f}, {0.3f, 0.3f}, {0.25f, 0.65f}, {0.15f, 0.8f}, {0, 0.83f}}, Part(0xffc850, {}),
             14)
      .Torus(0.1f, 0.035f, Part(0xffc850, {0, 0.92f, 0}, {90, 0, 0}), 10);
  return m;
}

}  // namespace

/// A freed city's night of fireworks and bunting, in blue, white and red.
Theme Liberate() {
  return {.art = "liberate",
          .body = 0x1c44c8,
          .trim = 0xfff0d0,
          .lamp = 0xffffff,
          .glow = 0xff5068,
          .sun = 0xfff6ec,
          .sky = 0xc0c8f0,
          .ground = 0x483858,
          .pillar = StreetLamp,
          .left = {Flag, Balloons, Bell},
          .right = {Flag, Balloons, Bell},
          .stickers = {{"🕊", {215, 170}, 70}}};
}

}  // namespace pellora::looks
