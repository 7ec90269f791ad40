/*
 * Turns a coin record into JSON or a comma-separated line and back. One table of names, getters
 * and setters drives the JSON side and gives the line its order when it is read. Both ways of
 * reading end in the same Load, so the same checks apply to both.
 */
#include "foundation/coin_file.h"

#include <nlohmann/json.hpp>

#include "foundation/number_text.h"
#include "foundation/split.h"

namespace pellora {
namespace {

/// The counts, in the order of both text forms.
struct Count {
  const char* name;
  int (CoinFile::*get)() const;
  void (CoinFile::*set)(int);
};
// The order must match ToSplitString, since Parse assigns by position: "5,9,3,1,2" gives store 5,
// produce 9, collect 3, lost 1 and table 2.
constexpr Count kCounts[] = {{"store", &CoinFile::Store, &CoinFile::SetStore},
                             {"produce", &CoinFile::Produce, &CoinFile::SetProduce},
                             {"collect", &CoinFile::Collect, &CoinFile::SetCollect},
                             {"lost", &CoinFile::Lost, &CoinFile::SetLost},
                             {"table", &CoinFile::Table, &CoinFile::SetTable}};

}  // namespace

std::string CoinFile::ToJson() const {
  Json object{{"type", NumberText(type)}, {"value", NumberText(value)}};
  for (const Count& count : kCounts) object[count.name] = NumberText((this->*count.get)());
  return json::Write(object);
}

bool CoinFile::Load(const Json& object) {
  const auto readType = json::Int(object, "type");
  const auto readValue = json::Float(object, "value");
  if (!readType || !readValue) return false;
  // Filled apart from this object, so a bad count halfway leaves the object as it was.
  CoinFile read;
  read.type = *readType;
  read.value = *readValue;
  for (const Count& count : kCounts) {
    const auto number = json::Int(object, count.name);
    if (!number) return false;
    (read.*count.set)(*number);
  }
  *this = read;
  return true;
}

bool CoinFile::LoadJson(std::string_view text) { return Load(json::Parse(text)); }

std::string CoinFile::ToSplitString() const {
  return FormatInvariant("{0},{1},{2},{3},{4}", store, produce, collect, lost, table);
}

std::optional<CoinFile> CoinFile::Parse(int type, float value, std::string_view coinStr) {
  const std::vector<std::string> numbers = SplitText(coinStr, ",");
  // The line carries no names, so four or six numbers cannot be matched to the counts and are
  // refused.
  if (numbers.size() != std::size(kCounts)) return std::nullopt;
  Json object{{"type", type}, {"value", value}};
  for (std::size_t i = 0; i < numbers.size(); ++i) object[kCounts[i].name] = numbers[i];
  CoinFile read;
  return read.Load(object) ? std::optional(read) : std::nullopt;
}

}  // namespace pellora
