/*
 * Runs whole launches of the game against a scripted host to check how it upgrades an old save,
 * logs in and keeps its statistics uploaded. The host's answers are set before a launch or between
 * waits, and the tests then read back the requests it recorded along with the balances, group and
 * gates in the game. A launch first settles the upgrade, which decides the group, and then logs in
 * by token or as a guest; a failed login is tried again after 20 seconds. Statistics go up with a
 * sync request, after a login and then every three minutes.
 */
#include <fmt/format.h>

#include "backend/backend_test.h"
#include "backend/gserver.h"
#include "features/arena_data.h"
#include "features/collection_data.h"
#include "foundation/compatible.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "tables/strings_template.h"

namespace pellora {
namespace {

using testing::HasSubstr;
using testing::Not;

using BackendLoginTest = BackendTest;
using BackendUpgradeTest = BackendTest;

/// An install from before the save upgrade.
void OldSave() {
  PUtils::SetStarNumber(700);
  PUtils::SetUSDNumber(2.5f);
  // In requests and answers a fruit is one number, (first - 1) * 4 + second, so "3_2" travels as
  // (3 - 1) * 4 + 2 = 10.
  CollectionData::Singleton().AddItem("3_2");
}

TEST_F(GameTest, AFreshInstallUpgradesLogsInAndKeepsItsAccountOnTheLocalHost) {
  Launch();
  ASSERT_TRUE(WaitUntil([] { return Server2::Singleton()->IsLoggedIn(); }));
  EXPECT_EQ(State().group, "B");
  EXPECT_TRUE(Server2::IsArenaOpen() && Server2::IsArenaAdOpen() && Server2::IsSlotsAgainOpen() &&
              Server2::IsPigletsOpen() && Server2::IsHorseRaceLampOpen() && PUtils::IsTapjoyEnabled());
  const std::string token = Server2::GetAuthToken();
  PUtils::AddStarNumber(1235);

  Relaunch();
  ASSERT_TRUE(WaitUntil([] { return ArenaData::Instance().MyRank(); }));
  EXPECT_EQ(Server2::GetAuthToken(), token);
  EXPECT_GE(ArenaData::Instance().MyRank()->CupNum, 1235) << "uploaded on the way out";

  // A launch that lost its token logs in as a guest, and its own secret gets it the same account back.
  const std::string userId = Server2::GetUserId();
  const std::string secret = platform::Config::Current().installSecret;
  ASSERT_EQ(secret.size(), 32u);
  Quit();
  // The token is cleared before this launch logs in, so the stored secret is all that can lead
  // back to the same user id.
  Launch([] { Server2::SetAuthToken(""); });
  ASSERT_TRUE(WaitUntil([] { return Server2::Singleton()->IsLoggedIn(); }));
  EXPECT_EQ(Server2::GetUserId(), userId);
  EXPECT_EQ(platform::Config::Current().installSecret, secret) << "kept in the data folder";
  // The list holds the token from before the loss and the one issued after it, as neither may
  // reach the log.
  for (const std::string& kept : {token, Server2::GetAuthToken(), secret, platform::Config::Current().signingKey}) {
    EXPECT_THAT(Log(), Not(HasSubstr(kept)));
  }
}

TEST_F(BackendUpgradeTest, UploadsTheOldSaveOnceAndTakesBackWhatTheHostDecides) {
  // The collect value is inserted without quotes, so that a caller can pass null as well as a
  // number.
  const auto fruit = [](int value, const char* collect) {
    return fmt::format(R"({{"type":3,"value":"{}","store":0,"produce":0,"collect":{},"lost":0,"table":0}})", value,
                       collect);
  };
  // One of the four entries is usable: number 7 is (2 - 1) * 4 + 3, thus "2_3", with 3 collected.
  // Number 37 would be "10_1", the third entry has no count, and the bare 7 is no object; they are
  // skipped without spoiling the rest.
  host.AnswerData(kUpgradePath,
                  fmt::format(R"({{"balance":{{"money":"1.25","chips":40}},"save":[{},{},{},7],"cash_100":"B"}})",
                              fruit(7, "3"), fruit(37, "1"), fruit(8, "null")));
  Launch(OldSave);
  const auto sent = host.Last(kUpgradePath);
  EXPECT_EQ(sent.Names(), "token udid save balance timestamp cash_100");
  EXPECT_EQ(sent["balance"], R"({"money":"2.5","chips":"700"})");
  EXPECT_EQ(sent["save"], R"({"coins":"[{\"type\":\"3\",\"value\":\"10\",\"store\":\"0\",\"produce\":\"0\",)"
                          R"(\"collect\":\"1\",\"lost\":\"0\",\"table\":\"0\"}]","version":"1"})");
  // The request still names group A, because the group B of line two's answer applies only once
  // that answer is in.
  EXPECT_EQ(sent["cash_100"], "A");
  EXPECT_EQ(PUtils::GetStarNumber(), 40);
  EXPECT_EQ(PUtils::GetUSDNumber(), 1.25f);
  // The host's fruit replaces the local collection and is not merged into it, so the "3_2" of the
  // old save is gone.
  EXPECT_EQ(CollectionData::Singleton().CollData(), (CollectionData::Counts{{"2_3", 3}}));
  EXPECT_EQ(State().group, "B");

  Relaunch();
  EXPECT_EQ(host.Count(kUpgradePath), 1);
}

// Group A's cap and rating prompt are not for a group-B player.
TEST_F(BackendUpgradeTest, TheGroupIsSetBeforeTheBalancesMeetItsCapAndItsPrompts) {
  for (const float dollars : {50.0f, 5.0f}) {
    SCOPED_TRACE(dollars);
    // An install upgrades once, so each amount needs a data folder of its own to get the scripted
    // answer.
    const TempFolder install;
    settings.dataFolder = install.Path();
    host.AnswerData(kUpgradePath, fmt::format(R"({{"balance":{{"money":"{}","chips":40}},"cash_100":"B"}})", dollars));
    Launch(OldSave);
    EXPECT_EQ(State().group, "B");
    EXPECT_EQ(PUtils::GetUSDNumber(), dollars);
    // The wait gives a wrong prompt time to appear; without it the check for none would pass too
    // early.
    Wait(3);
    EXPECT_THAT(State().dialogs, Not(testing::Contains(HasSubstr("Rate"))));
    Quit();
  }
}

TEST_F(BackendUpgradeTest, AnUnusableAnswerCostsThePlayerNothing) {
  // In turn: no body, a code that is no number, a code that reports an error, and a sound code
  // around unusable balances and fruit. The second and third offer group B, which must not be
  // taken from an answer that failed.
  for (const char* answer :
       {"", R"({"code":"x","time":1,"message":"","data":{"cash_100":"B"}})",
        R"({"code":7,"time":1,"message":"","data":{"cash_100":"B"}})",
        R"({"code":0,"time":1,"message":"","data":{"balance":{"chips":-1,"money":1},"save":3}})"}) {
    SCOPED_TRACE(answer);
    const TempFolder install;
    settings.dataFolder = install.Path();
    host.Answer(kUpgradePath, answer);
    Launch(OldSave);
    EXPECT_TRUE(Compatible::IsPlayerUpgrade());
    EXPECT_EQ(State().group, "A");
    EXPECT_EQ(PUtils::GetStarNumber(), 700);
    EXPECT_EQ(CollectionData::Singleton().GetItem("3_2"), 1);
    Quit();
  }
}

TEST_F(BackendLoginTest, OfflineTheGameStartsInGroupAAndLogsInWhenTheHostComesBack) {
  host.Answer("*", "", 503);
  Launch();
  EXPECT_TRUE(Shows(StringsTemplate::Text("@20081")));
  EXPECT_GT(State().pieces, 0);
  EXPECT_EQ(GServer::GetInstance().CashOutFiles().at(1).InAmount, 20);
  EXPECT_EQ(host.Count(kGuestPath), 1);

  host.AnswerAsUsual("*");
  // The retry is due 20 seconds after the failed login: at 15 there is still one request, and at
  // 20.5 the second has gone through.
  Wait(15);
  EXPECT_EQ(host.Count(kGuestPath), 1);
  Wait(5.5);
  EXPECT_TRUE(Server().IsLoggedIn());
  // The group comes with the upgrade's answer, which this launch did not get, so a late login
  // leaves the player in group A.
  EXPECT_EQ(State().group, "A");
  EXPECT_FALSE(Server2::IsArenaOpen());
}

TEST_F(BackendLoginTest, SendsItsFieldsInOrderAndUsesTheTokenFromThenOn) {
  ASSERT_TRUE(host.Service().Set("local.country", "BR"));
  Launch([] {
    OldSave();
    Statistics::Instance().CountChips("chip02");
    Statistics::Instance().CountSlotMiss();
    Statistics::Instance().CountArenaMoney(1.5f);
    Statistics::Instance().SaveStatistics();
  });
  const auto login = host.Last(kGuestPath), sync = host.Last(kSyncPath);
  EXPECT_EQ(
      login.Names(),
      "balance bundle_id cash_ab device_info facebook_id is_first is_nature udid version access_token install_secret "
      "signature");
  EXPECT_EQ(login["balance"], R"({"money":"2.5","chips":"700","fruits":"1"})");
  // The three values are joined so that one comparison covers them; "1B" also requires that the
  // first login carried no token.
  EXPECT_EQ(login["is_first"] + login["cash_ab"] + login.token, "1B");
  EXPECT_EQ(sync.Names(), "account coins counts event access_token signature");
  EXPECT_EQ(sync["event"], "login");
  // The chip02 counted before the login shows up as the 1 under "2", and the fruit "3_2" as the 1
  // under "10".
  EXPECT_EQ(sync["coins"],
            R"({"money":"{\"1\":\"0\",\"2\":\"0\",\"3\":\"0\",\"4\":\"0\",\"5\":\"0\"}",)"
            R"("chips":"{\"1\":\"0\",\"2\":\"1\",\"3\":\"0\",\"4\":\"0\",\"5\":\"0\"}","fruit":"{\"10\":\"1\"}",)"
            R"("cup_chips":"0","buy_chips":"0","apply_chips":"0","arena_money":"1.5","arena_ad_chips":"0"})");
  EXPECT_THAT(sync["counts"], HasSubstr(R"(\"8\":\"0\",\"9\":\"1\"}","double_chips":"0","double_money":"0"})"));
  EXPECT_EQ(GServer::GetInstance().CashOutFiles().at(0).InAmount, 10'000'000);

  Relaunch();
  // The guest count stays at one because the relaunch has a token and takes the automatic login
  // instead.
  EXPECT_EQ(host.Count(kGuestPath), 1);
  EXPECT_EQ(host.Last(kAutoLoginPath)["is_first"], "0");
  EXPECT_EQ(host.Last(kAutoLoginPath).token, Server2::GetAuthToken());
}

TEST_F(BackendLoginTest, SignsTheRawValues) {
  // Each digest is sha1sum's, of the text beside it followed by the signing key.
  Launch();
  // A fixed token makes the digests repeatable. The signed text is the token, then the fields in
  // the order given, then the key; a request without fields signs just the token and the key.
  Server2::SetAuthToken("tok");
  // The comment holds the characters that would break a form body. They are escaped on the wire,
  // as & to %26, % to %25 and + to %2B, while the signature covers the text before escaping.
  Server2::PostFeedback("5 & 5 = 100% + é", 4);
  Server().ArenaQuerySelf();
  Settle();
  // tokcomment=5 & 5 = 100% + é&star=4
  EXPECT_EQ(host.Last("/api/score_app").fields,
            "comment=5 %26 5 = 100%25 %2B é&star=4&signature=31da8e33c88c0b92b70248a0791825a124c93af4");
  // tok
  EXPECT_EQ(host.Last("/api/user/arena_self").fields, "signature=34ca629212ac5438b60178fa142370d726d6fb5a");
  // b=1&a=
  EXPECT_EQ(Server2::CalcSignature({{"b", "1"}, {"a", ""}}, false), "9824d14215e0c7b881e28fe18af5e768ba86df94");
}

TEST_F(BackendLoginTest, ARejectedTokenLeadsToAGuestLogin) {
  Launch([] { Server2::SetAuthToken("stale"); });
  EXPECT_FALSE(Server().IsLoggedIn());
  EXPECT_EQ(host.Count(kGuestPath), 0);
  // A stale token does not bring a guest login at once; that comes with the retry after 20
  // seconds.
  Wait(20.5);
  EXPECT_TRUE(Server().IsLoggedIn());

  // A sync that is turned down logs in at once, and still gets to its action.
  Server2::SetAuthToken("stale");
  // Without something new to report UploadLogs would send no request, and there would be nothing
  // for the host to turn down.
  Statistics::Instance().CountClickSum();
  int done = 0;
  Server().UploadLogs("sync", [&] { ++done; });
  Settle();
  EXPECT_EQ(host.Count(kGuestPath), 2);
  EXPECT_EQ(done, 1);
}

TEST_F(BackendLoginTest, AGameThatSignsWithAnotherKeyAsksOnceAndStops) {
  // Logging in again cannot mend a signature, so each new attempt would only add to the requests.
  Set("signing_key", "Another0Key0That0The0Host0Lacks0");
  Launch();
  // Each round lasts 21 seconds, longer than the retry delay, so a login loop that was still alive
  // would show up in the count.
  for (int away = 0; away < 3; ++away) {
    Focus(false);
    Focus(true);
    Wait(21);
  }
  EXPECT_FALSE(Server().IsLoggedIn());
  EXPECT_EQ(host.Count(kGuestPath), 1);
  EXPECT_GE(host.Count("/api/user/tapjoy_reward"), 3) << "every return asks for offerwall rewards";
}

TEST_F(BackendLoginTest, AnErrorOrAnUnreadableCodeEndsTheLogin) {
  for (const char* code : {"500", "\"ok\""}) {
    host.Answer(kGuestPath, fmt::format(R"({{"code":{},"time":1,"message":"","data":{{"authorization":"t"}}}})", code));
    Launch();
    // The host goes on counting through both passes, so the logins are compared with the count
    // just after this launch and not with a fixed number.
    const int logins = host.Count(kGuestPath);
    // The action of an arena query must not run while the login has failed.
    Server().ArenaQueryToday([] { ADD_FAILURE(); });
    Wait(21);
    EXPECT_FALSE(Server().IsLoggedIn()) << code;
    EXPECT_EQ(host.Count(kGuestPath), logins);
    EXPECT_EQ(host.Count(kSyncPath), 0);
  }
}

TEST_F(BackendLoginTest, ABareAnswerClosesEveryGateButTheArenaVideo) {
  // Each member is present but unusable: a token with a line break, a tag list of numbers, an
  // advert unit of the wrong shape and a null country, for which "US" stands in.
  host.AnswerData(kGuestPath, R"({"authorization":"a\r\nb","abtest_tags":[1],"ad_unit":{"value":"v"},"country":null})");
  host.AnswerData(kSyncPath, "{}");
  Launch();
  EXPECT_TRUE(Server().IsLoggedIn());
  EXPECT_EQ(Server2::GetAuthToken(), "") << "it would break out of its header";
  EXPECT_TRUE(PUtils::IsCashLimitActive() && Server2::IsArenaAdOpen());
  EXPECT_FALSE(Server2::IsArenaOpen() || Server2::IsPigletsOpen() || Server2::IsSlotsAgainOpen() ||
               Server2::IsHorseRaceLampOpen() || PUtils::IsTapjoyEnabled());
  EXPECT_EQ(PUtils::GetCountry(), "US");
}

TEST_F(BackendLoginTest, StatisticsStayDirtyUntilTheirLatestStateIsUploaded) {
  Launch();
  Statistics& statistics = Statistics::Instance();
  // Runs the given action after the upload has begun but before its answer is in, then tells
  // whether statistics are still waiting to be sent.
  const auto sync = [&](const Action& meanwhile = [] {}) {
    Server().UploadLogs("sync");
    meanwhile();
    Wait(0.1);
    return statistics.Dirty();
  };
  statistics.CountClickSum();
  // The slot run is counted while the upload is under way, so the answer confirms an older state
  // and must not clear the mark.
  EXPECT_TRUE(sync([&] { statistics.CountSlotRun(); }));
  host.AnswerData(kSyncPath, "null", 9);
  EXPECT_TRUE(sync());
  host.AnswerAsUsual(kSyncPath);
  EXPECT_FALSE(sync());

  const int syncs = host.Count(kSyncPath);
  bool ran = false;
  Server().UploadLogs("sync", [&] { ran = true; });
  // This is checked before a frame has passed: with nothing to upload, the action runs inside the
  // call and no request is made.
  EXPECT_TRUE(ran);
  Frame();
  EXPECT_EQ(host.Count(kSyncPath), syncs);
}

TEST_F(BackendLoginTest, OneFailedGuestLoginLeavesOneLoginLoop) {
  host.Answer(kGuestPath, "", 503);
  Launch();
  // Offerwall rewards are asked for without a login, and a request that is turned down asks for one.
  Focus(false);
  Focus(true);
  int done = 0;
  // Neither call may start a loop of its own. Their actions wait for the login that is already
  // being retried, and each runs once when it succeeds.
  Server().ReLogin([&] { ++done; });
  Server().ReLogin([&] { ++done; });
  Wait(41);
  EXPECT_GE(host.Count("/api/user/tapjoy_reward"), 1);
  EXPECT_EQ(host.Count(kGuestPath), 3) << "at 0, 20 and 40 seconds";

  host.AnswerAsUsual(kGuestPath);
  // This brings the clock to 61 seconds, just past the attempt due at 60, which is the fourth
  // request.
  Wait(20);
  EXPECT_TRUE(Server().IsLoggedIn());
  EXPECT_EQ(host.Count(kGuestPath), 4);
  EXPECT_EQ(done, 2) << "both joined the loop";
}

TEST_F(BackendLoginTest, OneTimerSyncsEveryThreeMinutesHoweverOftenItLogsIn) {
  Launch();
  // A second login must not start a second timer, which would make the arena query go out twice in
  // the next three minutes.
  Server().ReLogin();
  Settle();
  const int asked = host.Count("/api/user/arena_self");
  Statistics::Instance().CountClickSum();
  Wait(180);
  EXPECT_EQ(host.Last(kSyncPath)["event"], "sync");
  EXPECT_EQ(host.Count("/api/user/arena_self"), asked + 1);
}

}  // namespace
}  // namespace pellora
