/*
 * Gives coins, notes, fruits, shake chips and tower pieces their value, look, sound and physics.
 * Much of it runs from engine callbacks: enabling a coin or note reports it and updates its skin
 * or the dollar total, while collisions and physics steps drive the sounds and the towers. Tower
 * pieces share two flags, so that a touch on one releases them all.
 */
#include "board/pieces.h"

#include <algorithm>

#include "board/game_manager.h"
#include "board/ms_base_object.h"
#include "board/pusher.h"
#include "engine/core/resources.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/physics.h"
#include "foundation/common.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "sdk/third_party_helper.h"

namespace pellora {
namespace {

/// What `PUtils::GetCoinShopItemSelected` answers for the plain coins.
constexpr int kNoSkin = -1;
/// Bounds of a fruit's score, the upper one excluded.
constexpr int kMinFruitScore = 500;
constexpr int kMaxFruitScore = 5000;
/// The shake's impulse lies between these: up, towards the front edge, and either way sideways.
const Vec3 kMinShock{-3, 9, -6};
const Vec3 kMaxShock{3, 9, -1.8f};

RunLocal<bool> sCanTrigger;
RunLocal<bool> sTriggered;

}  // namespace

void GetScore::SetMaterial() {
  const bool bought = PUtils::GetCoinShopItemSelected() != kNoSkin;
  auto* renderer = node().Get<MeshRenderer>();
  // isMatP2 starts false, so a coin keeps its template's material until the bought skin is first
  // selected.
  if (!renderer || bought == isMatP2) return;

  const std::string skin(bought ? kBoughtSkin : kPlainSkin);
  // For chip01 with the bought skin this tries Materials/Materials/P2/chip01, then
  // Materials/Materials/P2. If neither loads, isMatP2 stays as it was and the next call tries
  // again.
  auto material = Resources<Material>::Load(skin + "/" + MSBaseObject::Of(node()).itemid);
  if (!material) material = Resources<Material>::Load(skin);
  if (!material) return;
  renderer->material = *material;
  isMatP2 = bought;
}

std::string GetScore::EventName() const { return (mBig ? "coin_big_" : "coin_") + NumberText(mGetScore); }

void GetScore::OnEnable() {
  SetMaterial();
  ThirdPartyHelper::TrackEvent("create_" + EventName());
}

std::string GetDollars::ValueName() const {
  std::string name = NumberText(mGetDollars);
  std::ranges::replace(name, '.', '_');
  return name;
}

std::string GetDollars::EventName() const { return (mBig ? "cash_big_" : "cash_") + ValueName(); }

void GetDollars::OnEnable() {
  ThirdPartyHelper::TrackEvent("create_" + EventName());
  // OnDisable subtracts the same field, so mGetDollars must not change while the note is active,
  // or the total drifts.
  GameManager::IncDollarInScene(mGetDollars);
}

// Here rather than at the edges, since notes also leave by going into the pool and by a reset of the board.
void GetDollars::OnDisable() { GameManager::DecDollarInScene(mGetDollars); }

int MatchModel::GetRandomScore() const { return Random::Range(kMinFruitScore, kMaxFruitScore); }

void ChipAudio::OnCollisionEnter(Node&) {
  // The order matters: while audio is off the exchange is not reached, so the first landing is not
  // used up. Enabling the piece again resets the flag, and a pooled piece sounds once more.
  if (!mAudioEnable || std::exchange(mColliderEnter, true)) return;
  auto* big = node().Get<BigShockChip>();
  if (big) big->StopSoundEffect();
  Common::PlaySoundEffect(big ? "Game:Giant_Coin_Landing" : "Game:coin_drop");
}

void BigShockChip::PlaySoundEffect() { soundEffId = Common::PlaySoundEffect("Game:BombWhistle4"); }

void BigShockChip::StopSoundEffect() { Common::StopSoundEffect(soundEffId); }

void RigidShock::ApplyForceToRigidBody() {
  const float x = Random::Range(kMinShock.x, kMaxShock.x);
  const float z = Random::Range(kMinShock.z, kMaxShock.z);
  // Both bounds have the same y, so the upward part is a constant 9 and only x and z vary.
  node().Get<Rigidbody>()->AddImpulse({x, kMaxShock.y, z});
}

void RigidShock::OnMessage(std::string_view name, const std::string&) {
  if (name == kMessage) ApplyForceToRigidBody();
}

bool& TowerChip::canTrigger() { return *sCanTrigger; }

bool& TowerChip::triggered() { return *sTriggered; }

void TowerChip::Awake() {
  rbody = node().Get<Rigidbody>();
  node().Get<Collider>()->SetTrigger(true);
}

// Each tower piece polls the shared flag in its own physics step. Once it is set, the piece turns
// solid and loses the drag that held it up.
void TowerChip::FixedUpdate() {
  if (!rbody || !triggered()) return;
  node().Get<Collider>()->SetTrigger(false);
  rbody->SetDrag(0);
  // From here on it is an ordinary piece.
  SetEnabled(false);
}

void TowerChip::OnTriggerEnter(Node& other) {
  // Pieces of a tower overlap one another without releasing it, and nothing counts until the rise
  // is over.
  if (!canTrigger() || other.Get<TowerChip>()) return;
  // Only a recorded object or the pusher releases the tower; contact with other scenery is
  // ignored.
  if (other.Get<MSBaseObject>() || other.Get<Pusher>()) triggered() = true;
}

}  // namespace pellora
