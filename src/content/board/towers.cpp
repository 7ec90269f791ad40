#include <vector>

#include "board/pieces.h"
#include "content/board/piece_templates.h"
#include "content/board/table_layout.h"
#include "engine/physics/physics.h"
#include "foundation/number_text.h"

namespace pellora::content {
namespace {

using table::kCoin;
using table::kNote;

/// Where the game leaves a tower's root, and where the tower then stands: clear of the pusher, on the bed that a long
/// push has swept. It rises 3.6 units, so none may be taller.
const Vec3 kRisenRoot{0, 0.1f, 1.5f};
const Vec3 kFoot{table::kCentreX, table::kTop, -83.1f};
/// Between neighbours, and between layers, so that no two pieces overlap when they turn solid.
constexpr float kSideGap = 0.02f;
constexpr float kLayerGap = 0.002f;
/// Stops all motion within one physics step.
constexpr float kHoldingDrag = 1000;

/// A piece's place, counted from the tower's foot.
struct Spot {
  Vec2 ground;
  int layer;
  float degrees = 0;
};
using Plan = std::vector<Spot>;

/// A hollow column; each layer is turned by `twist` degrees against the one below.
Plan Column(int perLayer, float radius, int layers, float twist) {
  Plan plan;
  for (int layer = 0; layer < layers; ++layer) {
    for (int i = 0; i < perLayer; ++i) {
      const float degrees = 360.0f * i / perLayer + twist * layer;
      plan.push_back({radius * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))), layer, degrees});
    }
  }
  return plan;
}

/// A stepped pyramid, one piece narrower and shallower with each step; with one row it is a gable.
Plan Steps(const table::PieceSize& piece, int columns, int rows, int layersPerStep) {
  const Vec2 pitch = Vec2(piece.size.x, piece.size.z) + kSideGap;
  Plan plan;
  for (int layer = 0; layer < columns * layersPerStep; ++layer) {
    const int step = layer / layersPerStep;
    const glm::ivec2 count{columns - step, std::max(rows - step, 1)};
    for (int i = 0; i < count.x * count.y; ++i) {
      plan.push_back({(Vec2(i % count.x, i / count.x) - Vec2(count - 1) / 2.0f) * pitch, layer});
    }
  }
  return plan;
}

/// Two of a tower, that far to the left and to the right.
Plan Twins(const Plan& one, float offset) {
  Plan plan;
  for (float x : {-offset, offset}) {
    for (const Spot& spot : one) plan.push_back({spot.ground + Vec2(x, 0), spot.layer, spot.degrees});
  }
  return plan;
}

/// The smallest value, with a band of the second in every fourth layer and a cap of the third.
int ValueNumber(int layer, int topLayer) { return layer == topLayer ? 3 : layer % 4 == 2 ? 2 : 1; }

void RegisterKind(const std::string& kind, const table::PieceSize& size, void (*build)(Node&, int),
                  const std::vector<Plan>& plans) {
  for (size_t i = 0; i < plans.size(); ++i) {
    RegisterItem(kind + NumberText(i + 1), [=, plan = plans[i]](Node& tower) {
      for (const Spot& spot : plan) {
        Node& piece = tower.AddChild({});
        build(piece, ValueNumber(spot.layer, plan.back().layer));
        const float height = (spot.layer + 0.5f) * (size.Thickness() + kLayerGap);
        piece.SetLocalPosition(kFoot - kRisenRoot + Vec3(spot.ground.x, height, spot.ground.y));
        piece.SetLocalRotation(FromEuler({0, spot.degrees, 0}));
        piece.Get<Rigidbody>()->SetDrag(kHoldingDrag);
        piece.Add<TowerChip>();
      }
    });
  }
}

}  // namespace

void RegisterTowers() {
  RegisterKind("coinTower", kCoin, BuildCoin,
               {Column(5, 0.7f, 15, 36), Column(3, 0.48f, 20, 60), Steps(kCoin, 4, 4, 2),
                Twins(Column(3, 0.48f, 13, 60), 1.2f), Steps(kCoin, 6, 1, 3)});
  RegisterKind("dollarTower", kNote, BuildNote,
               {Column(5, 1.1f, 12, 36), Column(4, 0.87f, 16, 12), Steps(kNote, 3, 3, 4),
                Twins(Column(2, 0.31f, 16, 90), 1.1f), Steps(kNote, 4, 2, 4)});
}

}  // namespace pellora::content
