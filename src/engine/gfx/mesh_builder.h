#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/mesh.h"

namespace pellora {

/// Where one part of a mesh stands and how it looks. A part is scaled, then turned, then moved.
struct MeshPart {
  enum class Mapping {
    /// Each face of a box shows the whole picture; a round shape is wrapped in it once.
    Own,
    /// The picture is cast down on the unturned part, its top away from the player. The underside reads correctly too.
    FromAbove,
  };

  Vec3 at{0};
  /// Euler angles.
  Vec3 turn{0};
  Vec3 scale{1};
  Color color = kWhite;
  /// Fades to this colour at the unturned part's lowest point.
  std::optional<Color> footColor;
  /// The region of the material's picture that it shows. An empty one gives the colour of that point.
  Rect uv{{0, 0}, {1, 1}};
  Mapping mapping = Mapping::Own;
};

/// Composes one mesh, and so one draw call, from many parts. Shapes are centred on the origin, round ones about y.
///
///   MeshBuilder().Box({6, 1, 2}, {.color = wood}).Sphere(0.3f, {.at = {0, 0.8f, 0}, .color = brass}).Build()
class MeshBuilder {
 public:
  /// Upright, facing the player.
  MeshBuilder& Quad(Vec2 size, const MeshPart& part = {});
  /// Lying, facing up; `size` is x by z, and the picture's top lies away from the player.
  MeshBuilder& Floor(Vec2 size, const MeshPart& part = {});
  MeshBuilder& Box(Vec3 size, const MeshPart& part = {});
  /// Its edges are cut back by `bevel` and shaded as if round.
  MeshBuilder& BevelledBox(Vec3 size, float bevel, const MeshPart& part = {});
  /// Spins a profile of (radius, y) points, listed from the bottom up along the outside; start and end at radius 0 to
  /// close it. Bends of more than 40 degrees stay sharp, as do the sides when there are 8 or fewer.
  MeshBuilder& Lathe(const std::vector<Vec2>& profile, const MeshPart& part = {}, int sides = 20);
  MeshBuilder& Cylinder(float radius, float height, const MeshPart& part = {}, int sides = 16);
  MeshBuilder& Cone(float radius, float height, const MeshPart& part = {}, int sides = 16);
  MeshBuilder& Sphere(float radius, const MeshPart& part = {}, int sides = 16);
  /// A lying ring; `radius` reaches the middle of the tube.
  MeshBuilder& Torus(float radius, float tubeRadius, const MeshPart& part = {}, int sides = 24);
  /// A polygon in x and y, convex or not, in either direction, made `depth` thick along z.
  MeshBuilder& Extrude(std::vector<Vec2> polygon, float depth, const MeshPart& part = {});
  /// Another mesh as a part, such as a prop that stands in several places.
  MeshBuilder& Add(const MeshData& shape, const MeshPart& part = {});

  /// Keeps each vertex once, however many parts and rows repeat it, with the triangles as they were.
  Mesh Build() const;
  /// For a MeshRenderer's caster: only the positions, which is all that the shadow pass reads, so that the vertices of
  /// sharp edges and seams are kept once.
  Mesh BuildCaster() const;

 private:
  MeshData mData;
};

}  // namespace pellora
