/*
 * Reuses coins and notes through stacks, one for each name, instead of building and destroying
 * them. At the start, routines fill the stacks a piece at a time; later, pieces that leave play
 * are pushed and callers pop them. Recycle discards a piece that the pool refuses.
 */
#include "board/obj_pool.h"

#include "board/level_option.h"
#include "board/ms_base_object.h"
#include "board/pieces.h"
#include "engine/core/run_local.h"
#include "engine/physics/physics.h"
#include "foundation/putils.h"
#include "tables/drop_tables.h"

namespace pellora {
namespace {

/// Seconds between two pieces of a pool's first stock.
constexpr float kStockInterval = 0.01f;

RunLocal<Ref<ObjPool>> sSingleton;

}  // namespace

ObjPool* ObjPool::Singleton() { return sSingleton->Get(); }

void ObjPool::Recycle(Node& object) {
  ObjPool* pool = Singleton();
  const auto* piece = object.Get<MSBaseObject>();
  if (!pool || !piece || !pool->Put(piece->itemid, object)) LevelOption::Discard(object);
}

void ObjPool::Start() {
  *sSingleton = this;
  for (const char* coin : {"chip01", "chip02", "chip03", "chip04", "chip05"}) {
    StartRoutine(InitNode(coin, MaxChipInPool));
  }
  StartRoutine(InitNode("Dollar1", MaxDollarInPool));
}

// The key is taken by value, because the routine outlives the string that Start makes from a
// literal.
Routine ObjPool::InitNode(std::string key, int max) {
  for (int i = 0; i < max; ++i) {
    Node* piece = MSBaseObject::Build(key);
    // Recycled pieces may have filled the stack during the waits, so a refused piece is destroyed.
    if (piece && !Put(key, *piece)) piece->DestroyNow();
    co_await Seconds(kStockInterval);
  }
}

Routine ObjPool::FreeMemory() {
  for (;;) {
    co_await Seconds(FreeMemoryInterval);
    PUtils::FreeMemory();
  }
}

// A coin's kind and its item id must lead to the same stack, so a coin goes by its template's
// file.
std::string ObjPool::GetName(const std::string& key) {
  const ChipTemplate* coin = key.starts_with("chip") ? ChipTemplate::Tem(key) : nullptr;
  return coin ? coin->file : key;
}

bool ObjPool::PutChip(const std::string& key, Node& piece) {
  return piece.Get<GetScore>() && Keep(chipPools, key, piece, MaxChipInPool);
}

bool ObjPool::PutDollar(const std::string& key, Node& piece) {
  return piece.Get<GetDollars>() && Keep(dollarPools, key, piece, MaxDollarInPool);
}

bool ObjPool::Keep(Pools& pools, const std::string& key, Node& piece, int max) {
  if (piece.Get<BigShockChip>() || piece.Get<TowerChip>()) return false;
  auto& stack = pools[GetName(key)];
  if (std::ssize(stack) >= max) return false;
  stack.push_back(piece);
  // Deactivating a note also takes its value off the dollars in the scene, through its OnDisable.
  piece.SetActive(false);
  piece.SetParent(&node());
  return true;
}

Node* ObjPool::Take(Pools& pools, const std::string& key) {
  auto& stack = pools[GetName(key)];
  if (stack.empty()) return nullptr;
  Node& piece = *stack.back();
  stack.pop_back();
  // Old motion is cleared before the piece wakes. It is still below the pool's node, so the caller
  // has to move it out.
  Rigidbody& body = *piece.Get<Rigidbody>();
  body.SetVelocity(Vec3(0));
  body.SetAngularVelocity(Vec3(0));
  piece.SetActive(true);
  return &piece;
}

}  // namespace pellora
