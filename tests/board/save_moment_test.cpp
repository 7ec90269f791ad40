#include "board/save_moment.h"

#include <fstream>
#include <functional>
#include <optional>
#include <regex>

#include "board/board_test.h"
#include "engine/storage/prefs.h"
#include "foundation/statistics.h"
#include "foundation/tools.h"
#include "sdk/ads_manager.h"
#include "support/files.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;

class SaveMomentTest : public BoardTest {
 protected:
  static std::vector<Vec3> Positions() {
    std::vector<Vec3> positions;
    for (const Node* piece : LevelOption::Pieces()) positions.push_back(piece->Position());
    return positions;
  }

  /// Launches after a kill, and answers the board file that the kill left.
  std::string LaunchAfterAKill() {
    const fs::path file = board_file::Path().lexically_relative(settings.dataFolder);
    const std::string board = ReadFile(Kill() / file);
    Launch();
    return board;
  }

  void Relaunched(const fs::path& data) {
    settings.dataFolder = data;
    Launch();
  }

  /// The seconds away that the last launch or return added.
  int OfflineSeconds() const {
    static const std::regex kLine("Current Offline Time: (\\d+)");
    std::smatch match;
    const std::string log = Log();
    int seconds = -1;
    for (auto at = log.cbegin(); std::regex_search(at, log.cend(), match, kLine); at = match[0].second) {
      seconds = std::stoi(match[1]);
    }
    return seconds;
  }
};

// The starting table, left alone, loses nothing; quit at any moment of its play, it loses nothing after the relaunch
// either, and nothing under the loading page moves.
TEST_F(SaveMomentTest, ARelaunchedTableGoesOnAsTheSavedOneWould) {
  for (const double quitAt : {3.3, 7.9, 12.6, 17.45}) {
    SCOPED_TRACE(quitAt);
    const TempFolder data;
    Relaunched(data.Path());
    Wait(quitAt);
    EXPECT_EQ(State().won + State().lost, 0);

    Quit();
    Start();
    ASSERT_TRUE(WaitUntil([] { return BoardTally::Pieces() > 0; }));
    const auto covered = Positions();
    ASSERT_FALSE(TableIsUp());
    ASSERT_TRUE(WaitForTable());
    EXPECT_EQ(Positions(), covered) << "the pile moved under the loading page";
    Wait(6);
    EXPECT_EQ(State().won + State().lost, 0);
  }
}

// A board file whose block of motion is missing (an older save) or damaged starts as still as it was saved: the pusher,
// started at the back of its stroke, poured over the edge the pieces that had lain on its top. A damaged block is
// logged once and kept aside.
TEST_F(SaveMomentTest, ABoardWithoutAUsableBlockOfMotionStartsStillAndLosesNothing) {
  const auto withInt = [](std::string bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    return bytes;
  };
  // The block opens with its tag, then its version, its count, and the first piece's id and position; the pusher's
  // stroke and six numbers and the pocket's three end it.
  struct Case {
    const char* name;
    std::function<std::string(const std::string& records, const std::string& block)> damage;
    bool damaged = true;
  };
  // The first relaunches the board whole, as the measure of what the same table loses with its motion.
  const Case cases[] = {
      {"whole", [](const std::string& records, const std::string& block) { return records + block; }, false},
      {"missing", [](const std::string& records, const std::string&) { return records; }, false},
      {"another version", [&](auto& records, auto& block) { return records + withInt(block, 16, 2); }},
      {"not a number", [&](auto& records, auto& block) { return records + withInt(block, 28, 0x7fc00000); }},
      {"an absurd count", [&](auto& records, auto& block) { return records + withInt(block, 20, 99999); }},
      {"cut short", [](auto& records, auto& block) { return records + block.substr(0, 45); }},
      {"a bad tag",
       [](auto& records, auto& block) { return records + std::string("\0\x0epellora.motiom", 16) + block.substr(16); }},
      {"an infinite pusher",
       [&](auto& records, auto& block) { return records + withInt(block, block.size() - 40, 0x7f800000); }},
      // Read whole, but no stroke of this pusher, or a place off the pocket's track.
      {"a stroke that is none",
       [&](auto& records, auto& block) { return records + withInt(block, block.size() - 44, 9); }},
      {"a pocket off its track",
       [&](auto& records, auto& block) { return records + withInt(block, block.size() - 12, 0x43fa0000); }},
      // A number that the block takes, but a place that no pusher of this table can stand in: 500 units before it.
      {"a pusher off the table",
       [&](auto& records, auto& block) { return records + withInt(block, block.size() - 24, 0x43fa0000); }},
  };
  std::optional<int> wholeLoses;
  for (const Case& damage : cases) {
    SCOPED_TRACE(damage.name);
    const TempFolder data;
    Relaunched(data.Path());
    Wait(3);
    for (int tap = 0; tap < 10; ++tap) {
      Tap({0.5f, 0.45f});
      Wait(0.2);
    }
    Wait(1);
    const fs::path file = board_file::Path();
    Quit();
    const std::string payload = Tools::UnGZip(ReadFile(file)).value_or("");
    const size_t block = payload.find(std::string("\0\x0epellora.motion", 16));
    ASSERT_NE(block, std::string::npos);
    std::ofstream(file, std::ios::binary)
        << Tools::CompressGZip(damage.damage(payload.substr(0, block), payload.substr(block)));

    const size_t logged = Log().size();
    Launch();
    const std::string log = Log().substr(logged);
    int lines = 0;
    for (size_t at = log.find("left out"); at != std::string::npos; at = log.find("left out", at + 1)) ++lines;
    EXPECT_EQ(lines, damage.damaged ? 1 : 0);
    EXPECT_EQ(fs::exists(file.string() + ".damaged"), damage.damaged);
    // Without the mend it lost some 16 pieces in these seconds, where the whole board loses none or, as a compiler
    // rounds the pile's steps otherwise, a piece that lay on the edge.
    Wait(4);
    const int loses = State().won + State().lost;
    if (!wholeLoses) wholeLoses = loses;
    EXPECT_LE(loses, *wholeLoses) << "the whole board lost " << *wholeLoses;
    EXPECT_LE(*wholeLoses, 1);
  }
}

// The slot pocket goes on from where it was saved, sliding or in its turn at an end, and waits under the loading page
// with the pile, so that the first spin after a relaunch comes when it would have come.
TEST_F(SaveMomentTest, ThePocketGoesOnFromWhereItWasSaved) {
  const auto pocket = [] { return &SlotCollision::Singleton()->node(); };
  for (const double quitAt : {2.0, 3.1, 3.9, 6.5}) {
    SCOPED_TRACE(quitAt);
    const TempFolder running, relaunched;
    Relaunched(running.Path());
    Wait(quitAt + 3);
    const Vec3 expected = pocket()->LocalPosition();
    const Quat turned = pocket()->LocalRotation();

    Relaunched(relaunched.Path());
    Wait(quitAt);
    const float saved = pocket()->LocalPosition().x;
    Quit();
    Start();
    ASSERT_TRUE(WaitForTable());
    EXPECT_NEAR(pocket()->LocalPosition().x, saved, 0.02) << "it slid under the loading page";
    Wait(3);
    EXPECT_NEAR(pocket()->LocalPosition().x, expected.x, 0.05);
    EXPECT_NEAR(std::abs(glm::dot(pocket()->LocalRotation(), turned)), 1, 1e-3);
  }
}

// A kill rolls the board and the balances back to the same moment, the last save, and counts only the time since then
// as time away.
TEST_F(SaveMomentTest, AKillRollsTheBoardAndTheBalancesBackTogether) {
  struct Moment {
    int energy;
    int chips;
    std::vector<std::string> ids;
  };
  std::map<std::string, Moment> moments;
  afterFrame = [&] { moments[ReadFile(board_file::Path())] = {State().energy, State().chips, Ids()}; };
  OpenTable();
  Focus(false);
  Skip(60);
  Focus(true);
  for (int tap = 0; tap < 20; ++tap) {
    Tap({0.3f + 0.1f * (tap % 5), 0.5f});
    Wait(0.4);
  }
  ASSERT_LT(State().energy, 40);
  afterFrame = nullptr;

  const std::string board = LaunchAfterAKill();
  EXPECT_LE(OfflineSeconds(), 1) << "the killed run's play counted as time away";
  const auto found = moments.find(board);
  ASSERT_NE(found, moments.end());
  const Moment& saved = found->second;
  EXPECT_EQ(State().energy, saved.energy);
  EXPECT_EQ(State().chips, saved.chips);
  EXPECT_EQ(Ids(), saved.ids);
}

// What the statistics count of a credit, such as the arena's points for chips or the piggy bank emptied by its prize,
// is rolled back by a kill with the credit, not twenty seconds further.
TEST_F(SaveMomentTest, AKillRollsTheStatisticsBackWithTheBalances) {
  OpenTable();
  Wait(21);
  const int chips = State().chips;
  const int points = Statistics::Instance().ArenaChips();
  const int pig = Statistics::Instance().PigProgress();
  PUtils::AddStarNumber(500);
  Statistics::Instance().CountPigProgress();
  Wait(1);

  LaunchAfterAKill();
  EXPECT_EQ(State().chips, chips + 500);
  EXPECT_EQ(Statistics::Instance().ArenaChips(), points + 500);
  EXPECT_EQ(Statistics::Instance().PigProgress(), pig + 1);
}

// The revenue that an advert is measured against is kept with the next save, not on its own: a video asked for, or an
// advert priced, between two saves would otherwise write the balances of a moment whose board was never saved.
TEST_F(SaveMomentTest, AnAdvertsRevenueWaitsForTheNextSave) {
  OpenTable();
  Wait(21);
  const int chips = State().chips;
  PUtils::AddStarNumber(500);
  Statistics::Instance().CountShakeAdRevenue(0.05);
  AdsManager::BeforePlayAd();
  Statistics::Instance().CountShakeAdRevenue(0.05);
  AdsManager::AfterPlayAd();

  LaunchAfterAKill();
  EXPECT_EQ(State().chips, chips);
}

// The gift's stamp is saved when it is offered, so its dollar must be on disk from the claim on: a kill in the frames
// after it, before the next spaced save, left the gift taken and the dollar gone.
TEST_F(SaveMomentTest, AKillJustAfterTheGiftsClaimKeepsItsDollar) {
  Set("local.arena", "false");
  for (const double killAt : {0.0, 0.1, 0.2, 0.3}) {
    SCOPED_TRACE(killAt);
    const TempFolder data;
    Relaunched(data.Path());
    Quit();
    Skip(86400 + 60);
    Launch();
    ASSERT_TRUE(WaitUntil([this] { return CanClick("Claim"); }));
    const double before = State().dollars;
    // As on a busy table, which saves twice a second: the claim comes just after a save.
    SaveMoment::Now();
    Click("Claim");
    Wait(killAt);

    LaunchAfterAKill();
    EXPECT_NEAR(State().dollars, before + 1, 1e-4);
    EXPECT_FALSE(CanClick("Claim"));
  }
}

// A save that a kill cut short leaves either the last moment or the new one, whole: never the new board with the old
// balances, or the other way round.
TEST_F(SaveMomentTest, ASaveCutShortIsFinishedOrForgottenWhole) {
  OpenTable();
  SaveMoment::Now();
  const std::string saved = ReadFile(board_file::Path());
  Main().DeleteGameSceneOldData();
  Put("chip05", kOnBed);
  const std::string emptied = *GameManager::GetInstance().BoardBytes();
  const fs::path next = board_file::Path().string() + ".next";

  struct Case {
    const char* name;
    bool settingsTookIt;
    std::vector<std::string> ids;
  };
  for (const Case& cut : {Case{"before the settings took it", false, {}}, Case{"after", true, {"chip05"}}}) {
    SCOPED_TRACE(cut.name);
    std::ofstream(board_file::Path(), std::ios::binary) << saved;
    std::ofstream(next, std::ios::binary) << emptied;
    Prefs::SetString("BOARD_DIGEST", PUtils::MD5Encrypt(cut.settingsTookIt ? emptied : saved));
    Main().RefreshGameFromGameLevel();
    if (cut.settingsTookIt) {
      EXPECT_EQ(Ids(), cut.ids);
      EXPECT_EQ(ReadFile(board_file::Path()), emptied);
    } else {
      EXPECT_GT(Ids().size(), 100u);
    }
    EXPECT_FALSE(fs::exists(next));
  }
}

}  // namespace
}  // namespace pellora
