/*
 * Turns text and bytes into the forms that the host stores, compares and prints: pieces, printable
 * lines, times, hex, Base64, digests and random secrets. The functions share no state. Digests and
 * Base64 come from OpenSSL and randomness from getentropy, so nothing here needs seeding.
 */
#include "localhost/text.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <stdexcept>

namespace pellora::localhost {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

// The pieces are views into the text, which must outlive them. Splitting ",a,,b" at commas gives
// "a" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = std::min(text.find(separator, begin), text.size());
    if (end > begin) pieces.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return pieces;
}

std::string Printable(std::string_view text) {
  constexpr size_t kMaxLength = 80;
  std::string line(text.substr(0, kMaxLength));
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
  return line;
}

std::string FormatTime(int64_t time, const char* format) {
  const std::time_t seconds = time;
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  std::array<char, 64> text;
  // strftime returns 0 when the result and its NUL do not fit the 64 bytes, which gives an empty
  // text.
  return {text.data(), std::strftime(text.data(), text.size(), format, &parts)};
}

std::string Base64(std::string_view bytes) {
  // Each started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a NUL: 4 bytes need
  // (4 + 2) / 3 * 4 + 1 = 9, of which the resize keeps 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes), bytes.size()));
  return text;
}

std::string Sha1Hex(std::string_view bytes) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest;
  SHA1(Bytes(bytes), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(Bytes(bytes), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string HmacSha256Hex(std::string_view key, std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(bytes), bytes.size(), digest.data(), &size);
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

// An empty text gives empty bytes, not nothing.
std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const auto byte = ParseNumber<uint8_t>(hex.substr(i, 2), 16);
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

std::string RandomText(size_t length, std::string_view alphabet) {
  std::string text;
  while (text.size() < length) {
    uint64_t draw;  // Wide enough for the remainder's bias to vanish.
    if (getentropy(&draw, sizeof draw) != 0) throw std::runtime_error("the system has no random source");
    // The alphabet must not be empty, since the remainder divides by its size.
    text += alphabet[draw % alphabet.size()];
  }
  return text;
}

std::string RandomSecret() { return RandomText(32, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"); }

bool SameSecret(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same count from both texts, so the sizes must agree first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace pellora::localhost
