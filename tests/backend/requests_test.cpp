/*
 * Covers the requests that a logged-in game makes: binding and restoring an account, offer
 * rewards, the arena, the version check, advert prices and the cash-out history. Most tests script
 * an answer, trigger the request, let time pass and then compare the recorded fields with what
 * changed in the game. The data folder stands for a device, so switching it between launches plays
 * a second or third phone against the same host. The last test sends damaged answers to nearly all
 * of these requests at once and expects the player's state to stay as it was.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/backend_test.h"
#include "backend/gserver.h"
#include "backend/requests.h"
#include "features/arena_data.h"
#include "features/collection_data.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "sdk/fb_tavin.h"
#include "sdk/korvel_analytics.h"
#include "tables/strings_template.h"

namespace pellora {
namespace {

constexpr char kChangePath[] = "/api/user/bind/change";
constexpr char kPendingPath[] = "/api/user/tapjoy_reward";
constexpr char kConfirmPath[] = "/api/user/tapjoy_completed";
constexpr char kVersionPath[] = "/api/upgrade/check";
constexpr char kHistoryPath[] = "/api/cash_apply_list";

class BackendRequestsTest : public BackendTest {
 protected:
  BackendRequestsTest() { Set("local.facebook_id", "77"); }

  /// Logs in to Facebook through the login stand-in, which binds the account.
  void BindFacebook() {
    FBTavin::Singletion()->Login();
    Wait(0.5);
    Click("Accept");
    Settle();
  }

  void Confirm() {
    Click("Ok");
    Settle();
  }

  static std::string Text(std::string_view key) { return StringsTemplate::Text(key); }
};

TEST_F(BackendRequestsTest, ASecondDeviceRestoresTheFirstOnesAccount) {
  Launch();
  BindFacebook();
  EXPECT_TRUE(Shows(Text("@20082")));
  PUtils::SetStarNumber(4321);
  PUtils::SetUSDNumber(1.25f);
  CollectionData::Singleton().AddItem("9_4");
  // The value 0.29 has no exact binary form, yet it is compared for equality after the restore, so
  // it must survive the trip to the host and back unchanged.
  Statistics::Instance().CountFeverDollar(0.29f);
  // This must be read before the data folder changes, as the second install has an id of its own.
  const std::string firstDevice = field::Udid();
  Quit();

  const TempFolder second;
  settings.dataFolder = second.Path();
  Launch();
  // This fruit belongs to the second device alone and must vanish, since a restore replaces the
  // collection.
  CollectionData::Singleton().AddItem("1_1");
  BindFacebook();
  EXPECT_TRUE(Shows(Text("@20083")));
  // Finding the older account only asks the question; the request that restores it waits for the
  // player's consent.
  EXPECT_EQ(host.Count(kChangePath), 0);
  Confirm();
  EXPECT_EQ(host.Last(kChangePath).Names(),
            "bundle_id email facebook_id first_name id last_name name old_udid picture timestamp version access_token "
            "signature");
  EXPECT_EQ(host.Last(kChangePath)["old_udid"], firstDevice);
  EXPECT_EQ(host.Last(kChangePath)["access_token"], field::AccessToken());
  EXPECT_EQ(PUtils::GetUSDNumber(), 1.25f);
  EXPECT_EQ(CollectionData::Singleton().GetItem("9_4"), 1);
  EXPECT_EQ(CollectionData::Singleton().GetItem("1_1"), 0);
  EXPECT_EQ(Statistics::Instance().FeverDollar(), 0.29f);

  // Chips added right after a restore are dropped, so the balance stays exactly what the host
  // sent. Two seconds later the same call counts again.
  PUtils::AddStarNumber(5);
  EXPECT_EQ(PUtils::GetStarNumber(), 4321) << "credits pause after a restore";
  Wait(2);
  PUtils::AddStarNumber(5);
  EXPECT_GE(PUtils::GetStarNumber(), 4326);

  Relaunch();
  EXPECT_EQ(Server2::GetUserId(), "1");
  EXPECT_FALSE(Shows(Text("@20083")));
  Quit();

  // Somebody else on a third device is told nothing of the account, and keeps their own.
  const TempFolder third;
  settings.dataFolder = third.Path();
  Set("local.facebook_id", "78");
  Launch();
  PUtils::SetStarNumber(10);
  BindFacebook();
  EXPECT_FALSE(Shows(Text("@20083")));
  EXPECT_EQ(PUtils::GetStarNumber(), 10);
  // The count is still the one from the second device, so the third never asked for a restore.
  EXPECT_EQ(host.Count(kChangePath), 1);
}

TEST_F(BackendRequestsTest, ABindThatDoesNotGoThroughKeepsTheProfileBeforeItAndOffersTheLoginAgain) {
  constexpr char kBindPath[] = "/api/user/bind/facebook_v2";
  // Codes of zero and above are sent to the game inside an answer. The -1 and -2 only tell this
  // loop to send a page that is not JSON or a 503.
  for (const auto& [what, answer, code] : {std::tuple("refused", "{}", 1000),
                                           {"neither bound nor known", R"({"bind": 0})", 0},
                                           {"unreadable", "", -1},
                                           {"lost", "", -2}}) {
    SCOPED_TRACE(what);
    if (code >= 0) host.AnswerData(kBindPath, answer, code);
    if (code == -1) host.Answer(kBindPath, "<html>");
    if (code == -2) host.Answer(kBindPath, "", 503);
    // The first pass starts without a profile and the later ones with a stored one, so both an
    // empty and a filled profile must come back after the failed bind.
    Launch([first = std::string(what) == "refused"] {
      if (first) return;
      Server2::SetFacebookToken("55");
      Server2::SetFacebookName("Kim Lee");
      Server2::SetFacebookHeadpic("https://example.com/kim.png");
    });
    const bool hadOne = !Server2::GetFacebookToken().empty();
    BindFacebook();
    EXPECT_TRUE(Shows(Text("@20123")));
    EXPECT_FALSE(Shows(Text("@20082")));
    EXPECT_EQ(Server2::GetFacebookToken(), hadOne ? "55" : "");
    EXPECT_EQ(Server2::GetFacebookName(), hadOne ? "Kim Lee" : "");
    EXPECT_EQ(Server2::GetFacebookHeadpic(), hadOne ? "https://example.com/kim.png" : "");
    Confirm();
    // The Help dialog is looked at only in the pass without a stored profile, where a failed bind
    // must leave the player able to log in.
    if (!hadOne) {
      Click("Help");
      Wait(0.5);
      EXPECT_TRUE(CanClick("Login")) << "the login is offered again";
    }
    host.AnswerAsUsual(kBindPath);
    Quit();
  }
}

TEST_F(BackendRequestsTest, ARestoreIsAppliedWholeOrNotAtAll) {
  Launch();
  BindFacebook();
  const Form form{{"facebook_id", "77"}, {"old_udid", field::Udid()}, {"access_token", field::AccessToken()}};
  const std::string token = Server2::GetAuthToken();
  const std::string body = "facebook_id=77&old_udid=" + field::Udid() + "&access_token=" + field::AccessToken() +
                           "&signature=" + Server2::CalcSignature(form, true);
  // The service is asked directly, with a properly signed body, for a genuine restore. The broken
  // variants below are made from this one answer, so each differs from a sound one in a single
  // member.
  Json sound = Json::parse(host.Service().Handle({"POST", kChangePath, token, body}).body)["data"];
  // These three values differ from what the game holds, so a restore that is applied even in part
  // can be told by its token, its chips or its four pieces of fruit number 2, which is "1_2".
  sound["authorization"] = "other";
  sound["data"]["account"]["balance"]["chips"] = 999'999;
  sound["data"]["coins"]["fruit"] = {{"2", 4}};
  const auto restore = [&](const Json& data) {
    host.AnswerData(kChangePath, data.dump());
    Server().RebindFacebook(form);
    Wait(0.1);
  };

  for (const char* member : {"/authorization", "/data", "/data/account/balance/money", "/data/coins/fruit/36",
                             "/data/coins/money/5", "/data/counts/slots"}) {
    Json broken = sound;
    broken[Json::json_pointer(member)] = "\n";
    restore(broken);
    // Had the broken restore been applied, the balance would be 999,999, would be set to 900,000
    // here and could not end at 5. The credit of 5 also shows that no pause on credits has begun.
    PUtils::SetStarNumber(PUtils::GetStarNumber() > 900'000 ? 900'000 : 0);
    PUtils::AddStarNumber(5);
    EXPECT_EQ(PUtils::GetStarNumber(), 5) << member;
    EXPECT_EQ(CollectionData::Singleton().GetItem("1_2"), 0) << member;
    EXPECT_EQ(Server2::GetAuthToken(), token) << member;
  }
  // The unbroken answer goes through the same steps and is applied, which shows that the refusals
  // above came from the broken member.
  restore(sound);
  EXPECT_EQ(PUtils::GetStarNumber(), 999'999);
  EXPECT_EQ(CollectionData::Singleton().GetTotalFruits(), 4);
  EXPECT_EQ(Server2::GetAuthToken(), "other");
}

TEST_F(BackendRequestsTest, ConfirmedOfferRewardsAreCreditedWithoutWaitingForTheMessage) {
  // The list mixes a sound chip reward, numbers given as text, a reward that the host will not
  // confirm, an unreadable value and a second entry with the id 2.
  host.AnswerData(kPendingPath,
                  R"([{"id":1,"type":"chips","value":100000,"worth":0.05},{"id":"2","type":"x","value":"5",
      "worth":"0.25"},{"id":3,"type":"chips","value":900000,"worth":1},{"id":4,"value":"many"},{"id":2,"value":50}])");
  // The host confirms 1 and 2, leaves out 3, and names 4, which the game did not send, and 9,
  // which was not in the list.
  host.AnswerData(kConfirmPath, R"("2,1,4,9")");
  Launch();
  const int energy = PUtils::GetCanDragNumber();
  // The login at launch asks for the rewards that have waited at the host.
  ASSERT_TRUE(WaitUntil([&] { return host.Count(kConfirmPath) == 1; }, 11));
  Settle();
  EXPECT_EQ(host.Last(kConfirmPath).Names(), "bundle_id device_info facebook_id ids udid version signature");
  // Number 4 is left out because its value cannot be read, while the repeated 2 is still sent.
  EXPECT_EQ(host.Last(kConfirmPath)["ids"], "1,2,3,2");
  // Whole division ignores up to 99,999 chips from elsewhere, yet would show the unconfirmed
  // 900,000 or a second payment of 100,000.
  EXPECT_EQ(PUtils::GetStarNumber() / 100'000, 1);
  // The repeated id pays once: the first entry gives its 5 and the later 50 is ignored.
  EXPECT_EQ(PUtils::GetCanDragNumber(), energy + 5);
  // The worth of the two paid rewards is added up, 0.05 + 0.25 = 0.3.
  EXPECT_EQ(Statistics::Instance().TapjoyRevenue(), 0.3);
  EXPECT_TRUE(Shows("2 Tapjoy tasks and got 5 Energy and 100000 Tokens"));
  // Closing the message must not pay the reward a second time.
  Confirm();
  EXPECT_EQ(PUtils::GetStarNumber() / 100'000, 1);
}

TEST_F(BackendRequestsTest, TheArenaIsAskedAfterTheScoreIsUploadedAndPaysTheNextDay) {
  Launch();
  const ArenaData& arena = ArenaData::Instance();
  // The score has to reach the host before the arena is queried; otherwise the answer could not
  // put the player first.
  PUtils::AddStarNumber(500'000);
  int rank = 0;
  // The action reads the rank itself, so it must run after the answer has been stored.
  Server().ArenaQueryToday([&] { rank = arena.MyRank()->Rank; });
  Settle();
  EXPECT_EQ(rank, 1);
  EXPECT_EQ(host.Last("/api/user/arena_today")["update"], "0");
  EXPECT_EQ(arena.RankList().size(), 25u);
  EXPECT_NEAR(arena.EndTime(), 12 * 3600, 10);
  Server().ArenaQueryToday();
  Settle();
  EXPECT_EQ(host.Last("/api/user/arena_today")["update"], "1");

  // A day passes, so that the arena just played becomes yesterday's and can be claimed.
  Skip(24 * 3600);
  std::vector<bool> granted;
  Server().ArenaQueryYesterday([&](const Response& response) {
    // Both claims go out for the same day before either is answered, and only the first may be
    // granted.
    for (int i = 0; i < 2; ++i) {
      Server().ArenaClaim(response.GetDataFieldString("date_day"), [&](bool yes) { granted.push_back(yes); });
    }
  });
  Settle();
  EXPECT_THAT(granted, testing::ElementsAre(true, false));
}

TEST_F(BackendRequestsTest, TheVersionCheckTellsOfErrorsMaintenanceAndUpdates) {
  Launch();
  EXPECT_EQ(host.Last(kVersionPath).Names(), "bundle_id timestamp udid version signature");
  const auto check = [&](const std::string& data, int code = 0) {
    host.AnswerData(kVersionPath, data, code);
    Server().VersionCheck();
    Wait(1);
  };
  check("null", 1);
  EXPECT_TRUE(Shows(Text("@20088") + " scripted"));
  Confirm();
  // Maintenance takes precedence, although the same answer also announces an upgrade.
  check(R"({"system_maintenance":1,"upgrade":2})");
  EXPECT_TRUE(Shows(Text("@20087")));
  Confirm();

  check(R"({"upgrade":3,"version":7})");
  Click("Close");
  // An upgrade of kind 3 can be closed, and once closed it is not offered again for the same
  // version.
  check(R"({"upgrade":3,"version":7})");
  EXPECT_THAT(State().dialogs, testing::IsEmpty());
  // Kind 2 is shown even though version 7 was closed before, and it has no button to close it.
  check(R"({"upgrade":2,"version":7})");
  EXPECT_EQ(State().dialogs.size(), 1u);
  EXPECT_FALSE(CanClick("Close"));
}

TEST_F(BackendRequestsTest, AnAdvertIsBookedAtTheAdminHostsPrice) {
  Launch();
  host.Answer("/api/ad_worth", R"({"data":{"worth":"0.012"}})");
  // A negative revenue is sent as 0, and the report carries the 0.012 that the host answered
  // instead of the caller's figure.
  KorvelAnalytics::AdWorth("net", "source", 3, -0.001);
  Wait(0.1);
  const auto asked = host.Last("/api/ad_worth"), reported = host.Last("/api/user/report_ad");
  EXPECT_EQ(asked.Names(), "af_id bundle_id timestamp network_id ad_source type revenue");
  EXPECT_EQ(asked["revenue"], "0");
  EXPECT_EQ(reported.Names(), "ad_source bundle_id device_info network_id timestamp type udid version worth signature");
  EXPECT_EQ(reported["type"] + " " + reported["worth"], "3 0.012");
  // The statistics keep whole cents, so 0.012 is booked as 0.01.
  EXPECT_EQ(Statistics::Instance().WallAdRevenue(), 0.01);

  const int reports = host.Count("/api/user/report_ad");
  // Without a readable price there is nothing to book, and no report may follow.
  host.Answer("/api/ad_worth", R"({"data":{"worth":"much"}})");
  KorvelAnalytics::AdWorth("net", "source", 3, 5);
  Wait(0.1);
  EXPECT_EQ(host.Count("/api/user/report_ad"), reports);
}

TEST_F(BackendRequestsTest, TheAdminLoginFetchesTheHistoryAndReportsTheGroupOnce) {
  const auto row = [](const char* amount) {
    return fmt::format(R"({{"id":"1","af_id":"a","cash_type":2,"payment_phone":"5","payment_email":"e","in_amount":{},
        "out_amount":20,"created_at":"c","updated_at":"u","status":3}})",
                       amount);
  };
  // The body of this answer does not matter: the history is fetched even though the text is not
  // JSON.
  host.Answer("/api/login", "any text at all");
  // The amount "x" and the empty object are dropped one by one, and the row with 20.5 between them
  // is kept. The status is text here and a number below; both are accepted.
  host.Answer(kHistoryPath, fmt::format(R"({{"status":"1","data":[{},{},{{}}]}})", row("\"x\""), row("20.5")));
  Launch();
  Relaunch();
  EXPECT_EQ(host.Last("/api/login").Names(), "af_id bundle_id timestamp idfa version timezone");
  // The game has been launched twice by now, so the group's report must be remembered across
  // launches.
  EXPECT_EQ(host.Count("/api/ab_test_tag"), 1);
  EXPECT_EQ(host.Last(kHistoryPath).Names(), "bundle_id timestamp af_id idfa token");
  EXPECT_EQ(host.Last(kHistoryPath)["token"], Server2::GetAuthToken());
  EXPECT_EQ(host.Last("/api/ab_test_tag").Names(),
            "bundle_id timestamp af_id idfa test_no test_name test_group test_group_name");
  // This refers to the live list, so the requests further down change what it shows.
  const std::vector<CashLog>& logs = GServer::GetInstance().CashLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].inAmount, 20.5f);

  // A refusal or data that is no list keeps the rows already shown, while a good status without
  // data means an empty history.
  for (const auto& [answer, left] :
       {std::pair{R"({"status":0,"data":[]})", 1u}, {R"({"status":1,"data":5})", 1u}, {R"({"status":1})", 0u}}) {
    host.Answer(kHistoryPath, answer);
    GServer::GetInstance().RequestCashoutLogs();
    Wait(0.1);
    EXPECT_EQ(logs.size(), left) << answer;
  }
}

TEST_F(BackendRequestsTest, NoAnswerAtAllDoesHarm) {
  Launch();
  Server().ArenaQueryToday();
  Settle();
  const std::string token = Server2::GetAuthToken();
  const int rank = ArenaData::Instance().MyRank()->Rank;

  // These fail as a whole: no JSON, the wrong kind of value at the top, no data, nesting deep
  // enough to exhaust a recursive parser, and a byte that is not valid UTF-8.
  std::vector<std::string> answers = {"", "<html>", "[]", "0", R"({"code":0})", std::string(200'000, '['), "\"\xff\""};
  // These arrive under a good code but with unusable data. The number 1e999 is too large for a
  // double, and the last one uses the expected names with values of the wrong kind or range.
  for (const char* data : {"null", "1e999", "\"text\"", "[[],null,{}]", R"({"rank_arena":5,"self_arena":{"rank":"x"},
      "data":[],"exist":1,"worth":{},"rank":-1,"cup_num":1,"end_time":1})"}) {
    answers.push_back(fmt::format(R"({{"code":0,"time":[],"message":null,"data":{}}})", data));
  }
  for (const std::string& answer : answers) {
    host.Answer("*", answer);
    // The count gives the sync something to send, so its answer is damaged too.
    Statistics::Instance().CountClickSum();
    Server().ArenaQueryToday();
    Server().ArenaQuerySelf();
    Server().ArenaClaim("20260309", [](bool) { ADD_FAILURE(); });
    Server().GetHorseRaceData();
    Server().VersionCheck();
    Server().RebindFacebook({});
    Server().RequestTapjoyReward();
    Server().SubmitRedeem(true, 1, 1);
    GServer::GetInstance().RequestCashoutLogs();
    KorvelAnalytics::AdWorth("n", "s", 1, 1);
    BindFacebook();
    // The requests need time to be answered with this text before the next round replaces it.
    Wait(10);
  }
  // No readable list of rewards ever arrived, so there was nothing to confirm.
  EXPECT_EQ(host.Count(kConfirmPath), 0);
  EXPECT_EQ(Server2::GetAuthToken(), token);
  EXPECT_EQ(ArenaData::Instance().MyRank()->Rank, rank);
  EXPECT_EQ(ArenaData::Instance().RankList().size(), 25u);
  EXPECT_EQ(Statistics::Instance().EnergyAdRevenue(), 0);
  // A bind that no answer confirmed is the one thing that the player is told of.
  EXPECT_THAT(State().dialogs, testing::Each(testing::EndsWith("MessageDialog")));
  EXPECT_TRUE(Shows(Text("@20123")));
}

}  // namespace
}  // namespace pellora
