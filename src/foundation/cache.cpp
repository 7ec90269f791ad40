/*
 * Holds values for one run in a separate map for each type, so one key can hold a bool and an int
 * at the same time without either seeing the other. Writing an int also tells the listeners of its
 * key; the other setters only store.
 */
#include "foundation/cache.h"

#include <map>

#include "engine/core/run_local.h"
#include "foundation/event_emitter.h"
#include "foundation/saturate.h"

namespace pellora {
namespace {

template <class T>
RunLocal<std::map<std::string, T>> gValues;
RunLocal<NamedEvents<const std::string&, int>> gIntListeners;

template <class T>
void Set(const std::string& key, T value) {
  (*gValues<T>)[key] = std::move(value);
}

template <class T>
T Get(const std::string& key, T defaultValue) {
  const auto found = gValues<T>->find(key);
  return found == gValues<T>->end() ? defaultValue : found->second;
}

}  // namespace

void Cache::SetBool(const std::string& key, bool value) { Set(key, value); }
bool Cache::GetBool(const std::string& key, bool defaultValue) { return Get(key, defaultValue); }
// The copy to std::string picks the map that GetString reads; a bare view would go to a map of
// views.
void Cache::SetString(const std::string& key, std::string_view value) { Set(key, std::string(value)); }
std::string Cache::GetString(const std::string& key, std::string_view defaultValue) {
  return Get(key, std::string(defaultValue));
}
void Cache::SetLong(const std::string& key, std::int64_t value) { Set(key, value); }
std::int64_t Cache::GetLong(const std::string& key, std::int64_t defaultValue) { return Get(key, defaultValue); }
int Cache::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
void Cache::Remove(const std::string& key) { gValues<bool>->erase(key); }

void Cache::SetInt(const std::string& key, int value) {
  Set(key, value);
  // Comes after the store, so a handler that reads the key gets the new value. It also fires when
  // the value is the same as before.
  Fire(key, value);
}

int Cache::AddInt(const std::string& key, int value) {
  const int sum = SaturatingAdd(GetInt(key), value);
  SetInt(key, sum);
  return sum;
}

void Cache::On(const std::string& key, const Object& owner, IntHandler handler) {
  gIntListeners->Add(key, owner, std::move(handler));
}
void Cache::Un(const std::string& key, const Object& owner) { gIntListeners->Remove(key, owner); }
// The first key picks the listeners and the second is handed to them; the stored value is not
// touched.
void Cache::Fire(const std::string& key, int value) { gIntListeners->Fire(key, key, value); }

}  // namespace pellora
