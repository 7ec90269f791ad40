/*
 * Checks that the map iterates in insertion order, whatever is changed or erased in between.
 */
#include "foundation/ordered_map.h"

#include <gmock/gmock.h>

#include <string>

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMapTest, KeepsInsertionOrderThroughChanges) {
  OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
  map["c"] += 10;
  // A second emplace leaves the stored 3 alone.
  EXPECT_FALSE(map.emplace("b", 99).second);
  EXPECT_TRUE(map.erase("a"));
  EXPECT_FALSE(map.erase("a"));
  EXPECT_EQ(map.Find("a"), nullptr);
  // The erased key starts again from zero and goes to the end.
  ++map["a"];

  EXPECT_THAT(map, ElementsAre(Pair("c", 11), Pair("b", 3), Pair("a", 1)));
  EXPECT_EQ(map.at("b"), 3);
}

}  // namespace
}  // namespace pellora
