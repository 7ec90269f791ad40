#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/table.h"

namespace pellora {

/// The interface's texts, "@10000" to "@10060" and "@20000" to "@20112". They are listed in strings_rows.cpp.
struct StringsTemplate : Table<StringsTemplate> {
  std::string key;
  int fontSize = 0;  ///< 0 leaves the text element its own size.
  std::string text;  ///< May hold line breaks, colour tags and numbered placeholders.

  /// Unlike the other tables this one is built once per run, in the language reported at its first use.
  static const Map& Dic();
  /// The key's text, or the empty text.
  static std::string Text(std::string_view key);

  static std::vector<StringsTemplate> Rows();
  /// Every character of the texts in any of the languages, and those of the numbers that they are filled with, each
  /// once and in order.
  static std::u32string Characters();
};

}  // namespace pellora
