#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/listed.h"
#include "engine/gfx/sprite.h"

namespace pellora {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  /// From the top left of the material's picture, 0 to 1. Pictures do not repeat.
  Vec2 uv;
  /// Multiplies the material's colour, so that one mesh can hold parts of several colours.
  Color color = kWhite;
};

/// Triangles, clockwise seen from outside.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};
using Mesh = std::shared_ptr<const MeshData>;

/// Everything but `blend` may differ between the objects of one draw call: objects that share a mesh are drawn
/// together.
struct Material {
  enum class Blend { Opaque, Alpha, Additive };

  /// None for a plain colour. Opaque materials drop its transparent pixels.
  Sprite picture;
  Color color = kWhite;
  /// 1 mirrors the surroundings in the material's colour.
  float metallic = 0;
  /// 0 is matt, 1 has tight, bright highlights.
  float gloss = 0.3f;
  /// 1 shows the colour as it is, whatever the light.
  float glow = 0;
  /// How strongly the light parts of the picture stand out as a relief.
  float emboss = 0;
  Blend blend = Blend::Opaque;
};

/// Draws a mesh at its object's pose.
class MeshRenderer final : public Listed<MeshRenderer> {
 public:
  MeshRenderer(Mesh shape, Material look) : mesh(std::move(shape)), material(std::move(look)) {}

  Mesh mesh;
  Material material;
  bool castsShadow = true;
  /// A plainer shape for the shadow pass, where fine detail does not show; the mesh itself when empty. A software
  /// renderer spends most of a full table's frame setting up triangles, and the shadows are half of them.
  Mesh caster;
  /// The mesh less its base, the faces at its lowest y that face down. Drawn in its place whenever the eye is above
  /// that level, where the base would be culled as back faces anyway; it must have the same bounds. A software renderer
  /// shades and sets up culled faces all the same.
  Mesh topside;
  /// Likewise the caster's, drawn in its place while the sun shines from above.
  Mesh casterTopside;
};

/// The light of the scene: one sun that casts shadows, and the surroundings. The first active one is used.
class Lighting final : public Listed<Lighting> {
 public:
  /// The way the sunlight travels.
  Vec3 direction{0.35f, -1, 0.25f};
  Color sun = Color::Hex(0xfff4e0);
  /// The light from above and from below, which metal also mirrors.
  Color sky = Color::Hex(0xb8c4e0);
  Color ground = Color::Hex(0x584050);
  /// Shadows fall within this distance of the object.
  float shadowRadius = 8;
};

}  // namespace pellora
