#include "content/board/table_layout.h"
#include "content/kit/style.h"
#include "content/slots/slots.h"
#include "engine/gfx/mesh_builder.h"
#include "engine/physics/physics.h"
#include "slots/slot_collision.h"
#include "tables/strings_template.h"

namespace pellora::content {
namespace {

/// The middle of the track, at the height of the rim, and how far it reaches to either side.
const Vec3 kTrack{table::kCentreX, table::kTop - 0.72f, table::kFront - 0.5f};
constexpr float kReach = 2.1f;
constexpr float kRadius = 0.42f;

// An average spin drops about 22 pieces, so a pocket that caught more than 1 in 25 would feed itself for ever. The
// mouth is a point between two teeth of the rim: the closer they stand and the deeper it lies, the less it catches.
// At this depth it caught one won piece in 36 at a tap every 3.1 s and one in 45 at two taps a second, over eight
// twenty-minute games each; at 0.14 it caught one in 50 and one in 53.
constexpr float kToothSpread = 0.3f;
constexpr float kMouthDepth = 0.065f;

/// Steep enough that nothing can lie on it.
Shape Spike(Vec3 tip, float radius) {
  const float foot = tip.y - 3 * radius;
  return Shape::Hull({tip,
                      {tip.x - radius, foot, -radius},
                      {tip.x + radius, foot, -radius},
                      {tip.x - radius, foot, radius},
                      {tip.x + radius, foot, radius}});
}

Node& AddFace(Node& pocket, std::string name, const kit::Palette& palette) {
  const Sprite picture = sprite::Painted("pocket/" + name, {128, 128}, [palette](Painter& painter) {
    painter.Shade([palette](Vec2 point) {
      return Color::Mix(Color::Hex(palette.base), Color::Hex(palette.edge), glm::length(point - 64.0f) / 80);
    });
    painter.Text(StringsTemplate::Text("@10005"), {64, 64}, kit::Bold(40, kWhite, Color::Hex(palette.edge)));
  });
  const Mesh disc =
      MeshBuilder()
          .Cylinder(kRadius - 0.04f, 0.02f, {.at = {0, -0.1f, 0}, .mapping = MeshPart::Mapping::FromAbove})
          .Build();
  return pocket.AddChild(std::move(name)).Add<MeshRenderer>(disc, Material{.picture = picture, .glow = 1}).node();
}

}  // namespace

void BuildSlotPocket(Node& sceneRoot) {
  Node& node = sceneRoot.AddChild("SlotPocket");
  node.SetLocalPosition(kTrack);
  node.Add<Collider>(Spike({0, -kMouthDepth, 0}, 0.05f));
  for (const float side : {-1.0f, 1.0f})
    node.AddChild("Rim").Add<Collider>(Spike({side * kToothSpread, 0, 0}, 0.16f), 0.05f);

  const Mesh cup = MeshBuilder()
                       .Torus(kRadius, 0.075f, {.at = {0, -0.06f, 0}})
                       .Lathe({{0, -0.6f}, {0.25f, -0.52f}, {kRadius, -0.12f}, {0, -0.12f}})
                       .Cone(0.14f, 0.24f, {.at = {kRadius + 0.2f, -0.1f, 0}, .turn = {0, 0, -90}})
                       .Cone(0.14f, 0.24f, {.at = {-kRadius - 0.2f, -0.1f, 0}, .turn = {0, 0, 90}})
                       .Build();
  node.Add<MeshRenderer>(cup, Material{.color = kit::kGold, .metallic = 1, .gloss = 0.8f, .glow = 0.3f});

  auto& pocket = node.Add<SlotCollision>();
  pocket.leftPos = kTrack.x - kReach;
  pocket.rightPos = kTrack.x + kReach;
  pocket.PlaneA_ = AddFace(node, "PlaneA", kit::kRed);
  pocket.PlaneB_ = AddFace(node, "PlaneB", kit::kGreen);
  pocket.PlaneB_->SetActive(false);
}

}  // namespace pellora::content
