#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pellora::localhost {

/// One of the game's own pages as a web page in the language "en", "de" or "pt": the terms of use
/// ("/pellora/tos.html"), the privacy policy ("/privacy_policy.html") and the store's pages for rating, updating and
/// cashing out ("/store/rate.html", "/store/update.html", "/store/cash.html"); none for any other path. Another
/// language gets the English page.
std::optional<std::string> GamePage(std::string_view path, std::string_view language);

}  // namespace pellora::localhost
