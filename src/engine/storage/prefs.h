#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pellora {

/// The stored settings: one int, float or string per key. Reads come from memory; a key that is absent or holds
/// another type reads as the fallback. Main thread only.
class Prefs {
 public:
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  /// Makes every change durable, in one transaction. A failure is logged, answers false, and the changes wait for the
  /// next flush.
  static bool Flush();

  /// Loads the store of a data folder for the run; only the engine calls it. A damaged database is set aside under
  /// another name. Throws when the store cannot be opened at all.
  static void Open(const std::filesystem::path& dataFolder);
};

}  // namespace pellora
