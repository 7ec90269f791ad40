#pragma once

#include <string>
#include <string_view>

namespace pellora::platform {

/// Escapes every byte but ASCII letters, digits and those in `kept`. The default suits a value in an address's query.
std::string PercentEncoded(std::string_view text, std::string_view kept = "-._~");

}  // namespace pellora::platform
