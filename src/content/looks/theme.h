#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/gfx/mesh_builder.h"

namespace pellora::looks {

/// Shapes sorted by material, so that any number of props takes three draw calls.
struct Model {
  MeshBuilder paint;
  MeshBuilder metal;
  /// Shines in its own colour.
  MeshBuilder light;

  void Add(const Model& other, const MeshPart& part);
};

/// Makes a prop for the left of the machine, standing on the origin; the right gets its mirror image.
using Prop = Model (*)();

/// A part in one colour that darkens towards its foot, which stands in for the shade that a shape's neighbours cast.
MeshPart Part(uint32_t rgb, Vec3 at, Vec3 turn = {}, Vec3 scale = Vec3(1));
/// A star's or a gear's outline, for MeshBuilder::Extrude.
std::vector<Vec2> Star(int points, float outerRadius, float innerRadius);
/// A spoked wheel that faces the player; the spokes reach `spokeRadius`.
void AddWheel(MeshBuilder& mesh, float radius, float spokeRadius, const MeshPart& part);
/// A hooped barrel 0.8 high, standing on the origin.
Model Barrel();

/// An emoji on the backdrop, in the backdrop's units.
struct Sticker {
  std::string_view emoji;
  Vec2 centre;
  float size;
  float degrees = 0;
};

/// All that sets one machine apart from the others.
struct Theme {
  /// Its folder in assets/art/machines. That holds "backdrop" (drawn in the canvas units of a 9:16 screen, from its top
  /// left), "table" (the bed) and "tile" (what covers the pusher and the cabinet).
  std::string_view art;
  /// The cabinet's paint, its metal edges, its lamps, and the glow of the chute and the skill's walls.
  uint32_t body;
  uint32_t trim;
  uint32_t lamp;
  uint32_t glow;
  /// As in Lighting.
  uint32_t sun;
  uint32_t sky;
  uint32_t ground;
  /// Stands on both ends of the back wall: up to 0.6 wide and 2.4 high.
  Prop pillar;
  /// On each rail, from the back: up to 1 wide and 1.4 high. The nearer ones are shown smaller.
  std::array<Prop, 3> left;
  std::array<Prop, 3> right;
  std::vector<Sticker> stickers;
};

Theme Sakura();
Theme Edo();
Theme West();
Theme GoldRush();
Theme Normandy();
Theme Liberate();
Theme Interstellar();
Theme Galileo();
Theme SifiCity();
Theme Street();
Theme Keel();
Theme Temple();

constexpr int kMachineCount = 12;
/// The theme of machine 1 to 12.
Theme ThemeOf(int machine);

}  // namespace pellora::looks
