#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pellora::localhost {

inline constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

/// The number that the whole text spells, or nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text, int base = 10) {
  T value{};
  const char* end = text.data() + text.size();
  const auto result = [&] {
    if constexpr (std::is_integral_v<T>) {
      return std::from_chars(text.data(), end, value, base);
    } else {
      return std::from_chars(text.data(), end, value);
    }
  }();
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

/// The pieces between separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A short form of the text that is safe inside one line of output.
std::string Printable(std::string_view text);

/// Unix seconds as UTC, in a `strftime` format.
std::string FormatTime(int64_t time, const char* format);

std::string Base64(std::string_view bytes);
std::string Sha1Hex(std::string_view bytes);
/// SHA-256 of the bytes in lower-case hex: how the host keeps the secrets that it is shown.
std::string Sha256Hex(std::string_view bytes);
/// HMAC-SHA256 of the bytes under the key, in lower-case hex: how it checks the login's access tokens and the
/// offerwall's reward callbacks. The client's stand-ins sign them with a twin (platform/desktop/signed_text.h), as the
/// host shares no code with the client that it answers, just as a real host shares none with the services it checks.
std::string HmacSha256Hex(std::string_view key, std::string_view bytes);
/// The bytes that a text of hex digit pairs spells, or nothing.
std::optional<std::string> FromHex(std::string_view hex);

/// Unguessable text of the given length.
std::string RandomText(size_t length, std::string_view alphabet);
/// 32 unguessable letters and digits: a token or a signing key.
std::string RandomSecret();
/// Compares in a time that does not tell where the texts differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace pellora::localhost
