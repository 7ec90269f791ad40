/*
 * Collects simple shapes into one triangle mesh. Each shape method makes its vertices around the
 * origin, mostly through AddGrid, and Add then scales, turns, moves and colours them and appends
 * them to mData. Round shapes are profiles that Lathe turns about the y axis; Lathe and the rim of
 * Extrude both take their normals from Outline. Build and BuildCaster weld a copy of what has been
 * collected, so the builder can be added to afterwards.
 */
#include "engine/gfx/mesh_builder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <numeric>
#include <span>
#include <unordered_map>

namespace pellora {
namespace {

/// The cosine of the sharpest bend that is shaded as a curve: 40 degrees.
constexpr float kSmoothBend = 0.766f;
/// Round shapes with no more sides than this are meant as prisms and pyramids.
constexpr int kMostFlatSides = 8;
// Ten sides bend by 36 degrees, cosine 0.809, which still shades as a curve. Eight would bend by
// 45, cosine 0.707, and show as facets.
constexpr int kTubeSides = 10;

// Positive when `b` points anticlockwise of `a`, zero when they are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Adds a triangle unless it has no area, wound to face the way its corners' normals do.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const auto& v = mesh.vertices;
  const Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
  // Callers rely on this: grids repeat points at a lathe's axis and at sharp bends, and the cells
  // between them collapse.
  if (face == Vec3(0)) return;
  // With x right, y up and z away from the viewer, a cross product along the normals means
  // clockwise from outside.
  if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Adds a sheet of `columns` by `rows` vertices.
template <class VertexAt>
void AddGrid(MeshData& mesh, int columns, int rows, VertexAt vertexAt) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const auto last = static_cast<uint32_t>(mesh.vertices.size());
      mesh.vertices.push_back(vertexAt(column, row));
      // A cell needs a vertex above and one to the left. With 4 columns the first cell closes at
      // vertex 5, as triangles 0, 1, 5 and 0, 5, 4.
      if (row == 0 || column == 0) continue;
      AddTriangle(mesh, last - columns - 1, last - columns, last);
      AddTriangle(mesh, last - columns - 1, last, last - 1);
    }
  }
}

/// The directions of a flat face, as seen from outside.
struct Face {
  Vec3 right;
  Vec3 up;

  // The order matters in these axes: up cross right gives (0, 0, -1) for kFront, which faces the
  // viewer.
  Vec3 Normal() const { return glm::cross(up, right); }
};
const Face kFront{{1, 0, 0}, {0, 1, 0}};
const Face kTop{{1, 0, 0}, {0, 0, 1}};
const std::array<Face, 6> kBoxFaces{
    {kFront, kTop, {{-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}}}};

// Scales the faces of a unit cube, so a size of 0 along a face's normal lays that face through the
// origin, as Quad and Floor do.
MeshData BoxFaces(std::span<const Face> faces, Vec3 size) {
  MeshData mesh;
  for (const Face& face : faces) {
    AddGrid(mesh, 2, 2, [&](int column, int row) {
      const Vec2 uv(column, row);
      const Vec3 corner = face.Normal() / 2.0f + face.right * (uv.x - 0.5f) + face.up * (0.5f - uv.y);
      return Vertex{corner * size, face.Normal(), uv};
    });
  }
  return mesh;
}

// Becomes one row of a grid: Lathe carries it round the axis, Extrude from front to back.
struct OutlinePoint {
  Vec2 position;
  Vec2 normal;
  /// How far along the outline it lies, 0 to 1.
  float along;
};

/// The points of a line whose outside is on its right, with sharp bends listed once for each side.
std::vector<OutlinePoint> Outline(std::vector<Vec2> line) {
  // Repeated points would make edges of no length, whose direction cannot be normalized.
  line.erase(std::unique(line.begin(), line.end()), line.end());
  if (line.size() < 2) return {};
  const size_t edges = line.size() - 1;
  // The ends must match exactly, so callers repeat the first point itself rather than a rounded
  // copy.
  const bool closed = line.front() == line.back();
  const auto normalOf = [&](size_t edge) {
    const Vec2 way = glm::normalize(line[edge + 1] - line[edge]);
    return Vec2(way.y, -way.x);
  };

  std::vector<OutlinePoint> points;
  float length = 0;
  for (size_t i = 0; i <= edges; ++i) {
    if (i > 0) length += glm::distance(line[i - 1], line[i]);
    // At the ends a closed line looks round to its other end, so its seam is shaded like any other
    // bend. An open line compares its end edge with itself and lists the point once.
    const Vec2 before = normalOf(i > 0 ? i - 1 : closed ? edges - 1 : 0);
    const Vec2 after = normalOf(i < edges ? i : closed ? 0 : edges - 1);
    if (glm::dot(before, after) > kSmoothBend) {
      points.push_back({line[i], glm::normalize(before + after), length});
      continue;
    }
    // Both copies share a position, so the grid strip between them has no area and the crease
    // stays crisp. The ends get one copy each: a closed square gives 1 + 3 * 2 + 1 = 8 points.
    if (i > 0) points.push_back({line[i], before, length});
    if (i < edges) points.push_back({line[i], after, length});
  }
  for (OutlinePoint& point : points) point.along /= length;
  return points;
}

/// Cuts an anticlockwise polygon into triangles by clipping its ears.
std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<Vec2>& polygon) {
  // The corners not yet cut off, as indices into `polygon`, so the triangles refer to the caller's
  // points.
  std::vector<uint32_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<uint32_t, 3>> triangles;
  // `misses` counts the corners passed since the last cut. A full round without an ear ends the
  // loop, so an outline that crosses itself may yield too few triangles but cannot hang.
  for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i %= left.size()) {
    const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
    const auto blocks = [&](uint32_t index) {
      const Vec2 p = polygon[index];
      // Compared by position and not by index, so a point that repeats one of the ear's corners
      // does not block it. Points on the ear's border do.
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    const float bend = Cross(b - a, c - b);
    // A straight corner goes at once, as its triangle covers nothing. A positive bend is a convex
    // corner, which is an ear when no other corner lies in it.
    if (bend == 0 || (bend > 0 && std::ranges::none_of(left, blocks))) {
      triangles.push_back(ear);
      left.erase(left.begin() + static_cast<ptrdiff_t>(i));
      misses = 0;
    } else {
      ++i;
      ++misses;
    }
  }
  return triangles;
}

/// `within` is the vertex's place in its part's bounds, 0 to 1.
Vec2 Map(const Vertex& vertex, Vec3 within, MeshPart::Mapping mapping) {
  constexpr float kUnderside = -0.5f;
  if (mapping == MeshPart::Mapping::Own) return vertex.uv;
  // Looks down on the part, with the picture's top at the far z. The underside is mirrored in x,
  // so that the picture reads the right way round from below.
  return {vertex.normal.y < kUnderside ? 1 - within.x : within.x, 1 - within.z};
}

/// Keeps each vertex once, with the triangles as they were. The rows of a round shape at its axis and its seam, and
/// the faces of parts that meet, repeat vertices, and a software renderer shades every vertex that the indices name
/// for every object that it draws: a coin keeps 114 of its 153. Vertices are alike only bit for bit, so the mesh
/// draws exactly as before.
Mesh Weld(const MeshData& data) {
  using Bits = std::array<uint32_t, sizeof(Vertex) / sizeof(uint32_t)>;
  // Fails if the vertex stops being a whole number of 32-bit words. The bits are compared, so 0
  // and -0 count as different.
  static_assert(sizeof(Bits) == sizeof(Vertex));
  struct Hash {
    size_t operator()(const Bits& bits) const {
      size_t hash = 0;
      for (const uint32_t word : bits) hash = hash * 0x9e3779b97f4a7c15u + word;
      return hash;
    }
  };
  auto mesh = std::make_shared<MeshData>();
  std::unordered_map<Bits, uint32_t, Hash> kept;
  std::vector<uint32_t> keptAs(data.vertices.size());
  for (size_t i = 0; i < data.vertices.size(); ++i) {
    // The size before the insertion is the index that a new vertex is about to get.
    const auto [found, isNew] =
        kept.try_emplace(std::bit_cast<Bits>(data.vertices[i]), static_cast<uint32_t>(mesh->vertices.size()));
    if (isNew) mesh->vertices.push_back(data.vertices[i]);
    keptAs[i] = found->second;
  }
  mesh->indices.reserve(data.indices.size());
  for (const uint32_t index : data.indices) mesh->indices.push_back(keptAs[index]);
  return mesh;
}

}  // namespace

Mesh MeshBuilder::Build() const { return Weld(mData); }

Mesh MeshBuilder::BuildCaster() const {
  MeshData shape = mData;
  // With normal, picture place and colour levelled, vertices weld by position alone: a box keeps 8
  // of its 24.
  for (Vertex& vertex : shape.vertices) vertex = {.position = vertex.position, .normal = {0, 1, 0}, .uv = {0, 0}};
  return Weld(shape);
}

MeshBuilder& MeshBuilder::Quad(Vec2 size, const MeshPart& part) { return Add(BoxFaces({&kFront, 1}, {size, 0}), part); }

MeshBuilder& MeshBuilder::Floor(Vec2 size, const MeshPart& part) {
  return Add(BoxFaces({&kTop, 1}, {size.x, 0, size.y}), part);
}

MeshBuilder& MeshBuilder::Box(Vec3 size, const MeshPart& part) { return Add(BoxFaces(kBoxFaces, size), part); }

MeshBuilder& MeshBuilder::BevelledBox(Vec3 size, float bevel, const MeshPart& part) {
  // A larger bevel would turn the core inside out. A 2 by 1 by 1 box asked for 0.8 gets 0.5, and
  // its core shrinks to a line.
  bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 core = size / 2.0f - bevel;
  MeshData mesh;
  for (const Face& face : kBoxFaces) {
    // The middle cell is the flat face; the cells around it reach halfway round each edge.
    constexpr std::array<float, 4> kSide{-1, -1, 1, 1};
    constexpr std::array<float, 4> kLean{-1, 0, 0, 1};
    AddGrid(mesh, 4, 4, [&](int column, int row) {
      // The outer rows and columns lean as far towards the next face as that one leans back, so
      // both meet with the same normal and no crease shows.
      const Vec3 normal = glm::normalize(face.Normal() + face.right * kLean[column] + face.up * kLean[row]);
      // Each point sits `bevel` away from a corner of the core, along its normal, which rounds
      // edges and corners alike.
      const Vec3 position = (face.Normal() + face.right * kSide[column] + face.up * kSide[row]) * core + normal * bevel;
      return Vertex{position, normal,
                    Vec2(glm::dot(position / size, face.right), -glm::dot(position / size, face.up)) + 0.5f};
    });
  }
  return Add(mesh, part);
}

// The profile gives the distance from the axis as x and the height as y. It has to run with its
// outside on the right, so upwards along an outer wall.
MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, const MeshPart& part, int sides) {
  const std::vector<OutlinePoint> points = Outline(profile);
  const bool flat = sides <= kMostFlatSides;
  // The seam lies at the back, so the middle of a wrapped picture faces the player.
  const auto outwards = [sides](float side) {
    // The remainder brings the last column back to angle 0 exactly, so the seam closes without a
    // crack.
    const float angle = 2 * kPi * std::fmod(side / static_cast<float>(sides), 1.0f);
    return Vec3(-std::sin(angle), 0, std::cos(angle));
  };
  MeshData mesh;
  // Flat sides need their own pair of columns: columns 0 to 3 stand at corners 0, 1, 1, 2 and face
  // 0.5, 0.5, 1.5, 1.5. Smooth ones share columns, plus one more to end the picture at the seam.
  AddGrid(mesh, flat ? 2 * sides : sides + 1, static_cast<int>(points.size()), [&](int column, int row) {
    const OutlinePoint& point = points[row];
    const auto side = static_cast<float>(flat ? (column + 1) / 2 : column);
    const float facing = flat ? std::floor(static_cast<float>(column) / 2) + 0.5f : side;
    return Vertex{outwards(side) * point.position.x + Vec3(0, point.position.y, 0),
                  outwards(facing) * point.normal.x + Vec3(0, point.normal.y, 0),
                  {side / static_cast<float>(sides), 1 - point.along}};
  });
  return Add(mesh, part);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, const MeshPart& part, int sides) {
  // Starts and ends on the axis, which closes both caps. The right angles at the rims are sharp
  // bends, so the 4 points become 6 rows.
  return Lathe({{0, -height / 2}, {radius, -height / 2}, {radius, height / 2}, {0, height / 2}}, part, sides);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, const MeshPart& part, int sides) {
  return Lathe({{0, -height / 2}, {radius, -height / 2}, {0, height / 2}}, part, sides);
}

MeshBuilder& MeshBuilder::Sphere(float radius, const MeshPart& part, int sides) {
  // Five rings bend the profile by 36 degrees each, within what Outline still smooths; four would
  // show as facets.
  const int rings = std::max(sides / 2, 5);
  std::vector<Vec2> profile{{0, -radius}};
  for (int ring = 1; ring < rings; ++ring) {
    const float angle = kPi * static_cast<float>(ring) / static_cast<float>(rings);
    profile.push_back(radius * Vec2(std::sin(angle), -std::cos(angle)));
  }
  // Set exactly, since the sine of a rounded pi is not quite 0 and would leave a tiny hole at the
  // pole.
  profile.emplace_back(0, radius);
  return Lathe(profile, part, sides);
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, const MeshPart& part, int sides) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= kTubeSides; ++i) {
    // The remainder makes the last point the same as the first, by which Outline knows that the
    // tube is closed.
    const float angle = 2 * kPi * static_cast<float>(i % kTubeSides) / kTubeSides;
    profile.emplace_back(radius - tubeRadius * std::cos(angle), -tubeRadius * std::sin(angle));
  }
  return Lathe(profile, part, sides);
}

MeshBuilder& MeshBuilder::Extrude(std::vector<Vec2> polygon, float depth, const MeshPart& part) {
  if (polygon.size() < 3) return *this;
  float area = 0;
  Rect bounds{polygon[0], polygon[0]};
  for (size_t i = 0; i < polygon.size(); ++i) {
    area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    bounds = {glm::min(bounds.min, polygon[i]), glm::max(bounds.max, polygon[i])};
  }
  // Triangulate and Outline both expect an anticlockwise polygon; the sum above, twice the signed
  // area, is negative for a clockwise one.
  if (area < 0) std::ranges::reverse(polygon);
  const auto uvOf = [&](Vec2 point) { return Vec2(point.x - bounds.min.x, bounds.max.y - point.y) / bounds.Size(); };

  MeshData mesh;
  const auto triangles = Triangulate(polygon);
  for (const float side : {-1.0f, 1.0f}) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2 point : polygon) mesh.vertices.push_back({{point, side * depth / 2}, {0, 0, side}, uvOf(point)});
    // Both faces use the same triangles, shifted to their own vertices; AddTriangle winds each by
    // its normal.
    for (const auto& [a, b, c] : triangles) AddTriangle(mesh, first + a, first + b, first + c);
  }
  // Closes the ring for Outline, and has to come after Triangulate, which takes each corner once.
  polygon.push_back(polygon.front());
  const std::vector<OutlinePoint> rim = Outline(polygon);
  AddGrid(mesh, 2, static_cast<int>(rim.size()), [&](int column, int row) {
    const OutlinePoint& point = rim[row];
    return Vertex{{point.position, column == 0 ? -depth / 2 : depth / 2}, {point.normal, 0}, uvOf(point.position)};
  });
  return Add(mesh, part);
}

MeshBuilder& MeshBuilder::Add(const MeshData& shape, const MeshPart& part) {
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (const Vertex& vertex : shape.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // Flat shapes have no extent along one axis; the tiny minimum makes `within` 0 there instead of
  // dividing by zero.
  const Vec3 extent = glm::max(high - low, std::numeric_limits<float>::epsilon());
  const Quat rotation = FromEuler(part.turn);
  const auto first = static_cast<uint32_t>(mData.vertices.size());
  for (const Vertex& vertex : shape.vertices) {
    const Vec3 within = (vertex.position - low) / extent;
    // The order is scale, turn, move. Normals are divided by the scale to stay upright on
    // stretched surfaces, so no component of it may be 0. The picture mapping and the foot colour
    // go by the part's own axes, before its turn.
    mData.vertices.push_back({part.at + rotation * (vertex.position * part.scale),
                              rotation * glm::normalize(vertex.normal / part.scale),
                              part.uv.min + Map(vertex, within, part.mapping) * part.uv.Size(),
                              vertex.color * Color::Mix(part.footColor.value_or(part.color), part.color, within.y)});
  }
  // Marks where this part's triangles begin. Reversing all indices from there flips each triangle,
  // and leaves earlier parts alone.
  const auto firstIndex = static_cast<ptrdiff_t>(mData.indices.size());
  for (const uint32_t index : shape.indices) mData.indices.push_back(first + index);
  // A mirror image is wound the other way.
  if (part.scale.x * part.scale.y * part.scale.z < 0)
    std::reverse(mData.indices.begin() + firstIndex, mData.indices.end());
  return *this;
}

}  // namespace pellora
