#pragma once

#include <string>
#include <string_view>

namespace pellora::platform::desktop {

/// HMAC-SHA256 of the text under the key, in lower-case hex: how the stand-ins vouch for what they tell the host.
std::string HmacSha256Hex(std::string_view key, std::string_view text);

}  // namespace pellora::platform::desktop
