/*
 * Holds the building blocks that the themes' props share, and picks a machine's theme. Props
 * collect shapes in a Model's three builders, mostly through Part, which gives each shape its
 * place and a darker foot.
 */
#include "content/looks/theme.h"

namespace pellora::looks {

void Model::Add(const Model& other, const MeshPart& part) {
  // The same part goes to all three builders, so the materials stay aligned.
  paint.Add(*other.paint.Build(), part);
  metal.Add(*other.metal.Build(), part);
  light.Add(*other.light.Build(), part);
}

MeshPart Part(uint32_t rgb, Vec3 at, Vec3 turn, Vec3 scale) {
  constexpr Color kShade{0.78f, 0.72f, 0.8f};
  return {.at = at, .turn = turn, .scale = scale, .color = Color::Hex(rgb), .footColor = Color::Hex(rgb) * kShade};
}

std::vector<Vec2> Star(int points, float outerRadius, float innerRadius) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 2 * points; ++i) {
    // Starts at the top and alternates outer and inner points, so 7 points make 14 corners.
    const float angle = kPi * static_cast<float>(i) / static_cast<float>(points);
    outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? outerRadius : innerRadius));
  }
  return outline;
}

void AddWheel(MeshBuilder& mesh, float radius, float spokeRadius, const MeshPart& part) {
  MeshBuilder wheel;
  wheel.Torus(radius, radius * 0.14f, {.turn = {90, 0, 0}}, 16)
      .Cylinder(radius * 0.26f, 0.16f, {.turn = {90, 0, 0}}, 10);
  // Each cylinder runs right through the hub, so four make eight spokes.
  for (const float angle : {0.0f, 45.0f, 90.0f, 135.0f}) {
    wheel.Cylinder(radius * 0.09f, 2 * spokeRadius, {.turn = {0, 0, angle}}, 6);
  }
  mesh.Add(*wheel.Build(), part);
}

Model Barrel() {
  Model barrel;
  barrel.paint.Lathe({{0.27f, 0}, {0.35f, 0.25f}, {0.35f, 0.55f}, {0.27f, 0.8f}}, Part(0xc9803a, {}), 8)
      .Cylinder(0.26f, 0.02f, Part(0x8a4f22, {0, 0.76f, 0}), 8);
  for (const float height : {0.2f, 0.6f}) barrel.metal.Cylinder(0.355f, 0.08f, Part(0x8d8794, {0, height, 0}), 12);
  return barrel;
}

Theme ThemeOf(int machine) {
  constexpr std::array<Theme (*)(), kMachineCount> kThemes{
      Sakura, Edo, West, GoldRush, Normandy, Liberate, Interstellar, Galileo, SifiCity, Street, Keel, Temple};
  // at() throws for a number outside 1 to 12; 0 wraps to a huge index.
  return kThemes.at(machine - 1)();
}

}  // namespace pellora::looks
