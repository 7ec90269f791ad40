/*
 * Checks the tolerant JSON layer: parsing gives null for broken or oversized input, and the typed
 * readers give an empty result for a value that does not fit. Callers can therefore chain lookups
 * without testing each step.
 */
#include "foundation/json_read.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace pellora {
namespace {

TEST(JsonRead, ReadsNumbersFromTheirTextAndRefusesTheRest) {
  const Json value = json::Parse(R"({"n":7,"t":"7","half":12.5,"big":4294967296,"word":"x","no":null,"on":"True"})");
  EXPECT_EQ(json::Int(value, "n"), 7);
  EXPECT_EQ(json::Int(value, "t"), 7);
  EXPECT_EQ(json::Float(value, "half"), 12.5f);
  EXPECT_EQ(json::Text(value, "half"), "12.5");
  EXPECT_EQ(json::Int64(value, "big"), 4294967296);
  EXPECT_EQ(json::Bool(value, "on"), true);
  // Each name fails for its own reason: a fraction, 2^32 beyond an int, a word, a null, a truth
  // value and a missing member.
  for (const char* name : {"half", "big", "word", "no", "on", "absent"}) EXPECT_FALSE(json::Int(value, name)) << name;
  EXPECT_FALSE(json::Float(json::Parse("1e300")));
  EXPECT_FALSE(json::Double(Json("nan")));
  EXPECT_FALSE(json::Text(value));
}

TEST(JsonRead, LooksUpMembersOfAnythingAndUnwrapsNestedTexts) {
  for (const char* text : {"[1]", "3", R"("a")", "null", "{", ""}) {
    const Json value = json::Parse(text);
    EXPECT_TRUE(json::Member(json::Member(value, "a"), "b").is_null()) << text;
  }
  EXPECT_EQ(json::Int(json::Nested(Json(R"({"a":1})")), "a"), 1);
  // The inner text is valid JSON, but a bare number is not accepted as a nested value.
  EXPECT_TRUE(json::Nested(Json("5")).is_null());
}

TEST(JsonRead, RefusesWhatIsTooDeepWideOrLong) {
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(json::Parse(nested(json::kMaxDepth)).is_array());
  EXPECT_TRUE(json::Parse(nested(json::kMaxDepth + 1)).is_null());
  // The escaped quote comes first, so a depth count that took it for the string's end would go on
  // to count the brackets.
  EXPECT_TRUE(json::Parse(R"("\")" + nested(100) + '"').is_string()) << "brackets in a string do not count";

  std::string wide = "{";
  for (int i = 0; i < json::kMaxMembers; ++i) wide += '"' + std::to_string(i) + "\":0,";
  // The loop fills the limit exactly, and "last" is the one member too many.
  EXPECT_TRUE(json::Parse(wide + R"("last":0})").is_null());
  // The two quotes push the text past the byte limit.
  EXPECT_TRUE(json::Parse('"' + std::string(json::kMaxBytes, 'a') + '"').is_null());
}

TEST(JsonRead, WritesCompactAsciiInOrder) {
  // The stray byte \xff is not valid UTF-8 and becomes the replacement character instead of making
  // the write fail.
  EXPECT_EQ(json::Write(Json{{"z", "é\xff"}, {"a", 1}}), R"({"z":"\u00e9\ufffd","a":1})");
}

}  // namespace
}  // namespace pellora
