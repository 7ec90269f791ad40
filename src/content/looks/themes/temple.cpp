/*
 * Builds carved stone, a palm and fire as props and returns them in a theme with its colours.
 * Loops stack the repeated pieces, and a frond mesh is reused with different transforms. Where one
 * piece rests on another, their heights are separate literals that have to agree.
 */
#include "content/looks/theme.h"

namespace pellora::looks {
namespace {

Model Totem() {
  Model m;
  for (int head = 0; head < 3; ++head) {
    // Heads are 0.62 tall and 0.64 apart, which leaves a 0.02 groove. Mouth and eyes are offsets
    // from this centre; -0.22 is the front face, so half of their 0.04 depth sticks out.
    const Vec3 at{0, 0.33f + 0.64f * static_cast<float>(head), 0};
    m.paint.BevelledBox({0.52f, 0.62f, 0.44f}, 0.07f, Part(head == 1 ? 0x30b888 : 0xd8c088, at))
        .Box({0.3f, 0.08f, 0.04f}, Part(0x40241c, at + Vec3(0, -0.15f, -0.22f)));
    for (const float x : {-0.12f, 0.12f}) m.light.Box({0.12f, 0.1f, 0.04f}, Part(0xff5a30, at + Vec3(x, 0.1f, -0.22f)));
  }
  m.metal.Extrude(Star(9, 0.36f, 0.2f), 0.06f, Part(0xffcc30, {0, 2.02f, 0.1f}));
  return m;
}

Model Idol() {
  Model m;
  m.paint.Box({0.7f, 0.18f, 0.55f}, Part(0xd8c088, {0, 0.09f, 0}))
      .Extrude(Star(11, 0.54f, 0.36f), 0.05f, Part(0x20c090, {0, 0.9f, 0.14f}))
      .Box({0.24f, 0.06f, 0.04f}, Part(0x40241c, {0, 0.68f, -0.2f}));
  m.metal.BevelledBox({0.52f, 0.52f, 0.4f}, 0.12f, Part(0xffcc30, {0, 0.82f, 0}))
      .Cone(0.3f, 0.7f, Part(0xffcc30, {0, 0.5f, 0}), 6)
      .Cylinder(0.09f, 0.68f, Part(0xffcc30, {0, 0.78f, 0}, {0, 0, 90}), 10);
  for (const float x : {-0.11f, 0.11f}) m.light.Sphere(0.065f, Part(0xff2840, {x, 0.88f, -0.19f}), 6);
  return m;
}

Model Palm() {
  Model m;
  for (int ring = 0; ring < 5; ++ring) {
    const auto level = static_cast<float>(ring);
    // The square of the level bends the trunk more towards the top: x is 0, 0.006, 0.024, 0.054
    // and 0.096. Segments are 0.22 tall but 0.2 apart, so they overlap, and the last ends at 1.02,
    // where the fronds start.
    m.paint.Lathe({{0.07f, 0}, {0.12f, 0.22f}, {0, 0.22f}}, Part(0xb8803c, {level * level * 0.006f, level * 0.2f, 0}),
                  8);
  }
  MeshBuilder frond;
  frond.Extrude({{0, 0}, {0.25f, 0.14f}, {0.48f, 0.06f}, {0.62f, -0.2f}, {0.4f, -0.08f}, {0.2f, -0.06f}}, 0.05f,
                Part(0x50d040, {}));
  for (const float side : {-1.0f, 1.0f}) {
    // The sign of side flips both the scale and the turn, giving mirrored fronds. Adding angle /
    // 500 to z spreads them in depth, to -0.15, -0.07 and 0.016, so that crossing leaves do not
    // share a plane.
    for (const float angle : {-25.0f, 15.0f, 58.0f})
      m.paint.Add(
          *frond.Build(),
          {.at = {0.1f, 1.02f, -0.1f + angle / 500}, .turn = {0, 0, angle * side}, .scale = {side * 0.9f, 1, 1}});
  }
  return m;
}

Model Brazier() {
  Model m;
  m.paint.Lathe({{0.3f, 0}, {0.14f, 0.15f}, {0.14f, 0.35f}, {0.4f, 0.56f}, {0.32f, 0.56f}, {0, 0.5f}},
                Part(0xd8c088, {}), 8);
  // Here y is the flame's size, not its height: all flames start at 0.5, the bottom of the bowl.
  // The outline is 1 tall, so a size of 0.8 puts the tip at 1.3.
  for (const Vec3& flame : {Vec3(0, 0.8f, 0), Vec3(-0.16f, 0.5f, -0.08f), Vec3(0.16f, 0.56f, -0.08f)}) {
    m.light.Lathe({{0.1f, 0}, {0.26f, 0.25f}, {0.12f, 0.62f}, {0, 1}},
                  {.at = {flame.x, 0.5f, flame.z},
                   .scale = Vec3(flame.y),
                   .color = Color::Hex(0xff3810),
                   .footColor = Color::Hex(0xfff050)},
                  10);
  }
  return m;
}

Model Pyramid() {
  Model m;
  for (int step = 0; step < 4; ++step) {
    const auto level = static_cast<float>(step);
    // Each step is 0.2 narrower and 0.19 less deep than the one below, leaving ledges of 0.1 and
    // 0.095. The top is at 0.72, and the gem dips 0.01 into it.
    m.paint.Box({0.86f - level * 0.2f, 0.18f, 0.8f - level * 0.19f}, Part(0xd8c088, {0, 0.09f + level * 0.18f, 0}));
  }
  m.light.Sphere(0.13f, Part(0x50ffb0, {0, 0.84f, 0}), 5);
  return m;
}

}  // namespace

/// A stepped pyramid deep in the jungle, in jade, stone and gold.
Theme Temple() {
  return {.art = "temple",
          .body = 0x1f8458,
          .trim = 0xffcc30,
          .lamp = 0xffb050,
          .glow = 0x70f0a0,
          .sun = 0xfff6d8,
          .sky = 0xb8d8b0,
          .ground = 0x405028,
          .pillar = Totem,
          .left = {Idol, Brazier, Pyramid},
          .right = {Palm, Brazier, Pyramid},
          .stickers = {{"🐆", {520, 306}, 96}, {"🦋", {190, 130}, 46, -20}}};
}

}  // namespace pellora::looks
