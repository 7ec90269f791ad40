#include "board/safety_net.h"

#include "board/board_tally.h"
#include "board/level_option.h"
#include "board/obj_pool.h"
#include "engine/physics/physics.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"

namespace pellora {
namespace {

/// Seconds between two looks at the board.
constexpr float kSweepInterval = 1;

}  // namespace

void SafetyNet::Start() {
  Every(kSweepInterval, [this] { Sweep(); });
}

void SafetyNet::Sweep() {
  for (Node* piece : LevelOption::Pieces()) {
    // A tower's ghosts rise through the table on purpose.
    const auto* collider = piece->Get<Collider>();
    const Vec3 at = piece->Position();
    if (!collider || collider->IsTrigger() || allows(at)) continue;
    Logger::Warning(FormatInvariant("{0} escaped the table at ({1}, {2}, {3})", piece->Name(), at.x, at.y, at.z));
    ++BoardTally::Get().escaped;
    ObjPool::Recycle(*piece);
  }
}

}  // namespace pellora
