/*
 * Keeps typed values in five maps that are loaded on construction, changed in memory and written
 * back by Save. A setter updates its map, marks it dirty and then raises the change event, so a
 * handler that reads the key already sees the new value. Each type has its own map, so an int and
 * a string under one key do not collide.
 */
#include "foundation/data_core.h"

#include <algorithm>
#include <array>

#include "engine/core/run_local.h"
#include "foundation/local_storage.h"
#include "foundation/number_text.h"

namespace pellora {

template <class T>
DataCore::StoredMap<T>::StoredMap(const char* key) : storedKey(key) {
  // With nothing to load, the map starts empty.
  if (auto stored = LocalStorage::GetJson<OrderedMap<std::string, T>>(key)) values = std::move(*stored);
}

template <class T>
void DataCore::StoredMap<T>::Set(const std::string& key, T value) {
  values[key] = std::move(value);
  dirty = true;
}

template <class T>
T DataCore::StoredMap<T>::Get(const std::string& key, T defaultValue) const {
  const T* value = values.Find(key);
  return value ? *value : defaultValue;
}

template <class T>
bool DataCore::StoredMap<T>::Write() {
  if (dirty) LocalStorage::SetJson(storedKey, values);
  // Reports the old flag and clears it in one step, so a second Save with no change between writes
  // nothing.
  return std::exchange(dirty, false);
}

DataCore& DataCore::Singleton() {
  static RunLocal<DataCore> instance;
  return *instance;
}

DataCore::DataCore()
    : onceMap("DC_ONCE_MAP"),
      intMap("DC_INT_MAP"),
      longMap("DC_LONG_MAP"),
      boolMap("DC_BOOL_MAP"),
      stringMap("DC_STRING_MAP") {
  for (const auto& [key, text] : longMap.values) {
    // The bad text is set aside but also stays in the map, where GetLong answers with the default
    // until the key is set again.
    if (!ParseInt64(text)) LocalStorage::KeepDamaged(key, text);
  }
}

void DataCore::Save() {
  // The list runs every Write in order. Joining them with || would stop at the first true and
  // leave the later maps unwritten.
  const std::array written{onceMap.Write(), intMap.Write(), longMap.Write(), boolMap.Write(), stringMap.Write()};
  if (std::ranges::count(written, true) > 0) LocalStorage::Save();
}

void DataCore::SetInt(const std::string& key, int value) {
  intMap.Set(key, value);
  Fire(kOnValueChanged, {.ArgName = key, .ArgIntValue = value});
}

void DataCore::SetBool(const std::string& key, bool value) {
  boolMap.Set(key, value);
  Fire(kOnValueChanged, {.ArgName = key, .ArgBoolValue = value});
}

void DataCore::SetLong(const std::string& key, std::int64_t value) {
  longMap.Set(key, NumberText(value));
  Fire(kOnValueChanged, {.ArgName = key, .ArgLongValue = value});
}

void DataCore::SetString(const std::string& key, std::string_view value) {
  stringMap.Set(key, std::string(value));
  Fire(kOnValueChanged, {.ArgName = key, .ArgStringValue = std::string(value)});
}

void DataCore::SetIntOnce(const std::string& key, int value) {
  if (ClaimOnce(key)) SetInt(key, value);
}

void DataCore::SetLongOnce(const std::string& key, std::int64_t value) {
  if (ClaimOnce(key)) SetLong(key, value);
}

// The claim is separate from the value: a key already set by SetInt is still overwritten by its
// first SetIntOnce. Ints and longs share the claims, so SetIntOnce on a key makes a later
// SetLongOnce on it do nothing.
bool DataCore::ClaimOnce(const std::string& key) {
  if (onceMap.values.contains(key)) return false;
  onceMap.Set(key, 1);
  return true;
}

int DataCore::GetInt(const std::string& key, int defaultValue) const { return intMap.Get(key, defaultValue); }
bool DataCore::GetBool(const std::string& key, bool defaultValue) const { return boolMap.Get(key, defaultValue); }

std::int64_t DataCore::GetLong(const std::string& key, std::int64_t defaultValue) const {
  return ParseInt64(longMap.Get(key, {})).value_or(defaultValue);
}

std::string DataCore::GetString(const std::string& key, std::string_view defaultValue) const {
  return stringMap.Get(key, std::string(defaultValue));
}

}  // namespace pellora
