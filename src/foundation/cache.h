#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace pellora {

/// Typed values that last for one run. Only the int keys have listeners.
class Cache {
 public:
  using IntHandler = std::function<void(const std::string& key, int value)>;

  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key, bool defaultValue = false);
  static void SetString(const std::string& key, std::string_view value);
  static std::string GetString(const std::string& key, std::string_view defaultValue = {});
  static void SetLong(const std::string& key, std::int64_t value);
  static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  /// Returns the new value.
  static int AddInt(const std::string& key, int value);
  /// Removes a bool; values of the other types stay.
  static void Remove(const std::string& key);

  static void On(const std::string& key, const Object& owner, IntHandler handler);
  /// Removes the owner's most recent handler of the key.
  static void Un(const std::string& key, const Object& owner);
  static void Fire(const std::string& key, int value);
};

}  // namespace pellora
