/*
 * Checks how the fruit collection counts, saves and restores its kinds, and how single records are
 * read and written. Each kind has a name such as "5_2" and a record value from 1 to 36, four to a
 * group. The last kind, "9_4", stays out of reach, so that the set is not completed.
 */
#include "features/collection_data.h"

#include "engine/storage/prefs.h"
#include "foundation/compatible.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

using CollectionDataTest = EngineTest;

CollectionData& Fruits() { return CollectionData::Singleton(); }

CoinFile Record(float value, int count) {
  CoinFile file;
  file.SetValue(value);
  file.SetCollect(count);
  return file;
}

/// Two of every kind, but that many of "5_2".
void RestoreAll(int ofOneKind) {
  std::vector<CoinFile> files;
  // Value 18 is "5_2", since (5 - 1) * 4 + 2 = 18.
  for (float value = 1; value <= 36; ++value) files.push_back(Record(value, value == 18 ? ofOneKind : 2));
  Fruits().LoadCoinFiles(files);
}

TEST_F(CollectionDataTest, CountsEveryKindButTheLast) {
  const Object owner;
  std::vector<std::string> got;
  Fruits().On(CollectionData::kOnItemGot, owner, [&got](Object&, const ItemGotArgs& args) {
    got.push_back(args.ItemName + "x" + std::to_string(args.ItemNum));
  });
  for (const std::string& name : Compatible::FruitNames()) Fruits().AddItem(name);
  Fruits().AddItem("1_1");
  // The 36 names bring 35 events, as the last one is refused, and the second "1_1" brings one
  // more.
  ASSERT_EQ(got.size(), 36);
  EXPECT_EQ(got[34] + ' ' + got[35], "9_3x1 1_1x2");
  Relaunch();
  EXPECT_EQ(Fruits().ItemTypes(), 35);
  EXPECT_EQ(Fruits().GetTotalFruits(), 36);
  EXPECT_FALSE(Fruits().CanGetFruit("9_4"));
}

TEST_F(CollectionDataTest, ARestoreNeverLeadsToAFullSet) {
  RestoreAll(0);
  EXPECT_TRUE(Fruits().CanGetFruit("5_2"));
  Fruits().AddItem("5_2");
  EXPECT_FALSE(Fruits().CanGetFruit("5_2"));

  // This restore holds every kind, with "5_2" the scarcest at one piece. That kind is given up, so
  // the set is open again after the relaunch.
  RestoreAll(1);
  Fruits().AddItem("1_1");
  Relaunch();
  EXPECT_EQ(Fruits().GetItem("1_1"), 3);
  EXPECT_EQ(Fruits().GetItem("5_2"), 0);
  // A whole kind goes, not one piece: "1_2" falls from two to none. The empty "5_2" is passed
  // over, and "1_1" has three.
  Fruits().RemoveOne();
  EXPECT_EQ(Fruits().GetItem("1_2"), 0) << "the first of the fewest goes";
}

TEST_F(CollectionDataTest, TravelsAsRecords) {
  // Values outside 1 to 36 are dropped, even one too big for an int. Of two records for one kind
  // the later wins, so "1_1" ends with 2, not 9. A count of zero is kept.
  Fruits().LoadCoinFiles({Record(7, 0), Record(1, 9), Record(-1, 5), Record(37, 5), Record(1e30f, 5), Record(1, 2)});
  EXPECT_EQ(Prefs::GetString("COLLECTION_NEW"), R"({"2_3":0,"1_1":2})");
  const std::vector<CoinFile> files = Fruits().GetCoinFiles();
  ASSERT_EQ(files.size(), 2);
  EXPECT_EQ(files[0].Value(), 7);
  EXPECT_EQ(files[1].ToJson(),
            R"({"type":"3","value":"1","store":"0","produce":"0","collect":"2","lost":"0","table":"0"})");

  CoinFile file;
  EXPECT_TRUE(file.LoadJson(R"({"type":3,"value":"7","store":-4,"produce":1,"collect":3,"lost":4,"table":5})"));
  // The record lacks "table", so the load fails and must leave the earlier values untouched. The
  // store of -4 was already raised to 0.
  EXPECT_FALSE(file.LoadJson(R"({"type":3,"value":"8","store":9,"produce":9,"collect":9,"lost":9})"));
  EXPECT_EQ(file.ToSplitString(), "0,1,3,4,5");
  EXPECT_EQ(CoinFile::Parse(3, 7, "0,1,3,4,5").value().ToJson(), file.ToJson());
  EXPECT_FALSE(CoinFile::Parse(3, 7, "0,1"));
}

}  // namespace
}  // namespace pellora
