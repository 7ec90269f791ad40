#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pellora::localhost {

/// Whether the text is 32 letters and digits.
bool IsSigningKey(std::string_view text);

/// The key in a file that only its owner can read. A file that is missing or holds no key gets a new one. The client
/// keeps its own secrets in the same way with a twin (platform/secrets.h), as the host shares no code with it.
std::string KeptSigningKey(const std::filesystem::path& file);

}  // namespace pellora::localhost
