/*
 * Checks the game's data tables: how rows are looked up, what chosen rows hold, and whether keys
 * in one table exist in another. Tem finds one row by its key, Lis lists the rows under the
 * leading parts of a key, and Dic gives the whole table. The texts depend on a language that stays
 * fixed for a run, so their tests reset the run's state before choosing another.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/run_local.h"
#include "foundation/local_language.h"
#include "tables/drop_tables.h"
#include "tables/scene_tables.h"
#include "tables/slot_tables.h"
#include "tables/sound_template.h"
#include "tables/strings_template.h"
#include "tables/track_event_template.h"

namespace pellora {
namespace {

using testing::ElementsAre;

// Drops the keys but keeps the table's order, so that a row can be compared as a plain list.
std::vector<int> Values(const OrderedMap<std::string, int>& weights) {
  std::vector<int> values;
  for (const auto& [key, weight] : weights) values.push_back(weight);
  return values;
}

TEST(TablesTest, LooksRowsUpByWholeKeyParts) {
  ASSERT_NE(ActiveRandomTemplate::Tem("ARandom001:3"), nullptr);
  // Parts given separately are joined with a colon, so both forms reach the same row.
  EXPECT_EQ(ActiveRandomTemplate::Tem("ARandom001", 3), ActiveRandomTemplate::Tem("ARandom001:3"));
  EXPECT_EQ(SceneTemplate::Tem("scene001"), nullptr);

  const auto firstDay = ActiveRandomTemplate::Lis("ARandom001");
  ASSERT_EQ(firstDay.size(), 6u);
  EXPECT_EQ(firstDay.back()->key, "ARandom001:6");
  EXPECT_EQ(ActiveRandomTemplate::Lis("ARandom001", 3).size(), 1u);
  // A prefix must end where a part ends: "ARandom00" begins many keys but is no whole part of one.
  EXPECT_TRUE(ActiveRandomTemplate::Lis("ARandom00").empty());
  EXPECT_EQ(ActiveRandomTemplate::Lis().size(), 52u);
}

TEST(TablesTest, DropRowsHoldTheirWeights) {
  EXPECT_EQ(ActiveRandomTemplate::Tem("ARandom002:5")->Jackpot, 1);
  EXPECT_EQ(ActiveRandomTemplate::Tem("ARandom002:6")->Jackpot, 0);
  EXPECT_EQ(ActiveRandomTemplate::Tem("ARandom003:1")->Jackpot, 0);
  EXPECT_THAT(Values(PassiveRandomTemplate::Tem("PRandom004")->Weights()),
              ElementsAre(12, 8, 3, 2, 1, 1, 0, 0, 0, 0, 10, 10, 10, 10, 100, 100, 100, 100, 100, 100));

  // Each kind that can be drawn needs a chip row, or a draw could name a piece that does not
  // exist.
  for (const auto& [kind, weight] : PieceWeights().Weights()) EXPECT_NE(ChipTemplate::Tem(kind), nullptr) << kind;
  EXPECT_EQ(ChipTemplate::Tem("chip3")->file, "chip03");
  EXPECT_EQ(ChipTemplate::Tem("Match3")->file, "3");
  EXPECT_EQ(SpecialRandomTemplate::Tem("Gift")->chipKey, "PRandom008;1");
}

TEST(TablesTest, SlotRowsCoverEveryCombination) {
  // Three reels with the values 1 to 8 give 8 x 8 x 8 rows, so a key with a 9 finds none.
  EXPECT_EQ(SlotTemplate::Dic().size(), 512u);
  const SlotTemplate& row = *SlotTemplate::Tem("SlotsPair352");
  EXPECT_THAT((std::array{row.slot1, row.slot2, row.slot3}), ElementsAre(3, 5, 2));
  EXPECT_EQ(SlotTemplate::Tem("SlotsPair999"), nullptr);
  EXPECT_THAT(Values(ActiveRandomSlotsTemplate::Tem("ARandom005:5")->Weights()),
              ElementsAre(0, 168, 168, 0, 0, 0, 168, 0, 504));
}

TEST(TablesTest, ScenesAndLevelsFollowTheirFormulas) {
  EXPECT_EQ(SceneTemplate::OfScene(1)->unlockType, SceneTemplate::kFree);
  EXPECT_EQ(SceneTemplate::OfScene(12)->unlockNum, 130000);
  EXPECT_EQ(SceneTemplate::OfScene(13), nullptr);
  EXPECT_EQ(ChallengTemplate::Tem("L4")->unlockDesc, "Locked until Level 4.Gold Rush");
  for (const auto* level : ChallengTemplate::Lis()) EXPECT_NE(ChallengEffectTemplate::Tem(level->effectId), nullptr);
}

TEST(TablesTest, FeverStopsExactlyTheSoundsThatItSilences) {
  // The added comma ends the last key like the others, so each is searched together with its comma
  // and a key that merely begins another does not match.
  const std::string stopped = SoundTemplate::Tem("Game:fever")->MutexAndStopSoundID + ',';
  for (const auto& [key, sound] : SoundTemplate::Dic()) {
    // Compared both ways: a sound on the list must name the fever as what silences it, and a sound
    // that names the fever must be on the list.
    EXPECT_EQ(stopped.find(key + ',') != std::string::npos, sound.MutexSoundID == "Game:fever") << key;
  }
}

TEST(TablesTest, WhitelistHoldsOnlyItsEvents) {
  EXPECT_EQ(TrackEventTemplate::Dic().size(), 33u);
  EXPECT_NE(TrackEventTemplate::Tem("Slots_active_5"), nullptr);
  EXPECT_EQ(TrackEventTemplate::Tem("Slots_active_6"), nullptr);
}

class TextsTest : public testing::Test {
 protected:
  // The reset has to come first, because the first lookup fixes the language. The texts are
  // returned by value, so one language can be kept while another is loaded.
  static StringsTemplate::Map TextsIn(Language language) {
    ResetRunLocals();
    LocalLanguage::SetLanguage(language);
    return StringsTemplate::Dic();
  }

  // Lets the next test begin without the language fixed here.
  void TearDown() override { ResetRunLocals(); }
};

TEST_F(TextsTest, TheFirstLookupFixesTheLanguageForTheRun) {
  TextsIn(Language::German);
  // Comes after the German texts were looked up, so it has no effect until the reset below; the
  // font size then changes from 50 to 0.
  LocalLanguage::SetLanguage(Language::Portuguese);
  EXPECT_EQ(StringsTemplate::Text("@10002"), "Lädt");
  EXPECT_EQ(StringsTemplate::Tem("@10006")->fontSize, 50);

  ResetRunLocals();
  EXPECT_EQ(StringsTemplate::Tem("@10006")->fontSize, 0);
  EXPECT_EQ(Format(StringsTemplate::Text("@20065"), 1000000, "$2"), "1000000 Tokens = $2 Gift Card");
  EXPECT_EQ(StringsTemplate::Text("@30000"), "");
}

TEST_F(TextsTest, EveryTranslationKeepsItsPlaceholders) {
  // Takes three characters from each brace, such as {0}. A multiset ignores the order, which a
  // translation may change, but notices a placeholder that is lost or repeated.
  const auto placeholders = [](const std::string& text) {
    std::multiset<std::string> found;
    for (auto at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) found.insert(text.substr(at, 3));
    return found;
  };
  const auto english = TextsIn(Language::English);
  EXPECT_EQ(english.size(), 179u);
  for (const Language language : {Language::German, Language::Portuguese}) {
    for (const auto& [key, row] : TextsIn(language)) {
      EXPECT_FALSE(row.text.empty()) << key;
      EXPECT_EQ(placeholders(row.text), placeholders(english.at(key).text)) << key;
    }
  }
}

}  // namespace
}  // namespace pellora
