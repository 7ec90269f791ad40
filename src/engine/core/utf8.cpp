/*
 * Converts text between UTF-8 bytes and code points. Both directions share the same length table
 * and the same test for a valid character, and neither fails: whatever is invalid becomes the
 * replacement character.
 */
#include "engine/core/utf8.h"

#include <array>
#include <bit>

namespace pellora::utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// By sequence length: the first character that needs that many bytes.
constexpr std::array<char32_t, 5> kFirstOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t c) { return c <= 0x10ffff && (c < 0xd800 || c > 0xdfff); }

/// Takes one character off the front of a text that is not empty.
char32_t Take(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // One leading 1 bit marks a continuation byte without its lead, and no lead has more than four.
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7fu >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text, since it may begin the next character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  // Refuses overlong forms too: C0 80 gives 0, below the 0x80 that two bytes start at.
  return character >= kFirstOfLength[length] && IsCharacter(character) ? character : kReplacement;
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += Take(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) {
    if (!IsCharacter(character)) character = kReplacement;
    int length = 1;
    while (length < 4 && character >= kFirstOfLength[length + 1]) ++length;
    // The cast keeps the low byte: for U+20AC the length is 3, 0xff00 >> 3 ends in E0, and the top
    // bits add 2, giving E2.
    const unsigned lead = length == 1 ? 0 : 0xff00u >> length;
    text += static_cast<char>(lead | character >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
  }
  return text;
}

}  // namespace pellora::utf8
