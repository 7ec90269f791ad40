#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellora {

/// The pieces between the separators, empty ones included; so always at least one.
inline std::vector<std::string> SplitText(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace pellora
