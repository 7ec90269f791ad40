#pragma once

#include <string>
#include <string_view>

namespace pellora {

/// The languages that the game speaks; every other device language counts as English.
enum class Language { English, German, Portuguese };

/// The device language, English until start-up sets it.
class LocalLanguage {
 public:
  static void SetLanguage(Language language);
  /// From a language code or locale name, such as "de" or "pt_BR".
  static void SetLanguage(std::string_view code);
  static Language Current();
  /// "english", "german" or "portuguese".
  static std::string GetLanguage();
  /// Where the translated variant of an object template would be.
  static std::string GetPrefabLanguageFilePath(std::string_view fileFullPath);
};

}  // namespace pellora
