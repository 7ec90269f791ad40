/*
 * Tallies and reports a touching object as lost if it is a board piece, and recycles it whether it
 * is one or not.
 */
#include "board/ground_collision.h"

#include "board/board_tally.h"
#include "board/ms_base_object.h"
#include "board/obj_pool.h"
#include "board/pieces.h"
#include "foundation/number_text.h"
#include "sdk/third_party_helper.h"

namespace pellora {
namespace {

// A coin goes by its score, a note by its value and anything else by its item id.
std::string LossName(const MSBaseObject& piece) {
  if (const auto* coin = piece.node().Get<GetScore>()) return "coin_" + NumberText(coin->GetCanGeetScore());
  if (const auto* note = piece.node().Get<GetDollars>()) return "cash_" + note->ValueName();
  return piece.itemid;
}

}  // namespace

void GroundCollision::OnCollisionEnter(Node& other) {
  if (const auto* piece = other.Get<MSBaseObject>()) {
    ++BoardTally::Get().lost;
    // Named before Recycle takes the object off the board.
    ThirdPartyHelper::TrackEvent("lose_" + LossName(*piece));
  }
  ObjPool::Recycle(other);
}

}  // namespace pellora
