/*
 * Exercises three places where values are kept: DataCore, whose typed maps reach Prefs on Save,
 * LocalStorage, whose texts are read by key, and Cache, which lives as long as the run. A relaunch
 * stands between writing and checking where it matters what survived.
 */
#include "foundation/cache.h"
#include "foundation/data_core.h"
#include "foundation/local_storage.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using StoresTest = EngineTest;

DataCore& Store() { return DataCore::Singleton(); }

TEST_F(StoresTest, SavesOnlyChangedMapsInTheirStoredFormAndLosesWhatWasNotSaved) {
  Store().SetIntOnce("SPIN_POWER", 40);
  Store().SetInt("A", -1);
  Store().SetLong("TIME_CHECK", 0);
  // One past 2^53 in size, which a double cannot hold; it comes back exact because longs are
  // stored as text.
  Store().SetLong("BIG", -9007199254740993);
  Store().SetBool("ON", true);
  Store().Save();
  EXPECT_FALSE(Prefs::HasKey("DC_STRING_MAP"));
  Store().SetString("SAVE_VERSION", "1");
  Store().Save();
  // Set after the last save, so the relaunch brings back -1.
  Store().SetInt("A", 2);
  Relaunch();

  EXPECT_EQ(Prefs::GetString("DC_ONCE_MAP"), R"({"SPIN_POWER":1})");
  EXPECT_EQ(Prefs::GetString("DC_INT_MAP"), R"({"SPIN_POWER":40,"A":-1})");
  EXPECT_EQ(Prefs::GetString("DC_LONG_MAP"), R"({"TIME_CHECK":"0","BIG":"-9007199254740993"})");
  EXPECT_EQ(Prefs::GetString("DC_BOOL_MAP"), R"({"ON":true})");
  EXPECT_EQ(Prefs::GetString("DC_STRING_MAP"), R"({"SAVE_VERSION":"1"})");
  EXPECT_EQ(Store().GetLong("TIME_CHECK", 5), 0);
  EXPECT_EQ(Store().GetLong("BIG"), -9007199254740993);
  EXPECT_EQ(Store().GetInt("ON", 9), 9) << "each type has its own keys";
}

TEST_F(StoresTest, TellsListenersOfEverySetButOfAOnceKeyOnlyOnce) {
  std::vector<int> seen;
  const auto note = [&seen](Object&, const DataCore::EventArgs& args) { seen.push_back(args.ArgIntValue); };
  auto owner = std::make_unique<Object>();
  Store().On(DataCore::kOnValueChanged, *owner, note);
  // Two registrations mean two calls: 40 arrives twice, Un takes one away, and the 5s arrive once
  // each. The second once-set is silent and the destroyed owner hears no 6.
  Store().On(DataCore::kOnValueChanged, *owner, note);
  Store().SetIntOnce("K", 40);
  Store().Un(DataCore::kOnValueChanged, *owner);
  Store().SetInt("K", 5);
  Store().SetInt("K", 5);
  Store().SetIntOnce("K", 40);
  EXPECT_EQ(Store().GetInt("K"), 5);
  owner.reset();
  Store().SetInt("K", 6);
  EXPECT_THAT(seen, ElementsAre(40, 40, 5, 5));
}

TEST_F(StoresTest, DamagedTextsReadAsAbsentAndAreKept) {
  Prefs::SetString("DC_INT_MAP", R"({"A":1,"B":)");
  Prefs::SetString("DC_BOOL_MAP", R"({"ON":true})");
  Prefs::SetString("DC_LONG_MAP", R"({"BAD":"12x","GOOD":"3"})");
  // Well-formed JSON, but no object, so it counts as damaged too.
  Prefs::SetString("DC_STRING_MAP", "[]");
  EXPECT_EQ(Store().GetInt("A", 7), 7);
  EXPECT_TRUE(Store().GetBool("ON"));
  EXPECT_EQ(Store().GetLong("BAD", 7), 7);
  EXPECT_EQ(Store().GetLong("GOOD"), 3);
  EXPECT_THAT(Log(), HasSubstr("DC_INT_MAP is damaged"));
  Store().SetInt("A", 2);
  Store().Save();
  Relaunch();
  EXPECT_EQ(Prefs::GetString("DC_INT_MAP_DAMAGED"), R"({"A":1,"B":)");
  EXPECT_EQ(Prefs::GetString("DC_STRING_MAP_DAMAGED"), "[]");
  EXPECT_EQ(Prefs::GetString("BAD_DAMAGED"), "12x");

  // A text already kept is not copied again; a different one gets a numbered key.
  for (const char* text : {"one", "one", "two"}) {
    LocalStorage::SetString("N", text);
    EXPECT_EQ(LocalStorage::GetLong("N", 4), 4);
  }
  EXPECT_EQ(Prefs::GetString("N_DAMAGED"), "one");
  EXPECT_EQ(Prefs::GetString("N_DAMAGED2"), "two");
}

TEST_F(StoresTest, CacheTellsOnlyOfIntsAndEndsWithTheRun) {
  std::vector<int> seen;
  const Object owner;
  Cache::On("RLX", owner, [&seen](const std::string&, int value) { seen.push_back(value); });
  EXPECT_EQ(Cache::AddInt("RLX", -1), -1);
  Cache::SetBool("RLX", true);
  // Removes the bool but leaves the int of the same name at -1.
  Cache::Remove("RLX");
  EXPECT_FALSE(Cache::GetBool("RLX"));
  EXPECT_EQ(Cache::GetInt("RLX"), -1);
  Relaunch();
  // Starts from 0 again, and the earlier listener is not told.
  EXPECT_EQ(Cache::AddInt("RLX", 1), 1);
  EXPECT_THAT(seen, ElementsAre(-1));
}

}  // namespace
}  // namespace pellora
