/*
 * Escapes byte by byte, so a UTF-8 character of several bytes becomes several escapes: "é" gives
 * %C3%A9, even if `kept` lists its bytes.
 */
#include "platform/percent_encoding.h"

#include <fmt/format.h>

#include <cctype>

namespace pellora::platform {

std::string PercentEncoded(std::string_view text, std::string_view kept) {
  std::string encoded;
  for (const unsigned char byte : text) {
    const bool plain = byte < 0x80 && (std::isalnum(byte) || kept.find(static_cast<char>(byte)) != kept.npos);
    encoded += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace pellora::platform
