#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/data_core.h"
#include "foundation/local_storage.h"
#include "foundation/saturate.h"

// Writes for the game state's one-key operations. They are durable with the next save, at the end of the frame, when
// the board and the balances are saved as one moment (see SaveMoment).

/// Keys of the stored settings.
namespace pellora::setting {

inline void SetInt(std::string_view key, int value) {
  Prefs::SetInt(key, value);
  LocalStorage::Save();
}

inline void SetString(std::string_view key, std::string_view value) {
  Prefs::SetString(key, value);
  LocalStorage::Save();
}

inline void AddInt(std::string_view key, int amount) { SetInt(key, SaturatingAdd(Prefs::GetInt(key), amount)); }

inline void SetFloat(std::string_view key, float value) {
  Prefs::SetFloat(key, value);
  LocalStorage::Save();
}

inline void SetLong(std::string_view key, std::int64_t value) {
  LocalStorage::SetLong(key, value);
  LocalStorage::Save();
}

}  // namespace pellora::setting

/// Keys of the typed store.
namespace pellora::typed {

inline int Int(const std::string& key, int defaultValue = 0) { return DataCore::Singleton().GetInt(key, defaultValue); }

inline bool Bool(const std::string& key, bool defaultValue = false) {
  return DataCore::Singleton().GetBool(key, defaultValue);
}

inline void SetInt(const std::string& key, int value) {
  DataCore::Singleton().SetInt(key, value);
  DataCore::Singleton().Save();
}

inline void Increment(const std::string& key) { SetInt(key, SaturatingAdd(Int(key), 1)); }

inline void SetBool(const std::string& key, bool value) {
  DataCore::Singleton().SetBool(key, value);
  DataCore::Singleton().Save();
}

inline void SetString(const std::string& key, std::string_view value) {
  DataCore::Singleton().SetString(key, value);
  DataCore::Singleton().Save();
}

}  // namespace pellora::typed
