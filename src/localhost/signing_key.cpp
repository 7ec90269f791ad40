/*
 * Reads a signing key back from its file, or draws one and stores it there, so that later runs
 * find the same key.
 */
#include "localhost/signing_key.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

#include "localhost/text.h"

namespace pellora::localhost {

namespace fs = std::filesystem;

bool IsSigningKey(std::string_view text) {
  constexpr size_t kLength = 32;
  return text.size() == kLength && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c); });
}

std::string KeptSigningKey(const fs::path& file) {
  std::string key;
  std::ifstream(file) >> key;
  if (IsSigningKey(key)) return key;

  key = RandomSecret();
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  std::ofstream out(file);
  // Done before the key is written, so that the key does not lie in a file that others can read.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
  // The flush makes a full disk fail here, not unseen in the destructor.
  if (error || !(out << key << '\n').flush()) throw std::runtime_error("cannot keep a signing key in " + file.string());
  return key;
}

}  // namespace pellora::localhost
