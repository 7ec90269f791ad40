#include "content/looks/looks.h"

#include "content/board/table_layout.h"
#include "engine/core/run_local.h"

namespace pellora::looks {
namespace {

namespace table = content::table;

/// An upright prism of unit height around a regular polygon of unit width.
Mesh Prism(int sides) {
  auto mesh = std::make_shared<MeshData>();
  const auto triangle = [&](Vec3 a, Vec3 b, Vec3 c) {
    for (Vec3 corner : {a, b, c}) {
      mesh->indices.push_back(mesh->vertices.size());
      mesh->vertices.push_back({corner, glm::normalize(glm::cross(b - a, c - a)), {}});
    }
  };
  const auto corner = [&](int i) {
    const float angle = (2 * i + 1) * kPi / sides;
    return Vec3(std::sin(angle), 0, std::cos(angle)) / (2 * std::cos(kPi / sides));
  };
  const Vec3 up{0, 0.5f, 0};
  for (int i = 0; i < sides; ++i) {
    const Vec3 a = corner(i), b = corner(i + 1);
    triangle(up, a + up, b + up);
    triangle(-up, b - up, a - up);
    triangle(a + up, a - up, b - up);
    triangle(a + up, b - up, b + up);
  }
  return mesh;
}

void AddSolid(Node& parent, bool round, Vec3 centre, Vec3 size, const Material& material) {
  static RunLocal<Mesh> disc(Prism(24)), box(Prism(4));
  Node& solid = parent.AddChild("Solid");
  solid.SetLocalPosition(centre);
  solid.SetLocalScale(size);
  solid.Add<MeshRenderer>(round ? *disc : *box, material);
}

void AddBox(Node& parent, const table::Box& box, uint32_t color) {
  AddSolid(parent, false, box.Centre(), box.Size(), {.color = Color::Hex(color)});
}

}  // namespace

Material CoinMaterial(std::string_view, bool bought) {
  return {.color = Color::Hex(bought ? 0xe04050 : 0xffc830), .metallic = 0.6f, .gloss = 0.7f};
}

void DressPiece(Node& piece, std::string_view id) {
  const table::PieceSize& shape = table::SizeOf(id);
  const Material other{.color = Color::Hex(shape.round ? 0x50a0ff : 0x50c060)};
  AddSolid(piece, shape.round, Vec3(0), shape.size, id.starts_with("chip") ? CoinMaterial(id, false) : other);
}

void DressMachine(Node& root, Node& pusher, Node& leftWall, Node& rightWall, int) {
  Node& light = root.AddChild("Light");
  light.SetLocalPosition(table::kBed.Centre());
  light.Add<Lighting>();
  AddBox(root, table::kBed, 0x8a2858);
  for (const table::Box& box : {table::kBackWall, table::Rail(-1), table::Rail(1)}) AddBox(root, box, 0xf080b0);
  AddSolid(pusher, false, Vec3(0), table::kPusherSize, {.color = Color::Hex(0xd8d0e8)});
  for (Node* wall : {&leftWall, &rightWall}) {
    AddSolid(*wall, false, Vec3(0), table::Wall(1).Size(), {.color = Color::Hex(0x70e0ff)});
  }
}

}  // namespace pellora::looks
