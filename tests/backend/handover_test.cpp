#include <fmt/format.h>

#include "backend/backend_test.h"
#include "features/arena_dialogs.h"
#include "foundation/local_storage.h"
#include "foundation/putils.h"
#include "localhost/local_host.h"
#include "localhost/text.h"

namespace pellora {
namespace {

constexpr char kPendingPath[] = "/api/user/tapjoy_reward";
constexpr char kConfirmPath[] = "/api/user/tapjoy_completed";
constexpr char kClaimPath[] = "/api/user/arena_claim";
/// Chips: far more than the table wins meanwhile.
constexpr int kReward = 1'000'000;

/// A reward or a prize that the host hands over once, and the worst moments to leave the game: each frame from the
/// moment its request leaves until well after its credit has been saved.
class HandoverTest : public BackendTest {
 protected:
  enum class Leave { Quit, Kill };

  /// Ends the run as `leave` would. A kill leaves the data folder as it is now, and tells the host nothing more: the
  /// game goes on from a copy of it, while the host keeps what it was told.
  void End(Leave leave) {
    if (leave == Leave::Kill) {
      host.Cause(ScriptedHost::Trouble::DropConnection);
      Kill();
      host.Cause(ScriptedHost::Trouble::None);
    }
    Quit();
  }

  /// A day in first place, with no dollars; the next day's launch shows its result.
  void WinADay() {
    Launch();
    PUtils::SetUSDNumber(0);
    PUtils::AddStarNumber(500'000);
    Server().UploadLogs("sync");
    Settle();
    Quit();
    Skip(24 * 3600);
  }

  /// Tells the host of a completed offer, as the offerwall's own servers do.
  void CompleteOffer() {
    const std::string fields =
        fmt::format("user_id=1&type=chips&value={}&worth=0.05&transaction_id=t{}", kReward, ++mTransactions);
    const std::string verifier = localhost::HmacSha256Hex(ScriptedHost::kOfferwallSecret, fields);
    ASSERT_EQ(host.Service()
                  .Handle({"POST", std::string(localhost::kOfferPath), "", fields + "&verifier=" + verifier})
                  .status,
              localhost::kHttpOk);
  }

  /// From the frame in which the request leaves to well after the credit has been saved.
  static constexpr int kFrames = 70;
  /// How to leave, and every how many frames.
  static constexpr std::pair<Leave, int> kMoments[] = {{Leave::Kill, 2}, {Leave::Quit, 7}};

  int mTransactions = 0;
};

TEST_F(HandoverTest, AnOfferRewardIsCreditedOnceWhateverMomentTheGameIsLeftAt) {
  Launch();
  Quit();
  int chips = 0;
  for (const auto& [leave, step] : kMoments) {
    for (int frames = 0; frames < kFrames; frames += step) {
      SCOPED_TRACE(fmt::format("{} frames after the rewards were asked for, {}", frames,
                               leave == Leave::Kill ? "killed" : "quit"));
      CompleteOffer();
      const int asked = host.Count(kPendingPath);
      Launch();

      ASSERT_TRUE(WaitUntil([&] { return host.Count(kPendingPath) > asked; }, 11));
      for (int i = 0; i < frames; ++i) Frame();
      End(leave);

      // The next collection confirms a reward that the last run noted and did not credit.
      Launch();
      const int askedAgain = host.Count(kPendingPath);
      ASSERT_TRUE(WaitUntil([&] { return host.Count(kPendingPath) > askedAgain; }, 11));
      Wait(1);
      chips += kReward;
      EXPECT_EQ(PUtils::GetStarNumber() / kReward, chips / kReward);
      EXPECT_EQ(LocalStorage::GetString("TAPJOY_CLAIMS"), "");
      Quit();
    }
  }
}

TEST_F(HandoverTest, AnArenaPrizeIsCreditedOnceWhateverMomentTheGameIsLeftAt) {
  int handed = 0;
  for (const auto& [leave, step] : kMoments) {
    for (int frames = 0; frames < kFrames; frames += step) {
      SCOPED_TRACE(fmt::format("{} frames after Claim, {}", frames, leave == Leave::Kill ? "killed" : "quit"));
      WinADay();
      Launch();
      ASSERT_TRUE(WaitUntil([this] { return CanClick("Claim"); }));
      const int claims = host.Count(kClaimPath);
      Click("Claim");
      for (int i = 0; i < frames; ++i) Frame();
      End(leave);

      Launch();
      Settle();
      // Either the host handed the prize over and it is in the balance, or it is still the player's to claim.
      const bool given = host.Count(kClaimPath) > claims;
      handed += given;
      EXPECT_FLOAT_EQ(PUtils::GetUSDNumber(), given ? 10 : 0);
      Quit();
    }
  }
  EXPECT_GT(handed, 30);

  // The host answers the device that it handed a prize over to as often as it asks; the game credits it once.
  Launch();
  ArenaYesterdayDialog::ShowDialog();
  ASSERT_TRUE(WaitUntil([this] { return CanClick("Claim"); }));
  const float dollars = PUtils::GetUSDNumber();
  Click("Claim");
  Settle();
  EXPECT_FLOAT_EQ(PUtils::GetUSDNumber(), dollars);
  EXPECT_TRUE(Shows("No rewards!"));
  Quit();

  // A prize that was not claimed is shown again at the next launch of the day.
  WinADay();
  Launch();
  ASSERT_TRUE(WaitUntil([this] { return CanClick("Claim"); }));
  Relaunch();
  ASSERT_TRUE(WaitUntil([this] { return CanClick("Claim"); }));
  Click("Claim");
  Settle();
  EXPECT_FLOAT_EQ(PUtils::GetUSDNumber(), 10);
  Relaunch();
  Settle();
  EXPECT_FALSE(CanClick("Claim"));
}

// A claim of an earlier day, asked again at a login, is answered only after the player has claimed yesterday's prize:
// that answer is about its own day, and leaves the new claim and the prize that the host hands over for it alone.
TEST_F(HandoverTest, AnAnswerAboutAnEarlierDaysClaimLeavesTheNewOneAlone) {
  WinADay();
  Launch();
  ASSERT_TRUE(WaitUntil([this] { return CanClick("Claim"); }));
  // A claim of some days ago whose answer never came; the host pays no such day any more.
  LocalStorage::SetString("ARENA_CLAIM", R"({"date_day":"20260309","rank":1,"credited":false})");
  ArenaYesterdayDialog::ClaimAgain();
  Click("Claim");
  Settle();
  EXPECT_EQ(host.Count(kClaimPath), 2);
  EXPECT_FLOAT_EQ(PUtils::GetUSDNumber(), 10);
  Relaunch();
  Settle();
  EXPECT_FLOAT_EQ(PUtils::GetUSDNumber(), 10) << "credited once";
}

// Damaged notes are set aside with one line each; what can be read of them still counts.
TEST_F(HandoverTest, ADamagedNoteIsSetAsideAndWhatCanBeReadOfItIsKept) {
  host.AnswerData(kConfirmPath, R"("1,7")");
  Launch([] {
    LocalStorage::SetString("TAPJOY_CLAIMS", R"([{"id":"7","type":"chips","value":"x"},"junk",)"
                                             R"({"id":"1","type":"chips","value":1000000,"worth":"0.05"}])");
    LocalStorage::SetString("ARENA_CLAIM", R"({"date_day":"20260309","rank":99,"credited":false})");
  });
  ASSERT_TRUE(WaitUntil([&] { return host.Count(kConfirmPath) == 1; }, 12));
  Settle();
  EXPECT_EQ(host.Last(kConfirmPath)["ids"], "1");
  EXPECT_EQ(PUtils::GetStarNumber() / kReward, 1);
  EXPECT_EQ(host.Count(kClaimPath), 0);
  const std::string log = Log();
  for (const char* key : {"TAPJOY_CLAIMS", "ARENA_CLAIM"}) {
    const std::string line = fmt::format("The stored value of {} is damaged", key);
    int lines = 0;
    for (size_t at = log.find(line); at != log.npos; at = log.find(line, at + 1)) ++lines;
    EXPECT_EQ(lines, 1) << key;
  }
}

}  // namespace
}  // namespace pellora
