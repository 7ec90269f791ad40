#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json_read.h"

namespace pellora {

/// One fruit kind of the collection, as it travels to and from the record host.
class CoinFile {
 public:
  /// The `type` of a fruit's record.
  static constexpr int kFruit = 3;

  int Type() const { return type; }
  void SetType(int to) { type = to; }
  /// The fruit's index, 1 to 36.
  float Value() const { return value; }
  void SetValue(float to) { value = to; }
  int Store() const { return store; }
  void SetStore(int to) { store = std::max(to, 0); }
  int Produce() const { return produce; }
  void SetProduce(int to) { produce = std::max(to, 0); }
  /// How many were collected.
  int Collect() const { return collect; }
  void SetCollect(int to) { collect = to; }
  int Lost() const { return lost; }
  void SetLost(int to) { lost = to; }
  int Table() const { return table; }
  void SetTable(int to) { table = to; }

  /// An object whose values are all strings.
  std::string ToJson() const;
  /// False, with the record unchanged, unless all seven members are numbers or numeric texts.
  bool Load(const Json& object);
  bool LoadJson(std::string_view text);
  /// The five counts joined by ",", and back.
  std::string ToSplitString() const;
  static std::optional<CoinFile> Parse(int type, float value, std::string_view coinStr);

  CoinFile Clone() const { return *this; }
  /// Whether both are records of the same thing, whatever their counts.
  bool Equals(const CoinFile& cf2) const { return type == cf2.type && value == cf2.value; }

 private:
  int type = 0;
  float value = 0;
  int store = 0;
  int produce = 0;
  int collect = 0;
  int lost = 0;
  int table = 0;
};

}  // namespace pellora
