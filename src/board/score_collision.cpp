/*
 * Pays out a piece that touches the winning edge and takes it off the board. The collision handler
 * deactivates the piece, counts it, and sends it down one of three paths: special chip, fruit, or
 * plain coin and note. Only after the payout are the listeners and the subclass hook told, and
 * recycling the piece comes after both.
 */
#include "board/score_collision.h"

#include "board/board_tally.h"
#include "board/game_main.h"
#include "board/game_manager.h"
#include "board/ms_base_object.h"
#include "board/obj_pool.h"
#include "board/pieces.h"
#include "features/collection_data.h"
#include "foundation/common.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "sdk/kv_base.h"
#include "sdk/third_party_helper.h"
#include "slots/celebrations.h"
#include "slots/hot_mode.h"

namespace pellora {
namespace {

/// Milliseconds that the phone vibrates for a won piece.
constexpr int kVibration = 20;
/// A special piece pays from 6 up to but not including 15 steps of 100 chips.
constexpr int kMinBigWinSteps = 6;
// Exclusive, so a win lies between 6 * 100 = 600 and 14 * 100 = 1400 chips.
constexpr int kMaxBigWinSteps = 15;
constexpr int kBigWinStep = 100;

// The type is tested before the id, so a jackpot chip plays the jackpot whatever its id. An id
// other than "Gift" gets a random amount, which also becomes the end of the event's name, as in
// "_900".
void WinSpecial(Node& piece, const std::string& id, SpecialChipType type) {
  if (type == SpecialChipType::Jackpot) {
    JackpotEffect::Play();
    ThirdPartyHelper::TrackEvent("got_jackpot");
  } else if (id == "Gift") {
    if (GameMain* game = GameMain::Singleton()) game->DropMatchObjectFromGift(piece);
    ThirdPartyHelper::TrackEvent("got_gift");
  } else {
    const int chips = Random::Range(kMinBigWinSteps, kMaxBigWinSteps) * kBigWinStep;
    BigwinEffect::Play(chips, 0, 5, 0.01f);
    ThirdPartyHelper::TrackEvent("got_" + id + "_" + NumberText(chips));
  }
}

void WinFruit(const std::string& id) {
  CollectionData::Singleton().AddItem(id);
  Common::PlaySoundEffect("Game:getFruit");
  GameManager::GetInstance().PlayFruitEffect();
  Statistics::Instance().CountPigProgress();
}

// A piece counts as a coin or as a note, never both, and the coin is looked for first. One that is
// neither returns early and so leaves the pig progress alone.
void GetScoreAndUSD(const Node& piece, const std::string& id) {
  Statistics& statistics = Statistics::Instance();
  if (const auto* coin = piece.Get<GetScore>()) {
    GameManager::GetInstance().AddGameCoin(coin->GetCanGeetScore(), piece);
    ThirdPartyHelper::TrackEvent("got_" + coin->EventName());
    // The hot mode keeps its own total of what was won, fed only while it runs.
    if (HotMode::Runs()) HotMode::Singleton()->IncChipGot(coin->GetCanGeetScore());
    PUtils::AddChipGot(coin->GetCanGeetScore());
    statistics.CountChips(id);
  } else if (const auto* note = piece.Get<GetDollars>()) {
    GameManager::GetInstance().AddGameUSD(note->GetValue(), piece);
    ThirdPartyHelper::TrackEvent("got_" + note->EventName());
    if (HotMode::Runs()) HotMode::Singleton()->IncDollarGot(note->GetValue());
    statistics.CountDollars(id);
  } else {
    return;
  }
  statistics.CountPigProgress();
}

}  // namespace

Event<const std::string&>& ScoreCollision::OnGetItem() {
  static RunLocal<Event<const std::string&>> event;
  return *event;
}

void ScoreCollision::OnCollisionEnter(Node& other) {
  const auto* record = other.Get<MSBaseObject>();
  // Whatever carries no record is not a piece and stays as it is.
  if (!record) return;
  // A reference into the piece's own record, so each use of it has to come before the piece is
  // recycled.
  const std::string& id = record->itemid;
  // Out of play before anything else, so that no other edge can meet it.
  other.SetActive(false);
  ++BoardTally::Get().won;

  if (PUtils::IsShakeOpen()) KVBase::Vibrator(kVibration);
  Common::PlaySoundEffect("Chip:collect");
  if (const auto* special = other.Get<SpecialChip>()) {
    WinSpecial(other, id, special->chipType);
  } else if (other.Get<MatchModel>()) {
    WinFruit(id);
  } else {
    GetScoreAndUSD(other, id);
  }
  OnGetItem()(id);
  OnObjectDrop(other);
  ObjPool::Recycle(other);
  HotMode::Singleton()->AddPower(1, true);
}

}  // namespace pellora
