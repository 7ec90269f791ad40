#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "localhost/options.h"
#include "platform/config.h"

namespace pellora {

/// A mistake in the flags or the settings. Its text is one line, and never holds a secret.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// All that the user can choose for a run, as docs/settings.md lists it.
struct Settings {
  Settings();

  /// These three throw UsageError.
  void Set(std::string_view key, std::string_view value);
  /// Takes "KEY=VALUE".
  void Assign(std::string_view assignment);
  /// Takes a file of "KEY=VALUE" lines, blank lines and "#" comments.
  void Read(const std::filesystem::path& file);

  /// Every key with its meaning, for --help.
  static std::string Help();

  /// Empty for the user's own.
  std::filesystem::path dataFolder;
  /// In pixels; 0 by 0 leaves the choice to the program.
  glm::ivec2 size{0};
  /// Addresses and the signing key are empty until they are set; the game fills in those that were not.
  platform::Config config;
  localhost::Options host;
};

/// The language of the user's locale where the game has it, else "en".
std::string SystemLanguage();

/// The text without the blanks at its ends.
std::string_view Trimmed(std::string_view text);

}  // namespace pellora
