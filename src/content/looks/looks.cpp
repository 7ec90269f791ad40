#include "content/looks/looks.h"

#include <fmt/format.h>

#include <map>

#include "content/board/table_layout.h"
#include "content/looks/cabinet.h"
#include "content/looks/machine_pictures.h"
#include "content/looks/piece_sprites.h"
#include "engine/core/resources.h"

namespace pellora::looks {
namespace {

namespace table = content::table;

/// A disc with a raised rim, and the same less its underside. Hundreds are drawn at once, so the underside makes do
/// with the painted one.
std::pair<Mesh, Mesh> Disc(const table::PieceSize& shape) {
  const float radius = shape.Radius(), top = shape.Thickness() / 2;
  const float field = top - 0.06f * radius;
  const std::vector<Vec2> rim{
      {radius, -top}, {radius, field}, {0.9f * radius, top}, {0.8f * radius, field}, {0, field}};
  std::vector<Vec2> profile{{0, -top}};
  profile.insert(profile.end(), rim.begin(), rim.end());
  const int sides = &shape == &table::kCoin ? 16 : 28;
  const MeshPart part{.mapping = MeshPart::Mapping::FromAbove};
  return {MeshBuilder().Lathe(profile, part, sides).Build(), MeshBuilder().Lathe(rim, part, sides).Build()};
}

/// A wad of three notes, not quite squared up.
Mesh Wad(const table::PieceSize& shape) {
  const Vec3 note = shape.size * Vec3(1, 0.3f, 1);
  MeshBuilder wad;
  for (const float layer : {-1.0f, 0.0f, 1.0f}) {
    wad.Box(note, {.at = {0, layer * (shape.size.y - note.y) / 2, 0},
                   .turn = {0, layer == 0 ? 4 : layer - 1, 0},
                   .footColor = Color::Hex(0xc0c8b8),
                   .mapping = MeshPart::Mapping::FromAbove});
  }
  return wad.Build();
}

/// A plain drum in the disc's place, which throws the same shadow, and the same less its underside.
std::pair<Mesh, Mesh> Drum(const table::PieceSize& shape) {
  constexpr int kSides = 12;
  const float radius = shape.Radius(), top = shape.Thickness() / 2;
  const std::vector<Vec2> side{{radius, -top}, {radius, top}, {0, top}};
  std::vector<Vec2> profile{{0, -top}};
  profile.insert(profile.end(), side.begin(), side.end());
  return {MeshBuilder().Lathe(profile, {}, kSides).BuildCaster(), MeshBuilder().Lathe(side, {}, kSides).BuildCaster()};
}

/// Pieces of one size share their meshes, and so their draw call.
struct PieceMeshes {
  Mesh mesh;
  /// Empty where the mesh is plain enough to cast its own shadow.
  Mesh caster;
  /// Empty where the mesh has no flat underside.
  Mesh topside;
  Mesh casterTopside;
};

const PieceMeshes& MeshesOf(const table::PieceSize& shape) {
  static RunLocal<std::map<const table::PieceSize*, PieceMeshes>> sMeshes;
  PieceMeshes& meshes = (*sMeshes)[&shape];
  if (meshes.mesh) return meshes;
  if (!shape.round) return meshes = {Wad(shape)};
  const auto [disc, topside] = Disc(shape);
  const auto [drum, drumTopside] = Drum(shape);
  return meshes = {disc, drum, topside, drumTopside};
}

Material MaterialOf(std::string_view id) {
  const table::PieceSize& shape = table::SizeOf(id);
  if (&shape == &table::kCoin) return CoinMaterial(id, false);
  if (&shape == &table::kNote) return {.picture = PieceTexture(id), .gloss = 0.15f, .glow = 0.25f};
  if (&shape == &table::kFruit) return {.picture = PieceTexture(id), .gloss = 0.6f, .glow = 0.3f};
  return {.picture = PieceTexture(id), .metallic = 0.6f, .gloss = 0.85f, .glow = 0.3f, .emboss = 0.4f};
}

}  // namespace

Material CoinMaterial(std::string_view id, bool bought) {
  if (bought) return {.picture = PieceTexture(id, CoinSkin::LasVegas), .gloss = 0.55f, .glow = 0.1f};
  return {.picture = PieceTexture(id), .metallic = 0.8f, .gloss = 0.8f, .glow = 0.12f, .emboss = 0.4f};
}

void DressPiece(Node& piece, std::string_view id) {
  const PieceMeshes& meshes = MeshesOf(table::SizeOf(id));
  auto& renderer = piece.Add<MeshRenderer>(meshes.mesh, MaterialOf(id));
  renderer.caster = meshes.caster;
  renderer.topside = meshes.topside;
  renderer.casterTopside = meshes.casterTopside;
}

void DressMachine(Node& root, Node& pusher, Node& leftWall, Node& rightWall, int sceneIndex) {
  const Theme theme = ThemeOf(sceneIndex);
  AddCabinet(root, theme);
  AddPusher(pusher, theme);
  AddSkillWall(leftWall, -1, theme);
  AddSkillWall(rightWall, 1, theme);
}

void RegisterStages() {
  for (int machine = 1; machine <= kMachineCount; ++machine) {
    Resources<SpriteData>::Register(fmt::format("Sprites/Background/stage{:02}", machine),
                                    [machine] { return StageSprite(ThemeOf(machine)); });
  }
}

}  // namespace pellora::looks
