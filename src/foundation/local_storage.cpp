/*
 * Layers 64-bit integers and JSON over plain stored strings. Writing turns a value into text for
 * SetString; reading parses that text in full, and a text that fails goes to KeepDamaged before
 * the caller gets the default or nothing.
 */
#include "foundation/local_storage.h"

#include <nlohmann/json.hpp>

#include "board/save_moment.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"

namespace pellora {
namespace {

template <class Value>
using TextMap = OrderedMap<std::string, Value>;

const Json& ToJson(const Json& value) { return value; }

template <class Value>
Json ToJson(const TextMap<Value>& map) {
  Json object = Json::object();
  for (const auto& [key, value] : map) object[key] = value;
  return object;
}

template <class Value>
bool Take(std::optional<Value> read, Value& into) {
  if (read) into = std::move(*read);
  return read.has_value();
}

bool FromJson(const Json& value, int& into) { return Take(json::Int(value), into); }
bool FromJson(const Json& value, bool& into) { return Take(json::Bool(value), into); }
bool FromJson(const Json& value, std::string& into) { return Take(json::Text(value), into); }

// Null and single values count as unread, so the null that Parse returns for bad text ends as a
// failure in GetJson.
bool FromJson(const Json& value, Json& into) {
  into = value;
  return value.is_structured();
}

template <class Value>
bool FromJson(const Json& object, TextMap<Value>& into) {
  if (!object.is_object()) return false;
  for (const auto& [key, value] : object.items()) {
    // One unreadable member fails the whole map: {"a":1,"b":"x"} is no map of int. Entries read so
    // far remain in `into`, but GetJson discards them.
    if (!FromJson(value, into[key])) return false;
  }
  return true;
}

}  // namespace

void LocalStorage::Save() { SaveMoment::Request(); }

void LocalStorage::SetLong(std::string_view key, std::int64_t value) { SetString(key, NumberText(value)); }

std::int64_t LocalStorage::GetLong(std::string_view key, std::int64_t defaultValue) {
  const std::string text = GetString(key);
  const auto value = ParseInt64(text);
  // An absent key reads as empty text, which is not damage and simply gives the default.
  if (!value && !text.empty()) KeepDamaged(key, text);
  return value.value_or(defaultValue);
}

template <class T>
void LocalStorage::SetJson(std::string_view key, const T& obj) {
  SetString(key, json::Write(ToJson(obj)));
}

template <class T>
std::optional<T> LocalStorage::GetJson(std::string_view key) {
  const std::string text = GetString(key);
  if (text.empty()) return std::nullopt;
  if (T read; FromJson(json::Parse(text), read)) return std::optional<T>(std::in_place, std::move(read));
  KeepDamaged(key, text);
  return std::nullopt;
}

void LocalStorage::KeepDamaged(std::string_view key, std::string_view text) {
  const std::string stem = std::string(key) + "_DAMAGED";
  std::string place = stem;
  // Stops at the first free place or at one already holding this very text, so reading the same
  // damaged value again adds no copy. For "coins" the places are "coins_DAMAGED",
  // "coins_DAMAGED2", "coins_DAMAGED3" and so on.
  for (int copy = 2; HasKey(place) && GetString(place) != text; ++copy) place = stem + NumberText(copy);
  SetString(place, text);
  Logger::Error(FormatInvariant("The stored value of {0} is damaged; it is kept under {1}", key, place));
}

// The templates are defined in this source file, so other files can link only against the types
// listed here; a new type needs its own pair.
template void LocalStorage::SetJson(std::string_view, const Json&);
template void LocalStorage::SetJson(std::string_view, const TextMap<int>&);
template void LocalStorage::SetJson(std::string_view, const TextMap<bool>&);
template void LocalStorage::SetJson(std::string_view, const TextMap<std::string>&);
template std::optional<Json> LocalStorage::GetJson(std::string_view);
template std::optional<TextMap<int>> LocalStorage::GetJson(std::string_view);
template std::optional<TextMap<bool>> LocalStorage::GetJson(std::string_view);
template std::optional<TextMap<std::string>> LocalStorage::GetJson(std::string_view);

}  // namespace pellora
