/*
 * Formats time stamps, digests and file names, and reads vectors back from text. Malformed vectors
 * turn into zeros instead of errors.
 */
#include "sdk/kv_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/core/utf8.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/split.h"

namespace pellora {

std::string KVTexts::GetSystemYMDHMS() {
  std::string digits = Calendar::Text(Calendar::LocalNow());
  std::erase_if(digits, [](unsigned char character) { return !std::isdigit(character); });
  return digits;
}

// Keeps the first 8 digits, the length of the pattern.
std::string KVTexts::GetSystemYMD() { return GetSystemYMDHMS().substr(0, std::strlen("yyyyMMdd")); }

std::string KVTexts::Md5(std::string_view input) {
  std::string ascii;
  // Works on characters and not bytes, so "é" becomes one "?" and gives the same digest as "ü".
  for (const char32_t character : utf8::Decode(input)) ascii += character < 0x80 ? static_cast<char>(character) : '?';
  std::string digest = PUtils::MD5Encrypt(ascii);
  std::ranges::transform(digest, digest.begin(), [](unsigned char digit) { return std::toupper(digit); });
  return digest;
}

std::string KVTexts::CreateFileName(std::string_view path, int no, std::string_view suffix, int minDigits) {
  // The width is a minimum and counts the sign: with 3 digits, 7 gives "007", 1234 stays whole and
  // -7 gives "-07". A negative width would make fmt throw, hence the lower limit of 1.
  return fmt::format("{}{:0{}}{}", path, no, std::max(minDigits, 1), suffix);
}

Vec2 KVTexts::ParsePositionString(std::string_view str) { return ParseVector3String(str); }

Vec3 KVTexts::ParseVector3String(std::string_view str) {
  Vec3 vector(0);
  const std::size_t comma = str.find(',');
  // A comma after the first character also proves that there are at least two characters, so
  // size() - 2 below can't wrap around.
  if (comma == 0 || comma == str.npos) return vector;
  // Cuts the outer characters without a look at them, so the brackets must be there.
  std::vector<std::string> parts = SplitText(str.substr(1, str.size() - 2), ",");
  // Fills up or cuts to three parts: "(1, 2.5)" gives 1, 2.5 and 0.
  parts.resize(Vec3::length());
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    std::erase(parts[axis], ' ');
    vector[axis] = ParseFloat(parts[axis]).value_or(0);
  }
  return vector;
}

// strdup allocates with malloc, so the copy must go to free and not to delete.
char* KVTexts::CreateAnsi(const std::string& str) { return strdup(str.c_str()); }
void KVTexts::ReleaseAnsi(char* ptr) { std::free(ptr); }

}  // namespace pellora
