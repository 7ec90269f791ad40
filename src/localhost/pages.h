#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pellora::localhost {

/// The game's own terms of use ("/pellora/tos.html") or privacy policy ("/privacy_policy.html") as a web page in the
/// language "en", "de" or "pt"; none for any other path. Another language gets the English page.
std::optional<std::string> LegalPage(std::string_view path, std::string_view language);

}  // namespace pellora::localhost
