#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/prefs.h"
#include "foundation/json_read.h"
#include "foundation/ordered_map.h"

namespace pellora {

/// The stored settings, with 64-bit integers as decimal text and whole objects as JSON. Only Save makes them durable.
/// A stored text that does not parse reads as absent, and a copy of it is kept (see KeepDamaged).
class LocalStorage {
 public:
  static bool HasKey(std::string_view key) { return Prefs::HasKey(key); }
  /// At the end of the frame, together with the board (see SaveMoment).
  static void Save();

  static void SetInt(std::string_view key, int value) { Prefs::SetInt(key, value); }
  static int GetInt(std::string_view key, int defaultValue = 0) { return Prefs::GetInt(key, defaultValue); }
  static void SetString(std::string_view key, std::string_view value) { Prefs::SetString(key, value); }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Prefs::GetString(key, defaultValue);
  }
  static void SetLong(std::string_view key, std::int64_t value);
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);

  // T is Json (an object or an array), or an OrderedMap from std::string to int, bool or std::string.
  template <class T>
  static void SetJson(std::string_view key, const T& obj);
  template <class T>
  static std::optional<T> GetJson(std::string_view key);

  /// Logs that the key held a text that cannot be read, and stores that text under the key + "_DAMAGED" (numbered
  /// when that is taken), where the next write does not overwrite it.
  static void KeepDamaged(std::string_view key, std::string_view text);
};

}  // namespace pellora
