/*
 * Reads JSON from text without throwing on malformed input and turns single values into the type a
 * caller wants. Parse checks size, depth and member counts before the parser runs. The typed
 * readers go through Text, so a number and the same number written as a string read alike. Failure
 * shows as a null value or an empty optional.
 */
#include "foundation/json_read.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/resources.h"
#include "foundation/number_text.h"

namespace pellora::json {
namespace {

/// Measures the text before anything is built from it. Whether it is JSON at all is for the parser to say.
bool WithinLimits(std::string_view text) {
  if (text.size() > kMaxBytes) return false;
  std::vector<int> members;  // One count for each open object or array.
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char character = text[at];
    if (character == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (character == '\\') ++at;
    } else if (character == '{' || character == '[') {
      if (members.size() == kMaxDepth) return false;
      members.push_back(0);
    } else if (!members.empty()) {
      if (character == '}' || character == ']') members.pop_back();
      // Outside strings a colon marks one object member, so array elements are not counted. On a
      // closing bracket the list may just have become empty, but the character is then no colon
      // and back is not called.
      if (character == ':' && ++members.back() > kMaxMembers) return false;
    }
  }
  return true;
}

template <class Number>
std::optional<Number> FromText(const Json& value, std::optional<Number> (*parse)(std::string_view)) {
  const auto text = Text(value);
  return text ? parse(*text) : std::nullopt;
}

}  // namespace

Json Parse(std::string_view text) {
  if (!WithinLimits(text)) return nullptr;
  // The false turns exceptions off; bad text comes back as a discarded value, which becomes null
  // below.
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return nullptr;
  return value;
}

Json Nested(const Json& value) {
  // Takes an object or array either directly or packed as text inside a string; a plain number or
  // word gives null.
  Json nested = value.is_string() ? Parse(value.get_ref<const std::string&>()) : value;
  if (!nested.is_structured()) return nullptr;
  return nested;
}

// The result refers into the given value and must not outlive it. A missing name, or a value that
// is no object, gives the shared null.
const Json& Member(const Json& value, std::string_view name) {
  static const Json kNull;
  const auto found = value.find(std::string(name));
  return found == value.end() ? kNull : *found;
}

std::optional<std::string> Text(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  // Must precede the next test, since floats count as numbers there too.
  if (value.is_number_float()) return NumberText(value.get<double>());
  if (value.is_number() || value.is_boolean()) return value.dump();
  return std::nullopt;
}

std::optional<std::int32_t> Int(const Json& value) { return FromText(value, ParseInt32); }
std::optional<std::int64_t> Int64(const Json& value) { return FromText(value, ParseInt64); }
std::optional<float> Float(const Json& value) { return FromText(value, ParseFloat); }
std::optional<double> Double(const Json& value) { return FromText(value, ParseDouble); }

// Accepts true and "TRUE" alike, but not 1, whose text is "1".
std::optional<bool> Bool(const Json& value) {
  const std::string text = LowerCase(Text(value).value_or(""));
  if (text != "true" && text != "false") return std::nullopt;
  return text == "true";
}

// Gives one line of pure ASCII; invalid UTF-8 is replaced, where the default handler would throw.
std::string Write(const Json& value) { return value.dump(-1, ' ', true, Json::error_handler_t::replace); }

}  // namespace pellora::json
