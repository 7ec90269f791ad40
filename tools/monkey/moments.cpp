#include "monkey/moments.h"

#include <algorithm>

#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "foundation/arrival.h"
#include "slots/pending_prizes.h"
#include "slots/upgrade_award_dialog.h"

namespace pellora::monkey {

std::string_view WorstMoment() {
  if (!TableIsUp()) return "loading page";
  const InFlight flying = Arrival::Total();
  if (flying.chips > 0 || flying.cents > 0) return "flight";
  using Kind = PendingPrizes::Kind;
  const auto& prizes = PendingPrizes::Entries();
  const auto pending = [&](Kind kind) { return std::ranges::count(prizes, kind, &PendingPrizes::Entry::kind) > 0; };
  if (pending(Kind::LongPush)) return "long push";
  if (pending(Kind::Tower)) return "tower";
  if (pending(Kind::Jackpot) || pending(Kind::BigWin)) return "celebration";
  if (pending(Kind::Spin)) return "spin";
  for (Node* top : Scene::TopLevel()) {
    for (const UpgradeAwardDialog* summary : top->GetInChildren<UpgradeAwardDialog>()) {
      if (summary->node().ActiveInHierarchy()) return "fever summary";
    }
  }
  return {};
}

}  // namespace pellora::monkey
