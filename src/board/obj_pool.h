#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pellora {

/// Keeps coins and notes that are out of play, inactive below its own object. A key is a piece's kind or its item id.
class ObjPool final : public Component {
 public:
  /// The most pieces of one kind.
  static constexpr int MaxChipInPool = 20;
  static constexpr int MaxDollarInPool = 50;
  /// Seconds.
  static constexpr float FreeMemoryInterval = 10;

  static ObjPool* Singleton();
  /// Takes an object out of play: into the pool if that will have it, otherwise for good.
  static void Recycle(Node& object);

  /// An active piece at rest for the caller to place, or null.
  Node* GetChip(const std::string& key) { return Take(chipPools, key); }
  Node* GetDollar(const std::string& key) { return Take(dollarPools, key); }
  /// Whether the pool took the piece.
  bool PutChip(const std::string& key, Node& piece);
  bool PutDollar(const std::string& key, Node& piece);
  /// Offers a piece to whichever pool is for its kind.
  bool Put(const std::string& key, Node& piece) { return PutChip(key, piece) || PutDollar(key, piece); }

  Routine FreeMemory();

 private:
  using Pools = std::map<std::string, std::vector<Ref<Node>>>;

  void Start() override;

  static std::string GetName(const std::string& key);
  Routine InitNode(std::string key, int max);
  Node* Take(Pools& pools, const std::string& key);
  bool Keep(Pools& pools, const std::string& key, Node& piece, int max);

  Pools chipPools;
  Pools dollarPools;
};

}  // namespace pellora
