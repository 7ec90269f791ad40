#include "content/looks/cabinet.h"

#include <algorithm>

#include "content/board/table_layout.h"
#include "content/kit/style.h"
#include "content/looks/machine_pictures.h"
#include "engine/core/time.h"

namespace pellora::looks {
namespace {

namespace table = content::table;

/// The meshes are built around the middle of the bed's front edge.
const Vec3 kOrigin{table::kCentreX, table::kTop, table::kFront};
constexpr float kHalfWidth = table::kWidth / 2;
/// How far back the pusher ever uncovers the bed.
constexpr float kBedDepth = 8.62f;
constexpr float kTileSize = table::kWidth / 5;
/// The chute's floor, below the level at which pieces are won.
constexpr float kPitFloor = table::kWinningLevel - table::kTop - 0.5f;
/// Where the deck in front of the chute begins. It hides the end of a piece's fall.
constexpr float kDeckEdge = -1.2f;
/// The camera of a 9:16 screen, which the backdrop is fitted to, and its focal length in canvas units.
const Vec3 kEye{0, 10.11f, -3.32f};
/// The camera of every screen stands within this distance of it along each axis: a taller one stands 0.6 higher.
constexpr float kEyeReach = 1;
constexpr float kFocalLength = 1086.5f;
/// From the camera; all of the backdrop that lies higher than the bed is then behind the back wall.
constexpr float kBackdropDistance = 16.5f;
/// Degrees that props lean back: the camera looks so steeply down that it would see little but their tops.
constexpr float kPropLean = 27;

const Vec3 kAlongX{0, 0, 90};
const Vec3 kAlongZ{90, 0, 0};
const Vec3 kLying{90, 0, 0};

const Material kPaint{.gloss = 0.65f, .glow = 0.12f};
const Material kMetal{.metallic = 0.8f, .gloss = 0.85f, .glow = 0.12f};
const Material kLight{.glow = 1};

/// Pulses the halos of every other lamp, so that the lamps seem to run.
class LampPulse final : public Component {
 public:
  LampPulse(MeshRenderer& halos, float phase) : mHalos(&halos), mPhase(phase) {}

 private:
  /// Radians a second.
  static constexpr float kSpeed = 4.5f;

  void Update() override {
    mPhase = std::fmod(mPhase + kSpeed * Time::Delta(), 2 * kPi);
    mHalos->material.color.a = 0.6f + 0.4f * std::sin(mPhase);
  }

  Ref<MeshRenderer> mHalos;
  float mPhase;
};

/// Lets a wall of the skill appear as it rises, so that the side gap looks open while the wall is down.
class WallFade final : public Component {
 public:
  explicit WallFade(MeshRenderer& glass) : mGlass(&glass) { glass.material.color.a = 0; }

 private:
  void LateUpdate() override {
    const float rise = node().Position().y - kOrigin.y;
    mGlass->material.color.a = std::clamp(2 * rise / table::kWallRise, 0.0f, 1.0f);
  }

  Ref<MeshRenderer> mGlass;
};

table::Box Local(const table::Box& box) { return {box.min - kOrigin, box.max - kOrigin}; }

Color Dimmed(Color color, float brightness) { return Color::Mix(kBlack, color, brightness); }

MeshRenderer& Show(Node& parent, std::string name, Mesh mesh, Material material, bool shadow = false) {
  Node& node = parent.AddChild(std::move(name));
  node.SetLocalPosition(parent.ToLocal(kOrigin));
  node.SetLocalScale(1.0f / parent.WorldScale());
  auto& renderer = node.Add<MeshRenderer>(std::move(mesh), std::move(material));
  renderer.castsShadow = shadow;
  return renderer;
}

MeshRenderer& Show(Node& parent, std::string name, const MeshBuilder& mesh, Material material, bool shadow = false) {
  return Show(parent, std::move(name), mesh.Build(), std::move(material), shadow);
}

/// The mesh less the triangles that face away from the camera wherever it stands, which would be culled as back faces
/// anyway: the undersides of lamps and tubes, and the sides that face the wall. Only for a mesh that stands still at
/// the origin; it keeps every vertex, and so its bounds.
Mesh FacingTheEye(const MeshBuilder& builder) {
  const Mesh built = builder.Build();
  MeshData mesh{.vertices = built->vertices};
  for (size_t i = 0; i < built->indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return built->vertices[built->indices[i + n]].position; };
    const Vec3 outwards = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    const float reach = kEyeReach * (std::abs(outwards.x) + std::abs(outwards.y) + std::abs(outwards.z));
    if (glm::dot(outwards, kEye - corner(0)) + reach < 0) continue;
    mesh.indices.insert(mesh.indices.end(), built->indices.begin() + static_cast<ptrdiff_t>(i),
                        built->indices.begin() + static_cast<ptrdiff_t>(i + 3));
  }
  return std::make_shared<const MeshData>(std::move(mesh));
}

Material Tiles(const Theme& theme) { return {.picture = TileSprite(theme), .gloss = 0.5f, .glow = 0.25f}; }

/// An upright sheet of tiles; those of the last column and the top row are cut to fit.
void AddTiles(MeshBuilder& mesh, Vec2 size, const MeshPart& part) {
  MeshBuilder sheet;
  const glm::ivec2 count = glm::ceil(size / kTileSize - 0.001f);
  for (int i = 0; i < count.x * count.y; ++i) {
    const Vec2 corner = Vec2(i % count.x, i / count.x) * kTileSize;
    const Vec2 tile = glm::min(size - corner, kTileSize);
    sheet.Quad(
        tile, {.at = {corner + (tile - size) / 2.0f, 0}, .uv = {{0, 1 - tile.y / kTileSize}, {tile.x / kTileSize, 1}}});
  }
  mesh.Add(*sheet.Build(), part);
}

/// Faces the camera. It leaves out what the table hides, which saves filling those pixels twice.
MeshBuilder Backdrop() {
  const Vec3 turn{table::kCameraPitch, 0, 0};
  const Vec2 screenCentre{360, 640};
  const float scale = kBackdropDistance / kFocalLength;
  MeshBuilder mesh;
  for (const Rect& area : {Rect{kBackdropArea.min, {720, 300}}, Rect{{0, 300}, {150, kBackdropArea.max.y}},
                           Rect{{570, 300}, kBackdropArea.max}}) {
    const Vec2 offset = (area.Centre() - screenCentre) * Vec2(scale, -scale);
    mesh.Quad(area.Size() * scale, {.at = kEye + FromEuler(turn) * Vec3(offset, kBackdropDistance),
                                    .turn = turn,
                                    .uv = {(area.min - kBackdropArea.min) / kBackdropArea.Size(),
                                           (area.max - kBackdropArea.min) / kBackdropArea.Size()}});
  }
  return mesh;
}

/// Gathers the cabinet's shapes by material.
class Cabinet {
 public:
  explicit Cabinet(const Theme& theme) : mTheme(theme), mBody(Color::Hex(theme.body)), mTrim(Color::Hex(theme.trim)) {
    AddBackWall();
    for (const int side : {-1, 1}) {
      AddRail(side);
      AddProps(side);
    }
    AddFront();
    AddDeck();
  }

  void ShowBelow(Node& machine) const {
    Show(machine, "Tiles", mTiles, Tiles(mTheme));
    // The sun sees the sides that the camera never does.
    Show(machine, "Paint", FacingTheEye(mModel.paint), kPaint, true).caster = mModel.paint.Build();
    Show(machine, "Metal", FacingTheEye(mModel.metal), kMetal);
    Show(machine, "Lights", FacingTheEye(mModel.light), kLight);
    const Material halo{.picture = kit::GlowSprite(), .glow = 1, .blend = Material::Blend::Additive};
    for (size_t i = 0; i < mHalos.size(); ++i) {
      MeshRenderer& halos = Show(machine, "Halos", mHalos[i], halo);
      halos.node().Add<LampPulse>(halos, kPi * static_cast<float>(i));
    }
  }

 private:
  void AddLamp(Vec3 at, float radius) {
    const Color color = Color::Hex(mTheme.lamp);
    mModel.metal.Cylinder(radius * 1.45f, radius * 0.6f, {.at = at, .color = mTrim}, 10);
    mModel.light.Sphere(radius, {.at = at + Vec3(0, radius / 2, 0), .footColor = color * color}, 9);
    mHalos[mLampCount++ % mHalos.size()].Quad(
        Vec2(radius * 7),
        {.at = at + glm::normalize(kEye - at) * radius * 4.0f, .turn = {table::kCameraPitch, 0, 0}, .color = color});
  }

  void AddLamps(Vec3 from, Vec3 to, int count, float radius) {
    for (int i = 0; i < count; ++i) {
      AddLamp(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(count - 1)), radius);
    }
  }

  void AddTube(float radius, float length, Vec3 at, Vec3 turn) {
    mModel.metal.Cylinder(radius, length, {.at = at, .turn = turn, .color = mTrim}, 10);
  }

  void AddBackWall() {
    const table::Box wall = Local(table::kBackWall);
    const Vec3 size = wall.Size() + Vec3(1, 0, 0);
    mModel.paint.BevelledBox(size, 0.06f, {.at = wall.Centre(), .color = mBody, .footColor = Dimmed(mBody, 0.45f)});
    AddTube(0.08f, size.x, {0, wall.max.y, wall.min.z}, kAlongX);
    AddTube(0.06f, size.x, {0, wall.max.y, wall.max.z}, kAlongX);
    AddTube(0.07f, table::kWidth, {0, wall.min.y + 0.06f, wall.min.z}, kAlongX);
    const Vec3 lamp{kHalfWidth - 0.3f, wall.Centre().y, wall.min.z - 0.03f};
    AddLamps(lamp * Vec3(-1, 1, 1), lamp, 12, 0.11f);
  }

  void AddRail(int side) {
    const table::Box rail = Local(table::Rail(side));
    const Vec3 size = rail.Size();
    const Vec3 top{rail.Centre().x, rail.max.y, rail.Centre().z};
    const Vec3 inwards{static_cast<float>(-side) * size.x / 2, 0, 0};
    mModel.paint.BevelledBox(size, 0.05f, {.at = rail.Centre(), .color = mBody, .footColor = Dimmed(mBody, 0.2f)});
    AddTiles(mTiles, {size.z, top.y},
             {.at = top * Vec3(1, 0.5f, 1) + inwards * 1.03f,
              .turn = {0, static_cast<float>(side) * 90, 0},
              .footColor = Dimmed(kWhite, 0.55f)});
    AddTube(0.06f, size.z, top + inwards, kAlongZ);
    AddTube(0.06f, size.z, top - inwards, kAlongZ);
    AddTube(0.07f, size.y, {top.x + inwards.x, rail.Centre().y, rail.min.z}, {});
    AddTube(0.07f, size.x, {top.x, top.y, rail.min.z}, kAlongX);
    const Vec3 lamp = top + inwards * 0.9f + Vec3(0, 0.04f, 0);
    AddLamps({lamp.x, lamp.y, rail.min.z}, {lamp.x, lamp.y, rail.max.z - 1}, 12, 0.075f);
  }

  void AddProps(int side) {
    const auto place = [&](Prop prop, Vec3 at, float size) {
      const Vec3 mirror{static_cast<float>(-side), 1, 1};
      at.x *= static_cast<float>(side);
      mModel.Add(prop(), {.at = at, .turn = {kPropLean, 0, 0}, .scale = mirror * size});
      mModel.metal.Cylinder(0.36f * size, 0.1f, {.at = at - Vec3(0, 0.04f, 0), .color = mTrim}, 12);
    };
    const auto& own = side < 0 ? mTheme.left : mTheme.right;
    const auto& opposite = side < 0 ? mTheme.right : mTheme.left;
    const table::Box wall = Local(table::kBackWall);
    const float top = Local(table::Rail(side)).max.y + 0.06f;
    place(mTheme.pillar, {2.88f, wall.max.y, wall.Centre().z}, 1);
    place(opposite[0], {3.55f, top, 8.1f}, 1.05f);
    place(own[0], {3.66f, top, 6.0f}, 1.1f);
    place(own[1], {3.52f, top, 4.45f}, 0.85f);
    place(own[2], {3.42f, top, 3.25f}, 0.62f);
  }

  /// The edge that pieces are won over, and the chute below it.
  void AddFront() {
    const Color glow = Color::Hex(mTheme.glow);
    mModel.metal.BevelledBox({table::kWidth + 0.04f, 0.24f, 0.22f}, 0.07f, {.at = {0, -0.11f, 0.07f}, .color = mTrim});
    for (const float side : {-1.0f, 1.0f}) {
      const float gap = table::kRailEnd - table::kFront;
      mModel.metal.BevelledBox({0.12f, 0.24f, gap}, 0.04f,
                               {.at = {side * (kHalfWidth - 0.05f), -0.11f, gap / 2}, .color = mTrim});
      mModel.light.Floor({2.5f, 7}, {.at = {side * 4.6f, kPitFloor - 0.01f, 3}, .color = Dimmed(mBody, 0.12f)});
    }
    AddTiles(mTiles, {table::kWidth, -kPitFloor},
             {.at = {0, kPitFloor / 2, 0.02f}, .color = Dimmed(kWhite, 0.8f), .footColor = Dimmed(glow, 0.45f)});
    mModel.light.Box({table::kWidth, 0.2f, 0.06f}, {.at = {0, -0.42f, -0.02f}, .color = glow});
    mModel.light.Quad({10, 1.2f},
                      {.at = {0, kPitFloor, -0.55f}, .turn = kLying, .color = Dimmed(mBody, 0.15f), .footColor = glow});
  }

  void AddDeck() {
    const Vec2 size{6 * kTileSize, kTileSize};
    AddTiles(mTiles, size,
             {.at = {0, -0.02f, kDeckEdge - 0.2f - size.y / 2}, .turn = kLying, .footColor = Dimmed(kWhite, 0.6f)});
    mModel.paint.BevelledBox({size.x, 0.2f, 0.3f}, 0.04f, {.at = {0, -0.06f, kDeckEdge - 0.15f}, .color = mBody});
    AddTube(0.05f, size.x, {0, 0.02f, kDeckEdge}, kAlongX);
    AddTube(0.035f, size.x, {0, 0.02f, kDeckEdge - 0.3f}, kAlongX);
    AddLamps({-3, 0.05f, kDeckEdge - 0.16f}, {3, 0.05f, kDeckEdge - 0.16f}, 15, 0.06f);
  }

  const Theme& mTheme;
  Color mBody;
  Color mTrim;
  Model mModel;
  MeshBuilder mTiles;
  std::array<MeshBuilder, 2> mHalos;
  size_t mLampCount = 0;
};

}  // namespace

void AddCabinet(Node& machine, const Theme& theme) {
  Node& sun = machine.AddChild("Light");
  sun.SetLocalPosition(machine.ToLocal(kOrigin + Vec3(0, 0, kBedDepth / 2)));
  auto& lighting = sun.Add<Lighting>();
  lighting.sun = Color::Hex(theme.sun);
  lighting.sky = Color::Hex(theme.sky);
  lighting.ground = Color::Hex(theme.ground);

  Show(machine, "Bed", MeshBuilder().Floor({table::kWidth, kBedDepth}, {.at = {0, 0, kBedDepth / 2}}),
       {.picture = TableSprite(theme), .gloss = 0.4f, .glow = 0.15f});
  Cabinet(theme).ShowBelow(machine);
  Show(machine, "Backdrop", Backdrop(), {.picture = BackdropSprite(theme), .glow = 1});
}

void AddPusher(Node& pusher, const Theme& theme) {
  /// As much of it as a long push brings out from under the back wall.
  constexpr float kLength = 7 * kTileSize;
  const float face = table::kPusherRest.z - table::kPusherSize.z / 2 - kOrigin.z;
  const float height = table::kPusherSize.y;
  const Color body = Color::Hex(theme.body), trim = Color::Hex(theme.trim);

  MeshBuilder top;
  AddTiles(top, {table::kWidth, kLength}, {.at = {0, height, face + 0.1f + kLength / 2}, .turn = kLying});
  Show(pusher, "Shelf", top, Tiles(theme), true);

  MeshBuilder front;
  front
      .Quad({table::kWidth, height},
            {.at = {0, height / 2, face + 0.02f}, .color = body, .footColor = Dimmed(body, 0.6f)})
      .BevelledBox({table::kWidth, 0.14f, 0.2f}, 0.06f, {.at = {0, height - 0.06f, face + 0.09f}, .color = trim})
      .BevelledBox({table::kWidth, 0.1f, 0.1f}, 0.04f, {.at = {0, 0.05f, face + 0.04f}, .color = trim});
  for (int i = -4; i <= 4; ++i) {
    const Vec3 at{static_cast<float>(i) * 0.7f, height * 0.47f, face + 0.02f};
    front.Sphere(0.12f, {.at = at, .scale = {1.3f, 1, 0.4f}, .color = trim}, 10);
  }
  Show(pusher, "Face", front, {.metallic = 0.5f, .gloss = 0.85f, .glow = 0.35f});
}

void AddSkillWall(Node& wall, int side, const Theme& theme) {
  const Color glow = Color::Hex(theme.glow);
  const table::Box pane = Local(table::Wall(side));
  const Vec3 size = pane.Size();
  const Vec3 top{pane.Centre().x, pane.max.y, pane.Centre().z};
  MeshBuilder glass;
  glass.Box(size, {.at = pane.Centre(), .color = glow.WithAlpha(0.8f), .footColor = kWhite.WithAlpha(0.35f)})
      .BevelledBox({size.x + 0.04f, 0.1f, size.z}, 0.04f, {.at = top, .color = Color::Mix(glow, kWhite, 0.7f)});
  MeshRenderer& renderer = Show(wall, "Glass", glass, {.gloss = 1, .glow = 0.7f, .blend = Material::Blend::Alpha});
  renderer.node().Add<WallFade>(renderer);
}

}  // namespace pellora::looks
