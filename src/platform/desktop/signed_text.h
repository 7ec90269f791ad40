#pragma once

#include <string>
#include <string_view>

namespace pellora::platform::desktop {

/// HMAC-SHA256 of the text under the key, in lower-case hex: how the stand-ins vouch for what they tell the host. The
/// host checks it with a twin of its own (localhost/text.h), as it shares no code with the client that it answers;
/// the two meet in the login's access token and the offerwall's reward callback, which the game's tests send to it.
std::string HmacSha256Hex(std::string_view key, std::string_view text);

}  // namespace pellora::platform::desktop
