#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace pellora {

/// Members keep their order.
using Json = nlohmann::ordered_json;

// JSON from outside may have any shape, so nothing here throws: what is missing or of another kind reads as null or
// as nothing, and lookups can be chained.
//
//   const Json answer = json::Parse(text);
//   const int chips = json::Int(json::Member(answer, "data"), "chips").value_or(0);
namespace json {

constexpr std::size_t kMaxBytes = 4 << 20;
constexpr std::size_t kMaxDepth = 32;
/// Of one object. Members are searched one by one, so a huge object would stall the game.
constexpr int kMaxMembers = 2048;

/// Null when the text is not JSON or goes beyond the limits above.
Json Parse(std::string_view text);
/// An object or array that may have been sent either as it is or as a string holding its text; otherwise null.
Json Nested(const Json& value);
/// Null when the value is no object or lacks the member.
const Json& Member(const Json& value, std::string_view name);
const Json& Member(Json&&, std::string_view) = delete;

/// A string's characters, a number's digits, "true" or "false". Nothing for null, an object or an array.
std::optional<std::string> Text(const Json& value);
// These read the value's text, so 7 and "7" are the same. Nothing when it is no finite number in the type's range.
std::optional<std::int32_t> Int(const Json& value);
std::optional<std::int64_t> Int64(const Json& value);
std::optional<float> Float(const Json& value);
std::optional<double> Double(const Json& value);
/// From "true" or "false", in any letter case.
std::optional<bool> Bool(const Json& value);

// The same of a member.
inline auto Text(const Json& object, std::string_view name) { return Text(Member(object, name)); }
inline auto Int(const Json& object, std::string_view name) { return Int(Member(object, name)); }
inline auto Int64(const Json& object, std::string_view name) { return Int64(Member(object, name)); }
inline auto Float(const Json& object, std::string_view name) { return Float(Member(object, name)); }
inline auto Double(const Json& object, std::string_view name) { return Double(Member(object, name)); }
inline auto Bool(const Json& object, std::string_view name) { return Bool(Member(object, name)); }

/// Compact, and ASCII only: other characters are escaped, and bytes that are not UTF-8 become U+FFFD.
std::string Write(const Json& value);

}  // namespace json
}  // namespace pellora
