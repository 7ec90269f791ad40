/*
 * Turns taps into pieces on the board and picks the kinds for passive drops. A tap needs energy,
 * draws a kind and drops the piece at the tapped x, clamped to the zone. Outside hot mode its
 * weights come from the live map in GameManager, which LoadRateMap must fill before it is read;
 * passive draws read their table rows directly. GetObjectFromKey turns a key into a piece, from
 * the pool if it can and otherwise from a template, and the templates built count towards the end
 * of huge mode.
 */
#include <algorithm>

#include "board/drop_zone.h"
#include "board/game_main.h"
#include "board/game_manager.h"
#include "board/level_option.h"
#include "board/ms_base_object.h"
#include "board/obj_pool.h"
#include "board/pieces.h"
#include "engine/gfx/camera.h"
#include "engine/physics/physics.h"
#include "engine/ui/input.h"
#include "features/collect_data.h"
#include "features/collection_data.h"
#include "foundation/common.h"
#include "foundation/compatible.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "sdk/third_party_helper.h"
#include "sdk/watch_video_dialog.h"
#include "slots/hot_mode.h"
#include "tables/drop_tables.h"

namespace pellora {
namespace {

using Kinds = std::vector<std::string>;

const Kinds kChipKinds{"chip1", "chip2", "chip3", "chip4", "chip5"};
/// A cumulative weight that high is never drawn.
constexpr int kWeightLimit = 1000000;
constexpr int kFruitLevels = 9;
/// Pieces built from their templates that end huge mode.
constexpr int kHugeModePieces = 8;

// A kind with no weight, or a negative one, repeats the sum before it. Weights of 10, 0 and 5
// become 10, 10 and 15, so 1 to 10 draws the first kind, 11 to 15 the third and nothing the
// second.
CumulativeWeights Accumulate(const Kinds& kinds, const OrderedMap<std::string, int>& weights) {
  CumulativeWeights map;
  int sum = 0;
  for (const std::string& kind : kinds) {
    if (const int* weight = weights.Find(kind)) sum += std::clamp(*weight, 0, kWeightLimit);
    map[kind] = sum;
  }
  return map;
}

// The last sum is the grand total, so the map must not be empty and must keep the order in which
// Accumulate filled it.
int Total(const CumulativeWeights& map) { return std::prev(map.end())->second; }

std::string Draw(const Kinds& kinds, const OrderedMap<std::string, int>& weights) {
  const CumulativeWeights map = Accumulate(kinds, weights);
  return GameMain::GetLatelyObjectKey(Total(map), map);
}

OrderedMap<std::string, int> PassiveWeights(const char* row) { return PassiveRandomTemplate::Tem(row)->Weights(); }

/// The rows that a group B player draws coins from: the more won so far, the poorer.
struct GroupBRows {
  const char* tap;
  const char* passive;
};

GroupBRows RowsOfGroupB() {
  constexpr int kRichTotal = 500000;
  // Chips for each sign-in day.
  constexpr int kHighAverage = 60000;
  constexpr int kLowAverage = 40000;

  const int chips = PUtils::GetChipGot();
  if (chips >= kRichTotal) return {"ARandom012:4", "PRandom005"};
  // Integer division, so the day number must not be 0. 90000 chips on day 2 average 45000 and
  // reach the last row below, as do averages of exactly 40000 or 60000.
  const int average = chips / PUtils::GetSignInDayNum();
  if (average > kHighAverage) return {"ARandom009:1", "PRandom002"};
  if (average < kLowAverage) return {"ARandom010:2", "PRandom003"};
  return {"ARandom011:3", "PRandom004"};
}

/// Bands 2 to 5 lie strictly between the hundreds from 300 to 700; the hundreds themselves are band 1.
int TapBand(int taps) {
  constexpr int kFirstBound = 300;
  constexpr int kLastBound = 700;
  constexpr int kBandWidth = 100;

  if (taps <= kFirstBound || (taps <= kLastBound && taps % kBandWidth == 0)) return 1;
  // 450 taps give 2 + 150 / 100 = 3. The cap at 700 puts every higher count in band 6.
  return 2 + (std::min(taps, kLastBound) - kFirstBound) / kBandWidth;
}

/// A fruit of that column, of any level; one that the player holds already when no further kind may be won.
std::string DrawFruitName(const std::string& column) {
  const bool ownedOnly = PUtils::IsDropMatchCal();
  if (ownedOnly) Logger::Log("PUtils.IsDropMatchCal() => True");

  Kinds all, owned;
  for (int level = 1; level <= kFruitLevels; ++level) {
    all.push_back(NumberText(level) + "_" + column);
    if (ownedOnly && CollectionData::Singleton().HasMatchObject(all.back())) owned.push_back(all.back());
  }
  // A player who owns no fruit of this column still gets one, drawn from all the levels.
  const Kinds& names = owned.empty() ? all : owned;
  const std::string& name = names[Random::Range(0, static_cast<int>(names.size()))];
  if (!owned.empty()) Logger::Log("玩家拥有这个水果 => " + name);
  return name;
}

// Null for a kind that is not pooled or when there is no pool; GetObjectFromKey then builds the
// piece.
Node* TakeFromPool(const std::string& kind) {
  ObjPool* pool = ObjPool::Singleton();
  if (pool && kind.starts_with("chip")) return pool->GetChip(kind);
  if (pool && kind.starts_with("Dollar")) return pool->GetDollar(kind);
  return nullptr;
}

/// The world x of what the pointer is over.
float TappedX() {
  const Camera& camera = *Camera::Main();
  if (const auto hit = Physics::Raycast(camera.ScreenPointToRay(Input::Position()))) return hit->point.x;
  // With nothing hit, the depth is the camera's distance from the plane z = 0.
  return camera.ScreenToWorld(Input::Position(), std::abs(camera.node().Position().z)).x;
}

}  // namespace

void GameMain::OnClickMainScene() {
  if (PUtils::GetCanDragNumber() < 1) {
    Common::PlaySoundEffect("Game:At_Coin_Drop_Limit");
    WatchVideoDialog::ShowDialog();
    ThirdPartyHelper::TrackEvent("energy_hit_fail");
    return;
  }
  ThirdPartyHelper::TrackEvent("energy_hit");
  Statistics::Instance().CountClickSum();
  // Counted before the draw, because the day's taps help to choose the row.
  PUtils::AddOneDayClickSum();

  const float z = Random::Range(DropZone::kMinZ, DropZone::kMaxZ);
  const float x = std::clamp(TappedX(), DropZone::kMinX, DropZone::kMaxX);
  Node* piece = GetActiveRandomObject(true);
  // Returns before energy is spent, so a piece that could not be made costs none, although the tap
  // has been counted.
  if (!piece) return Logger::Error("---------------创建点击物体出现错误--------------");
  LevelOption::Place(*piece, {x, DropZone::kTapHeight, z});
  if (auto* body = piece->Get<Rigidbody>()) body->SetVelocity({0, -DropZone::kTapSpeed, 0});
  PUtils::SubCanDragNumber();
}

// Hot mode bypasses the weights and gives a Dollar1 or a chip3.
Node* GameMain::GetActiveRandomObject(bool enableAudio) {
  return GetObjectFromKey(
      HotMode::Runs() ? (HotMode::DrawFeverNote() ? "Dollar1" : "chip3") : GetActiveRandomObjectKey(), enableAudio);
}

bool GameMain::IsActiveDropDollar() const { return HotMode::Runs() && PUtils::CanGetDollar(); }

std::string GameMain::GetActiveRandomObjectKey() {
  GameManager::LoadRateMap(*ActiveRandomTemplate::Tem(GetARandomKeyFromDay()));
  // A copy, so that the collection effects change this draw alone and not the map that gets saved.
  GameManager::RateMap weights = *GameManager::ChipRateMap();
  for (auto& [kind, weight] : weights) weight += CollectData::GetEffect(kind);
  return Draw(kChipKinds, weights);
}

std::string GameMain::GetARandomKeyFromDay() {
  if (Compatible::IsGroupB()) return RowsOfGroupB().tap;
  // Day 2 with 450 taps gives "ARandom002:3".
  return FormatInvariant("ARandom{0:D3}:{1}", PUtils::GetSignInDayNum(), TapBand(PUtils::GetOneDayClickSum()));
}

// Picks the smallest sum that is at least the number drawn. Skipping sums equal to the best keeps
// the earlier of two equals, so a kind of weight 0 cannot replace the one before it. When no sum
// qualifies the answer is chip1, even for a map of dollars.
std::string GameMain::GetLatelyObjectKey(int total, const CumulativeWeights& map) {
  const int drawn = Random::Range(1, total + 1);
  int best = kWeightLimit;
  std::string result = kChipKinds.front();
  for (const auto& [kind, weight] : map) {
    if (weight < drawn || weight >= best) continue;
    best = weight;
    result = kind;
  }
  return result;
}

std::optional<std::string> GameMain::GetRandomObjectKey(const CumulativeWeights& map, int total) {
  return PUtils::RandomKey(map, total);
}

std::string GameMain::GetPassiveChip() {
  return Draw(kChipKinds, PassiveWeights(Compatible::IsGroupB() ? RowsOfGroupB().passive : "PRandom001"));
}

std::string GameMain::GetPassiveDollar() {
  Kinds kinds{"Dollar1", "Dollar2", "Dollar3"};
  // Locked notes are left out before the sums are made, so the whole range drawn from belongs to
  // kinds that the player may get.
  for (const char* kind : {"Dollar4", "Dollar5"}) {
    if (PUtils::GetObjectUnlocked(kind)) kinds.push_back(kind);
  }
  return Draw(kinds, PassiveWeights("PRandom001"));
}

std::string GameMain::GetPassiveSpecial() {
  return Draw({"Spade", "Heart", "Club", "Diamond", "Gift", "Jackpot"}, PassiveWeights("PRandom001"));
}

void GameMain::DropMatchObject() {
  const CumulativeWeights map = Accumulate({"Match1", "Match2", "Match3", "Match4"}, PassiveWeights("PRandom008"));
  DropKind(GetRandomObjectKey(map, Total(map)));
}

Node* GameMain::GetObjectFromKey(const std::string& key, bool enableAudio) {
  const ChipTemplate* row = ChipTemplate::Tem(key);
  Node* piece = row ? TakeFromPool(key) : nullptr;
  if (row && !piece) {
    // Also reached when the pool had nothing to give. For a Match key the row's file is only the
    // column, to which DrawFruitName adds a level.
    piece = MSBaseObject::Build(key.starts_with("Match") ? DrawFruitName(row->file) : row->file);
    // Pooled pieces do not count. The eighth one built ends the mode and puts the count back to 0.
    if (mIsHuge && ++mHugeChipNum >= kHugeModePieces) LeaveHugeMode();
  }
  if (!piece) {
    Logger::Log("创建对象失败: " + key);
  } else if (auto* audio = piece->Get<ChipAudio>()) {
    audio->SetAudioEnable(enableAudio);
  }
  return piece;
}

void GameMain::IntoHugeMode() {
  // Clears the time and the count first, so that entering again while huge starts a full run.
  LeaveHugeMode();
  mIsHuge = true;
}

void GameMain::LeaveHugeMode() {
  mIsHuge = false;
  mHugeTime = 0;
  mHugeChipNum = 0;
}

OrderedMap<std::string, int> GameMain::GetFruits() const {
  OrderedMap<std::string, int> fruits;
  for (Node* piece : LevelOption::Pieces()) {
    if (piece->Get<MatchModel>()) ++fruits[MSBaseObject::Of(*piece).itemid];
  }
  return fruits;
}

bool GameMain::HasFruit(const std::string& itemId) const {
  const bool found = GetFruits().contains(itemId);
  Logger::Log((found ? "桌子上有这个水果 => " : "桌子上没有这个水果 => ") + itemId);
  return found;
}

}  // namespace pellora
