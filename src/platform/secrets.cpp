/*
 * Makes random secrets and keeps them in files. `KeptSecret` returns what a file holds if it
 * passes `IsSecret`; otherwise it draws a new one, stores it and throws if that fails, so no
 * caller gets a secret that the next run would not find.
 */
#include "platform/secrets.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace pellora::platform {

namespace fs = std::filesystem;

namespace {

constexpr size_t kLength = 32;
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

bool IsSecret(std::string_view text) {
  return text.size() == kLength && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c); });
}

std::string NewSecret() {
  std::string secret;
  while (secret.size() < kLength) {
    uint64_t draw;  // Wide enough for the remainder's bias to vanish.
    if (getentropy(&draw, sizeof draw) != 0) throw std::runtime_error("the system has no random source");
    secret += kAlphabet[draw % kAlphabet.size()];
  }
  return secret;
}

std::string KeptSecret(const fs::path& file) {
  std::string secret;
  std::ifstream(file) >> secret;
  // A missing file leaves the text empty, which fails the length check like any damaged content.
  if (IsSecret(secret)) return secret;

  secret = NewSecret();
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  std::ofstream out(file);
  // The rights are narrowed while the file is still empty, before the secret goes in.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
  if (error || !(out << secret << '\n').flush()) throw std::runtime_error("cannot keep a secret in " + file.string());
  return secret;
}

}  // namespace pellora::platform
