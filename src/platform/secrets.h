#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The client's own secrets: the request-signing key, the install's secret and the stand-ins' secrets. The local host
// keeps its own in the same way with code of its own, since it shares none with the client that it answers.

namespace pellora::platform {

/// Whether the text can be a secret of the settings: 32 letters and digits.
bool IsSecret(std::string_view text);

/// A secret that nobody can guess: 32 letters and digits from the system's random source.
std::string NewSecret();

/// The secret kept in a file that only its owner can read. A file that is missing or holds none gets a new one.
std::string KeptSecret(const std::filesystem::path& file);

}  // namespace pellora::platform
