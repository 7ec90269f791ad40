/*
 * Builds street furniture from stacked and crossed shapes and returns it in a theme. The traffic
 * light is the pillar, and the cone and ball are used on both sides. Trim is laid slightly outside
 * the surface it decorates, so resizing a body means resizing its trim.
 */
#include "content/looks/theme.h"

namespace pellora::looks {
namespace {

Model TrafficLight() {
  Model m;
  m.metal.Cylinder(0.07f, 1.2f, Part(0x9aa4b4, {0, 0.6f, 0}), 8);
  m.paint.BevelledBox({0.48f, 1.2f, 0.3f}, 0.08f, Part(0x24242e, {0, 1.55f, 0}));
  float height = 1.19f;
  // The colours run from the bottom up because height grows by 0.36 after each lamp: green at
  // 1.19, yellow at 1.55, the housing's centre, and red at 1.91.
  for (const uint32_t rgb : {0x40ff70, 0xffd020, 0xff3838}) {
    m.light.Sphere(0.15f, Part(rgb, {0, height, -0.11f}), 10);
    height += 0.36f;
  }
  return m;
}

Model Hydrant() {
  Model m;
  // Pairs of points with equal radius make straight walls, and the jumps between 0.23 and 0.31 or
  // 0.33 make the collar and the foot.
  m.paint
      .Lathe({{0.33f, 0},
              {0.33f, 0.1f},
              {0.23f, 0.12f},
              {0.23f, 0.78f},
              {0.31f, 0.8f},
              {0.31f, 0.87f},
              {0.23f, 0.89f},
              {0.17f, 1.04f},
              {0, 1.12f}},
             Part(0xf03028, {}), 14)
      .Cylinder(0.11f, 0.72f, Part(0xf03028, {0, 0.56f, 0}, {0, 0, 90}), 10);
  // This bar shares the painted pipe's axis but is 0.12 longer, so a metal nut of 0.06 shows at
  // each end.
  m.metal.Cylinder(0.06f, 0.84f, Part(0xdfe6f0, {0, 0.56f, 0}, {0, 0, 90}), 6)
      .Cylinder(0.06f, 0.14f, Part(0xdfe6f0, {0, 1.15f, 0}), 6)
      .Cylinder(0.12f, 0.14f, Part(0xdfe6f0, {0, 0.52f, -0.24f}, {90, 0, 0}), 6);
  return m;
}

Model BoomBox() {
  Model m;
  m.paint.BevelledBox({0.98f, 0.62f, 0.3f}, 0.06f, Part(0x20c8d8, {0, 0.36f, 0}));
  // One x places a speaker and the handle post above it. The posts run from 0.66, just inside the
  // body's top at 0.67, to 0.86, where the handle bar joins them.
  for (const float x : {-0.25f, 0.25f}) {
    m.paint.Cylinder(0.19f, 0.04f, Part(0x24242e, {x, 0.3f, -0.15f}, {90, 0, 0}), 14);
    m.metal.Torus(0.19f, 0.025f, Part(0xdfe6f0, {x, 0.3f, -0.17f}, {90, 0, 0}), 14)
        .Sphere(0.07f, Part(0xdfe6f0, {x, 0.3f, -0.16f}), 10)
        .Box({0.05f, 0.2f, 0.05f}, Part(0xdfe6f0, {x, 0.76f, 0}));
  }
  m.metal.Box({0.55f, 0.06f, 0.06f}, Part(0xdfe6f0, {0, 0.86f, 0}));
  m.light.Quad({0.5f, 0.07f}, Part(0xff58b0, {0, 0.57f, -0.16f}));
  return m;
}

Model TrafficCone() {
  Model m;
  // The stripe is a sleeve that follows the cone's slope. At height 0.44 the cone's radius is
  // about 0.184 and the sleeve's 0.195; at 0.66 they are about 0.123 and 0.135. A change to the
  // cone's size or position needs new sleeve radii.
  m.paint.BevelledBox({0.7f, 0.08f, 0.7f}, 0.03f, Part(0xff7018, {0, 0.04f, 0}))
      .Cone(0.29f, 1.05f, Part(0xff7018, {0, 0.58f, 0}), 14)
      .Lathe({{0.195f, 0.44f}, {0.135f, 0.66f}}, {}, 14);
  return m;
}

Model Basketball() {
  Model m;
  m.paint.Sphere(0.38f, Part(0xff8428, {0, 0.42f, 0}));
  // The seams are rings round the ball's centre. Their outer edge, 0.372 + 0.018 = 0.39, rises
  // 0.01 above the ball's 0.38.
  for (const Vec3& turn : {Vec3(0, 0, 20), Vec3(90, 55, 0), Vec3(90, -55, 0)})
    m.paint.Torus(0.372f, 0.018f, Part(0x24242e, {0, 0.42f, 0}, turn), 16);
  return m;
}

}  // namespace

/// A back street of brick, asphalt and spray paint.
Theme Street() {
  return {.art = "street",
          .body = 0xffc418,
          .trim = 0xd0d8e4,
          .lamp = 0xff9030,
          .glow = 0x70f050,
          .sun = 0xfff8f0,
          .sky = 0xc0c4d8,
          .ground = 0x484048,
          .pillar = TrafficLight,
          .left = {Hydrant, TrafficCone, Basketball},
          .right = {BoomBox, TrafficCone, Basketball},
          .stickers = {{"🚕", {470, 292}, 130}, {"🛹", {215, 310}, 84, -20}}};
}

}  // namespace pellora::looks
