/*
 * Drives the service through Handle and Set without a socket, under a clock and a log that the
 * tests own. A body goes in through Post, or through Signed, which adds the signature, and the
 * JSON answer comes back. Login creates a device and returns the token that its later requests
 * carry; AccessToken makes the proof of a Facebook id; SendCode leaves the sent code in mCode,
 * where tests take it for an application. The clock stands still until a test moves mNow, so
 * expiry, the change of day and the hourly limits depend on the exact seconds added.
 */
#include "localhost/service.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "drive/temp_folder.h"
#include "localhost/local_host.h"
#include "localhost/text.h"
#include "platform/desktop/desktop_login.h"

namespace pellora::localhost {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kLoginKey = "L0gin0Key0For0The0Tests000000000";
constexpr const char* kOfferwallSecret = "0fferwall0Secret0For0The0Tests00";
/// 2024-03-10, 23:00 UTC.
constexpr int64_t kEvening = 1'710'111'600;

class HostService : public testing::Test {
 protected:
  json Post(const std::string& path, const std::string& body, const std::string& token = "") {
    return json::parse(mService.Handle({"POST", path, token, body}).body);
  }

  // The hash runs over token, fields and key in that order. The service hashes decoded values, so
  // the fields given here must read the same after decoding; one with an escape, such as a%2Bb,
  // would need its own signature over a+b.
  json Signed(const std::string& path, const std::string& token, const std::string& fields = "") {
    return Post(path, fields + (fields.empty() ? "" : "&") + "signature=" + Sha1Hex(token + fields + kKey), token);
  }

  /// The data of an answer to a request below /api/user/.
  json User(const std::string& name, const std::string& token, const std::string& fields = "") {
    return Signed("/api/user/" + name, token, fields)["data"];
  }

  /// A guest login of the device's own install.
  std::string Login(const std::string& udid) {
    // The secret follows from the udid, so a second login of the same udid is the same install
    // again. A refused login has no token to convert, and the JSON library throws, which fails the
    // test at once.
    return User("guest_v2", "", "udid=" + udid + "&install_secret=secret-of-" + udid)["authorization"];
  }

  // The points are running totals, not gains: they serve as the balance's chips and as
  // arena_ad_chips, and the arena score grows by the increase since the last sync, as 900,000
  // followed by 900,040 adds 40.
  json Sync(const std::string& token, int points, const std::string& facebookId = "",
            const std::string& accessToken = "") {
    return Signed("/api/user/sync_data", token,
                  fmt::format(R"(account={{"facebook_id":"{}","balance":{{"money":"1","chips":"{}"}}}})"
                              R"(&coins={{"arena_ad_chips":"{}"}}&counts={{}}&access_token={})",
                              facebookId, points, points, accessToken));
  }

  /// An access token of the login service, for the user and this game, valid from now on for an hour.
  std::string AccessToken(const std::string& user, const char* game = "com.pellora.app", int64_t lifetime = 3600,
                          const char* key = kLoginKey) {
    // The counter keeps two tokens for one user in the same second apart. Validity runs from mNow,
    // so a test makes an old token by setting the clock back first.
    return platform::desktop::DesktopLogin::MakeToken(key, game, user, mNow, lifetime, std::to_string(++mTokens));
  }

  /// Uploads the balances, as the game's sync does.
  json SyncBalance(const std::string& token, const std::string& money, const std::string& chips = "0") {
    return Signed(
        "/api/user/sync_data", token,
        fmt::format(R"(account={{"balance":{{"money":"{}","chips":"{}"}}}}&coins={{}}&counts={{}})", money, chips));
  }

  /// The record-host token of the owner's install, which holds what one of each offer costs.
  const std::string& Owner() {
    // The login waits for the first call, so a test that never needs the owner gets no such
    // account and its account numbers start with its own devices.
    if (mOwner.empty()) {
      mOwner = Login("owner");
      SyncBalance(mOwner, "100", "1000000");
    }
    return mOwner;
  }

  /// The answer to an application, as the owner's install unless another record-host token is given.
  json Application(const std::string& code, std::optional<std::string> token = {}, int cashType = 3) {
    // No value means the owner; an empty string is kept as it is and stands for an application
    // that names no install.
    if (!token) token = Owner();
    return Post("/api/cash_apply",
                fmt::format("payment_phone=5550100&country_code=1&af_id=af&cash_type={}&user_id=owner"
                            "&payment_email=a%2Bb@c.d&apply_token={}&verify_code={}",
                            cashType, token.value_or(mOwner), code));
  }

  int Apply(const std::string& code, std::optional<std::string> token = {}) {
    return Application(code, std::move(token))["status"];
  }

  /// Asks for a code as the game does, with the install's device id and its record-host token last.
  int SendCode(const std::string& token, const std::string& phone = "555 0100", const std::string& udid = "owner") {
    // The number has a space here and none in an application; both come to the same digits, so the
    // code fits.
    return Post("/api/send_verify", "phone=" + phone + "&country_code=1&udid=" + udid + "&token=" + token)["status"];
  }

  // These stand before the service because its callbacks use them; they are then built first and
  // destroyed last.
  int64_t mNow = kEvening;
  int mTokens = 0;
  std::string mOwner;
  std::string mUdid, mPhone, mCode, mLog;
  Service mService{
      {.signingKey = kKey,
       .loginKey = kLoginKey,
       .offerwallSecret = kOfferwallSecret,
       .now = [this] { return mNow; },
       .onTextMessage = [this](auto udid, auto phone, auto code) { mUdid = udid, mPhone = phone, mCode = code; },
       .log = [this](auto line) { mLog += line + '\n'; }}};
};

TEST_F(HostService, ChecksTheSignatureOverDecodedValuesAndTheToken) {
  // printf 'udid=a&b+c 50%%&install_secret=s0123456789abcdef0123456789abcdef' | sha1sum
  const std::string fields = "udid=a%26b%2Bc 50%25&install_secret=s";
  const std::string signature = "&signature=529f19a1c70021d5ec2fa8b935bee5422cacc49b";
  const json login = Post("/api/user/guest_v2", fields + signature);
  ASSERT_EQ(login["code"], 0);
  const std::string token = login["data"]["authorization"];

  // A new login would not mend a signature, so it is not answered as a rejected token.
  EXPECT_EQ(Post("/api/user/guest_v2", "udid=other&install_secret=s" + signature)["code"], 1002);
  // A field after the signature is part of what it must cover, so adding one breaks it.
  EXPECT_EQ(Post("/api/user/guest_v2", fields + signature + "&extra=1")["code"], 1002);
  // 1002 means a bad signature and 1100 a token that no device holds; the empty token gets the
  // latter too, although the request is correctly signed.
  EXPECT_EQ(Signed("/api/user/arena_self", "invented")["code"], 1100);
  EXPECT_EQ(Signed("/api/user/arena_self", "")["code"], 1100);
  EXPECT_EQ(Signed("/api/user/arena_self", token)["code"], 0);
  EXPECT_NE(Login("other"), token);
  EXPECT_THAT(mLog, Not(HasSubstr(token)));
}

TEST_F(HostService, AFacebookIdBelongsToOneAccountAndOnlyItsProvenOwnerHearsOfIt) {
  const std::string first = Login("first"), second = Login("second");
  const std::string owners = AccessToken("77");
  EXPECT_EQ(User("bind/facebook_v2", first, "facebook_id=77&access_token=" + owners)["bind"], 1);
  // Gives the first account a score of 500 and a balance for the second device to restore.
  Sync(first, 500, "77");

  // Without a token of its own, the second device is told nothing and moves nothing.
  EXPECT_EQ(Signed("/api/user/bind/facebook_v2", second, "facebook_id=77")["code"], 1003);
  EXPECT_EQ(User("auto_login_v2", second, "facebook_id=77")["old_udid"], "");
  EXPECT_EQ(Sync(second, 9, "77")["code"], 0) << "an unproven Facebook id is only a claim";
  EXPECT_EQ(Signed("/api/user/bind/change", second, "facebook_id=77&old_udid=first")["code"], 1003);

  const std::string proof = "&access_token=" + AccessToken("77");
  EXPECT_EQ(User("bind/facebook_v2", second, "facebook_id=77" + proof)["exist"]["udid"], "first");
  EXPECT_EQ(User("auto_login_v2", second, "facebook_id=77" + proof)["old_udid"], "first");
  // Drops the 14 characters of &access_token= and leaves the bare token.
  const json conflict = Sync(second, 9, "77", proof.substr(14));
  EXPECT_EQ(conflict["code"], 1108);
  EXPECT_EQ(conflict["data"], "first");

  // The proof speaks for 77, so a restore under 78 is refused even with the right device named.
  EXPECT_NE(Signed("/api/user/bind/change", second, "facebook_id=78&old_udid=first" + proof)["code"], 0);
  EXPECT_EQ(User("bind/change", second, "facebook_id=77&old_udid=first" + proof)["data"]["coins"]["arena_ad_chips"],
            "500");
  // The account stands at 500 when the second device takes it over, so 520 adds 20. Counting from
  // 0 would make it 1020.
  EXPECT_EQ(Sync(second, 520, "77")["code"], 0);
  EXPECT_EQ(User("arena_self", first)["cup_num"], 520) << "the restored points count only once";
  EXPECT_THAT(mLog, AllOf(Not(HasSubstr(owners)), Not(HasSubstr(proof.substr(14)))));
}

TEST_F(HostService, RefusesEveryTokenThatDoesNotProveTheId) {
  const std::string owner = Login("owner"), stranger = Login("stranger");
  // Used by the owner's device in the next step, which is why the table below expects it to be
  // refused as another device's.
  const std::string owners = AccessToken("77");
  ASSERT_EQ(User("bind/facebook_v2", owner, "facebook_id=77&access_token=" + owners)["bind"], 1);
  ASSERT_EQ(Sync(owner, 20'080, "77")["code"], 0);

  std::string forged = AccessToken("77");
  // Changes the last character to a different one, so the content stays whole and the signature
  // alone is wrong.
  forged.back() = forged.back() == '0' ? '1' : '0';
  const std::string early = AccessToken("77");
  // Issued an hour back with a lifetime of an hour, the token ends at this very second and already
  // counts as expired.
  mNow -= 3600;
  const std::string expired = AccessToken("77");
  mNow += 3600;
  // Each row pairs a token with the word that the refusal must contain. A token signed with the
  // game's key counts as forged, not as malformed, since its shape is right.
  for (const auto& [token, reason] : {std::pair{std::string(), "missing"},
                                      {forged, "forged"},
                                      {expired, "expired"},
                                      {AccessToken("77", "com.other.game"), "another game"},
                                      {AccessToken("77", "com.pellora.app", 3600, kKey), "forged"},
                                      {AccessToken("78"), "another user's"},
                                      {owners, "another device"},
                                      {"1." + std::string(5000, 'a'), "malformed"},
                                      {"1.zz.00", "forged"},
                                      {"x", "malformed"}}) {
    SCOPED_TRACE(reason);
    const std::string proof = "facebook_id=77&access_token=" + token;
    const json bind = Signed("/api/user/bind/facebook_v2", stranger, proof);
    EXPECT_EQ(bind["code"], 1003);
    EXPECT_THAT(bind["message"].get<std::string>(), HasSubstr(reason));
    EXPECT_EQ(bind["data"], nullptr);
    EXPECT_EQ(Signed("/api/user/bind/change", stranger, proof + "&old_udid=owner")["code"], 1003);
    EXPECT_EQ(User("auto_login_v2", stranger, proof)["old_udid"], "");
    // A sync with an unproven id is still accepted, but it must land in the stranger's own
    // account; the restore at the end shows that the owner's chips are still 20080.
    EXPECT_EQ(Sync(stranger, 1, "77", token)["code"], 0);
    // An empty token occurs in every text and a short one may occur by chance, so just the longer
    // ones are looked for.
    if (token.size() > 8) {
      EXPECT_THAT(mLog, Not(HasSubstr(token)));
    }
  }
  // An hour on, a token that was good when made has run out, and the owner's earlier bind does not
  // excuse it.
  mNow += 3600;
  EXPECT_EQ(Signed("/api/user/bind/facebook_v2", owner, "facebook_id=77&access_token=" + early)["code"], 1003)
      << "expired";
  const json restored = User("bind/change", owner, "facebook_id=77&old_udid=owner&access_token=" + AccessToken("77"));
  EXPECT_EQ(restored["data"]["account"]["balance"]["chips"], "20080") << "nobody touched the owner's account";
}

TEST_F(HostService, ASyncWithoutABalanceIsRefusedAndTheBalanceKept) {
  const std::string token = Login("a");
  ASSERT_EQ(Sync(token, 300)["code"], 0);
  // An empty account, a balance sent as text with JSON in it, and a balance that is a mere number
  // in quotes: none has a balance object with money and chips.
  for (const char* account : {R"({})", R"({"balance":"{\"money\":\"5\"}"})", R"({"balance":"7"})"}) {
    EXPECT_EQ(Signed("/api/user/sync_data", token, fmt::format("account={}&coins={{}}&counts={{}}", account))["code"],
              1001)
        << account;
  }
  ASSERT_EQ(User("bind/facebook_v2", token, "facebook_id=7&access_token=" + AccessToken("7"))["bind"], 1);
  // A device may restore from itself, which the tests use to read back what the host has kept.
  const json restored = User("bind/change", token, "facebook_id=7&old_udid=a&access_token=" + AccessToken("7"));
  EXPECT_EQ(restored["data"]["account"]["balance"]["chips"], "300");
}

TEST_F(HostService, KeepsOnlyNumbersThatARestoreCanReadBack) {
  // The game refuses a whole restore for one value that it cannot read as its count or its amount of dollars.
  const std::string token = Login("a");
  ASSERT_EQ(User("bind/facebook_v2", token, "facebook_id=77&access_token=" + AccessToken("77"))["bind"], 1);
  // The same text goes into counts and into amounts of dollars. 2.5 is a fair amount but no whole
  // count; 3000000000 is beyond 2147483647; 1e39 is beyond the range of a float. What cannot be
  // read becomes 0, and the sync as a whole still succeeds.
  for (const auto& [sent, asCount, asAmount] : {std::tuple{"12", "12", "12"},
                                                {"2.5", "0", "2.5"},
                                                {"3000000000", "0", "3000000000"},
                                                {"-3", "0", "0"},
                                                {"1e39", "0", "0"},
                                                {"nan", "0", "0"},
                                                {"inf", "0", "0"},
                                                {"0000000000000000000000000000000012", "0", "0"},
                                                {"", "0", "0"}}) {
    SCOPED_TRACE(sent);
    ASSERT_EQ(Signed("/api/user/sync_data", token,
                     fmt::format(R"(account={{"facebook_id":"77","balance":{{"money":"2.5","chips":"12"}}}})"
                                 R"(&coins={{"cup_chips":"{0}","arena_money":"{0}"}})"
                                 R"(&counts={{"click":"{0}","double_money":"{0}","slots":{{"9":"{0}"}}}})",
                                 sent))["code"],
              0);
    const json restored =
        User("bind/change", token, "facebook_id=77&old_udid=a&access_token=" + AccessToken("77"))["data"];
    EXPECT_EQ(restored["coins"]["cup_chips"], asCount);
    EXPECT_EQ(restored["coins"]["arena_money"], asAmount);
    EXPECT_EQ(restored["counts"]["click"], asCount);
    EXPECT_EQ(restored["counts"]["slots"]["9"], asCount);
    EXPECT_EQ(restored["counts"]["double_money"], asAmount);
  }
}

TEST_F(HostService, ABalanceThatTheGameCannotHaveSentIsRefusedAndTheKeptOneStays) {
  const std::string token = Login("a");
  const std::string proof = "&access_token=" + AccessToken("77");
  ASSERT_EQ(User("bind/facebook_v2", token, "facebook_id=77" + proof)["bind"], 1);
  ASSERT_EQ(Sync(token, 300)["code"], 0);
  const json kept = {{"money", "1"}, {"chips", "300"}};
  // Each balance has one part or both that the game could not hold: a null or empty amount, a
  // negative one, one beyond a float, chips beyond 2147483647 or with a fraction, or a wrong JSON
  // type. Unlike the counters, a bad balance is not turned into 0 but refuses the whole request.
  for (const std::string balance :
       {R"({"money":null,"chips":"-7"})", R"({"money":"","chips":"5"})", R"({"money":"-5","chips":"5"})",
        R"({"money":"1e39","chips":"5"})", R"({"money":1e39,"chips":5})", R"({"money":"nan","chips":"5"})",
        R"({"money":"1","chips":"2147483648"})", R"({"money":"1","chips":"2.5"})", R"({"money":true,"chips":[]})",
        R"({"money":{},"chips":"5"})", R"({"money":"1","chips":"0000000000000000000000000000000012"})"}) {
    SCOPED_TRACE(balance);
    EXPECT_EQ(Signed("/api/user/sync_data", token,
                     fmt::format(R"(account={{"balance":{}}}&coins={{}}&counts={{}})", balance))["code"],
              1001);
    // The same rule holds at both logins, which also carry a balance.
    EXPECT_EQ(Signed("/api/user/auto_login_v2", token, "balance=" + balance)["code"], 1001);
    EXPECT_EQ(Signed("/api/user/guest_v2", "", "udid=new&balance=" + balance + "&install_secret=s")["code"], 1001);
    EXPECT_EQ(User("bind/change", token, "facebook_id=77&old_udid=a" + proof)["data"]["account"]["balance"], kept);
  }
  // Account 1 is a's. Had a refused login created the device, it would have bound the secret s,
  // and this login with another secret would be refused.
  EXPECT_EQ(User("guest_v2", "", "udid=new&install_secret=other")["user_id"], 2) << "no refusal made the device";
}

TEST_F(HostService, AFieldLongerThanTheGameEverSendsIsRefused) {
  const std::string token = Login("a");
  const std::string proof = "&access_token=" + AccessToken("77");
  // One character over the limit, and digits throughout, so that the length is the sole fault.
  const auto longer = [](size_t size) { return std::string(size + 1, '7'); };
  EXPECT_EQ(Signed("/api/user/guest_v2", "", "udid=" + longer(128) + "&install_secret=s")["code"], 1005);
  EXPECT_EQ(Signed("/api/user/bind/facebook_v2", token, "facebook_id=" + longer(64) + proof)["code"], 1005);
  EXPECT_EQ(Signed("/api/user/bind/facebook_v2", token, "facebook_id=77&name=" + longer(200) + proof)["code"], 1005);
  EXPECT_EQ(Signed("/api/user/bind/facebook_v2", token, "facebook_id=77&picture=" + longer(2000) + proof)["code"],
            1005);
  EXPECT_EQ(User("bind/facebook_v2", token, "facebook_id=77&name=" + std::string(200, 'n') + proof)["bind"], 1);
  EXPECT_EQ(Signed("/api/user/guest_v2", "", "udid=" + std::string(128, 'u') + "&install_secret=s")["code"], 0);

  const std::string offer = "user_id=1&type=chips&value=100&worth=0." + longer(32) + "&transaction_id=t1";
  EXPECT_EQ(Post(kOfferPath.data(), offer + "&verifier=" + HmacSha256Hex(kOfferwallSecret, offer))["code"], 1005);
  ASSERT_EQ(SendCode(Owner()), 1);
  for (const auto& [field, size] : {std::pair{"payment_email", 254}, {"af_id", 160}, {"idfa", 160}}) {
    // Clang 14 takes no structured binding into a lambda.
    const std::string_view longField = field;
    const size_t longSize = size;
    // Lengthens one field in each round and leaves the others as usual, so the log line must name
    // that very field.
    const auto value = [&](std::string_view name, const char* usual) {
      return name == longField ? longer(longSize) : usual;
    };
    const std::string body = fmt::format(
        "payment_phone=5550100&country_code=1&af_id={}&idfa={}&cash_type=3&user_id=owner&payment_email={}"
        "&verify_code={}&apply_token={}",
        value("af_id", "af"), value("idfa", ""), value("payment_email", "a@b.c"), mCode, Owner());
    EXPECT_EQ(Post("/api/cash_apply", body)["status"], 0);
    EXPECT_THAT(mLog, HasSubstr(fmt::format("{} is longer than {} bytes", field, size)));
  }
  EXPECT_EQ(Apply(mCode), 1) << "a refused field costs no try";
}

TEST_F(HostService, RanksEachDayApartAndPaysAClaimOnce) {
  const std::string winner = Login("winner"), loser = Login("loser");
  Sync(winner, 900'000);
  Sync(loser, 5);
  const json today = User("arena_today", winner);
  // 24 rivals and the two players.
  EXPECT_EQ(today["rank_arena"].size(), 26u);
  EXPECT_EQ(today["rank_arena"][0]["address"], "") << "the game words the caller's own row";
  // From 23:00 to midnight UTC it is 3600 seconds.
  EXPECT_EQ(today["self_arena"]["end_time"], 3600);
  EXPECT_EQ(User("arena_claim", winner, "date_day=20240310"), false) << "the day is not over";

  mNow += 3600;
  // For the winner the mark stays 1 until the prize is claimed; for the loser it shows once; a
  // device made today gets 0.
  EXPECT_EQ(User("auto_login_v2", winner)["one_day_first"], 1);
  EXPECT_EQ(User("auto_login_v2", winner)["one_day_first"], 1) << "while the prize waits";
  EXPECT_EQ(User("auto_login_v2", loser)["one_day_first"], 1);
  EXPECT_EQ(User("auto_login_v2", loser)["one_day_first"], 0);
  EXPECT_EQ(User("guest_v2", "", "udid=new&install_secret=s")["one_day_first"], 0);
  // The new day counts from yesterday's total: 900,040 less 900,000 is 40.
  Sync(winner, 900'040);
  EXPECT_EQ(User("arena_self", winner)["cup_num"], 40);
  const json yesterday = User("arena_yesterday", winner);
  EXPECT_EQ(yesterday["self_arena"]["rank"], 1);
  EXPECT_EQ(yesterday["date_day"], "20240310");

  EXPECT_EQ(User("arena_claim", loser, "date_day=20240310"), false);
  EXPECT_EQ(User("arena_claim", winner, "date_day=20240310"), true);
  EXPECT_EQ(User("auto_login_v2", winner)["one_day_first"], 0);
  // The game claims again when a quit or a kill cut the answer off, and credits a prize once.
  EXPECT_EQ(User("arena_claim", winner, "date_day=20240310"), true);
  // A claim already paid is still confirmed a day later, whereas the 40 points of the 11th win
  // nothing.
  mNow += localhost::kSecondsPerDay;
  EXPECT_EQ(User("arena_claim", winner, "date_day=20240310"), true);
  EXPECT_EQ(User("arena_claim", winner, "date_day=20240311"), false);
}

// A prize or a reward handed over to one device of an account is handed over again to that device alone.
TEST_F(HostService, HandsAPrizeAndARewardOverToOneDeviceOfAnAccount) {
  const std::string first = Login("first");
  ASSERT_EQ(User("bind/facebook_v2", first, "facebook_id=77&access_token=" + AccessToken("77"))["bind"], 1);
  Sync(first, 900'000);
  const std::string second = Login("second");
  ASSERT_EQ(Signed("/api/user/bind/change", second,
                   "facebook_id=77&old_udid=first&access_token=" + AccessToken("77"))["code"],
            0);
  // The user_id is the account, not the device, so both installs can see this reward until one of
  // them reports it completed.
  const std::string fields = "user_id=1&type=chips&value=5000&worth=0.05&transaction_id=t1";
  ASSERT_EQ(Post(std::string(kOfferPath), fields + "&verifier=" + HmacSha256Hex(kOfferwallSecret, fields))["code"], 0);
  EXPECT_EQ(User("tapjoy_reward", second).size(), 1u);
  EXPECT_EQ(User("tapjoy_completed", first, "ids=1"), "1");
  EXPECT_EQ(User("tapjoy_completed", second, "ids=1"), "");
  EXPECT_EQ(User("tapjoy_completed", first, "ids=1,1"), "1");

  mNow += 3600;
  // The order is turned round here: the second device claims first, and the first one, which
  // scored the points, is refused.
  EXPECT_EQ(User("arena_claim", second, "date_day=20240310"), true);
  EXPECT_EQ(User("arena_claim", first, "date_day=20240310"), false);
  EXPECT_EQ(User("arena_claim", second, "date_day=20240310"), true);
}

// Yesterday's list holds only those who scored, so what it shows is what a claim pays.
TEST_F(HostService, ShowsAPrizeOnlyToThoseWhoScored) {
  // Without rivals the lists hold just the players, so ten points are enough for the first place.
  mService.Set("local.rivals", "0");
  const std::string idle = Login("idle"), player = Login("player");
  EXPECT_EQ(User("arena_today", idle)["self_arena"]["cup_num"], 0) << "today's list holds the caller";
  mNow += 3600;
  const json yesterday = User("arena_yesterday", idle);
  // The day had no scorer, so the list is empty and the caller's own part is missing altogether,
  // not zero.
  EXPECT_EQ(yesterday["rank_arena"], json::array());
  EXPECT_FALSE(yesterday.contains("self_arena"));
  EXPECT_EQ(yesterday["date_day"], "20240310");
  EXPECT_EQ(User("arena_claim", idle, "date_day=20240310"), false);

  // The clock is already on the 11th, so these points belong to that day.
  Sync(player, 10);
  mNow += localhost::kSecondsPerDay;
  EXPECT_EQ(User("arena_yesterday", player)["self_arena"]["rank"], 1);
  EXPECT_FALSE(User("arena_yesterday", idle).contains("self_arena"));
  EXPECT_EQ(User("arena_claim", player, "date_day=20240311"), true);
}

TEST_F(HostService, PaysAnOfferRewardOnceAndOnlyToItsOwnerOnTheOfferwallsWord) {
  const std::string owner = Login("owner"), other = Login("other"), path(kOfferPath);
  // The verifier is an HMAC over the fields exactly as sent, so changing one afterwards, or
  // signing with another key, makes it wrong.
  const auto leave = [&](const std::string& fields, const char* secret = kOfferwallSecret) {
    return Post(path, fields + "&verifier=" + HmacSha256Hex(secret, fields))["code"];
  };
  const std::string paid = "user_id=1&type=chips&value=100&worth=0.05&transaction_id=t1";
  // The offerwall tells again of an offer until it hears that the host has it.
  for (int told = 0; told < 3; ++told) EXPECT_EQ(leave(paid), 0);
  EXPECT_EQ(leave("user_id=1&type=chips&value=100&worth=0.05"), 1001) << "no transaction named";
  EXPECT_NE(leave("user_id=1&type=chips&value=100&worth=0.05&transaction_id=" + std::string(101, 't')), 0);
  // No account 9 exists. The refused calls from here on use t2, so an offer wrongly accepted would
  // show up as a second reward in the list.
  EXPECT_NE(leave("user_id=9&type=chips&value=100&worth=0.05&transaction_id=t2"), 0);
  EXPECT_NE(leave("user_id=1&type=chips&value=-5&worth=0.05&transaction_id=t2"), 0);
  EXPECT_NE(leave("user_id=1&type=chips&value=100&worth=0.05&transaction_id=t2", kKey), 0)
      << "the game's key is no offerwall's";
  EXPECT_NE(Signed(path, "", "user_id=1&type=chips&value=100&worth=0.05&transaction_id=t2")["code"], 0);
  EXPECT_NE(Post(path, "user_id=1&type=chips&value=100&worth=0.05&transaction_id=t2&verifier=" +
                           HmacSha256Hex(kOfferwallSecret,
                                         "user_id=1&type=chips&value=100&worth=0.05&transaction_id=t1"))["code"],
            0)
      << "the verifier covers the transaction";
  EXPECT_NE(Post(path, "user_id=1&type=chips&value=100&worth=0.05&transaction_id=t2&verifier=" +
                           HmacSha256Hex(kOfferwallSecret,
                                         "user_id=1&type=chips&value=100000&worth=0.05&transaction_id=t2"))["code"],
            0);

  EXPECT_EQ(User("tapjoy_reward", owner), json::parse(R"([{"id":1,"type":"chips","value":100,"worth":"0.05"}])"));
  EXPECT_EQ(User("tapjoy_completed", other, "ids=1"), "");
  // Without a login the game is told of no rewards, and is not sent to log in again.
  EXPECT_EQ(Signed("/api/user/tapjoy_reward", "")["code"], 0);
  EXPECT_EQ(User("tapjoy_reward", ""), json::array());
  EXPECT_EQ(User("tapjoy_completed", "", "ids=1"), "");
  EXPECT_EQ(Signed("/api/user/tapjoy_reward", "invented")["code"], 1100);
  // Doubled, unknown and unreadable ids are passed over without an error.
  EXPECT_EQ(User("tapjoy_completed", owner, "ids=1,1,2,x"), "1");
  EXPECT_EQ(User("tapjoy_completed", owner, "ids=1"), "1") << "asked again by the device it was handed over to";
  EXPECT_EQ(User("tapjoy_reward", owner), json::array());
  // Code 0 tells the offerwall that the host has the offer, although nothing is paid again.
  EXPECT_EQ(leave(paid), 0);
  EXPECT_EQ(User("tapjoy_reward", owner), json::array()) << "a transaction is paid once";
}

TEST_F(HostService, AnApplicationNeedsAFreshCodeAndIsListedMaskedToItsInstallAlone) {
  EXPECT_EQ(Post("/api/send_verify", "phone=nonsense&country_code=1")["status"], 0);
  EXPECT_EQ(Apply(""), 0);

  ASSERT_EQ(SendCode(Owner()), 1);
  // A code is dead 601 seconds after it was sent, one second past ten minutes.
  mNow += 601;
  EXPECT_EQ(Apply(mCode), 0) << "expired";

  ASSERT_EQ(SendCode(Owner()), 1);
  // Five wrong guesses spend the code, so even the right one fails afterwards.
  for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Apply("wrong"), 0);
  EXPECT_EQ(Apply(mCode), 0) << "too many guesses";

  ASSERT_EQ(SendCode(Owner()), 1);
  EXPECT_EQ(mPhone, "+15550100");
  // This wrong guess and the two applications without a valid install leave the code usable, since
  // five wrong ones are what it takes.
  EXPECT_EQ(Application("wrong")["data"], "verify_code") << "names the field at fault";
  EXPECT_EQ(Apply(mCode, ""), 0) << "no install named";
  EXPECT_EQ(Apply(mCode, "invented"), 0) << "an install that does not exist";
  EXPECT_EQ(Apply(mCode), 1);
  EXPECT_EQ(Apply(mCode), 0) << "spent";
  EXPECT_THAT(mLog, Not(HasSubstr(mCode)));

  const std::string owner = Login("owner"), stranger = Login("stranger");
  const json history = Post("/api/cash_apply_list", "af_id=af&idfa=&token=" + owner)["data"];
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]["payment_email"], "a***@c.d");
  EXPECT_EQ(history[0]["payment_phone"], "+****0100");
  EXPECT_EQ(history[0]["out_amount"], 100);
  // The same af_id is sent by the stranger: the list goes by the token, not by what the form
  // claims. An empty list answers a known install, status 0 a missing or invented token.
  EXPECT_EQ(Post("/api/cash_apply_list", "af_id=af&idfa=&token=" + stranger)["data"], json::array());
  EXPECT_EQ(Post("/api/cash_apply_list", "af_id=af&idfa=")["status"], 0);
  EXPECT_EQ(Post("/api/cash_apply_list", "af_id=af&idfa=&token=invented")["status"], 0);
}

TEST_F(HostService, AnApplicationMustBeCoveredByTheAccountsBalanceLessItsOpenApplications) {
  // Two installs of one account, restored from the first by Facebook.
  const std::string first = Login("first"), second = Login("second");
  ASSERT_EQ(User("bind/facebook_v2", first, "facebook_id=77&access_token=" + AccessToken("77"))["bind"], 1);
  SyncBalance(first, "100", "1000000");
  ASSERT_EQ(
      User("bind/change", second,
           "facebook_id=77&old_udid=first&access_token=" + AccessToken("77"))["data"]["account"]["balance"]["money"],
      "100");
  const auto apply = [&](const std::string& token, int cashType) {
    SendCode(token);
    return Application(mCode, token, cashType);
  };
  const std::string freshInstall = Login("fresh");
  SendCode(freshInstall);
  const json fresh = Application(mCode, freshInstall);
  EXPECT_EQ(fresh["status"], 0) << "a fresh install holds nothing";
  EXPECT_EQ(fresh["data"], nullptr) << "the code was not the fault";

  // The cases run in order and build on each other. The first application opens against the whole
  // $100; the next three try the same money again, after either device has synced. Type 1 is paid
  // from the 1,000,000 chips, enough for one. At the end money rises from 0 to 100, and that new
  // $100 covers another application.
  const struct {
    const char* what;
    std::function<void()> before;
    std::string token;
    int cashType;
    int status;
  } kCases[] = {
      {"the first install's $100", [] {}, first, 3, 1},
      {"the second install's $100 of the same $100", [] {}, second, 3, 0},
      {"again, once the second has synced its copy", [&] { SyncBalance(second, "100", "1000000"); }, second, 3, 0},
      {"again, once the first has synced what is left", [&] { SyncBalance(first, "0", "1000000"); }, second, 3, 0},
      {"the gift card, which the $100 did not touch", [] {}, second, 1, 1},
      {"a second gift card", [] {}, first, 1, 0},
      {"$100 more, once the first has synced $100 more",
       [&] {
         mNow += 5;
         SyncBalance(first, "100", "0");
       },
       first, 3, 1},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.what);
    mNow += 3601;  // A number is sent only so many codes an hour.
    test.before();
    EXPECT_EQ(apply(test.token, test.cashType)["status"], test.status);
  }
  // Three applications were accepted, but the second install's gift card is not on the first one's
  // list.
  EXPECT_EQ(Post("/api/cash_apply_list", "af_id=af&idfa=&token=" + first)["data"].size(), 2u);
}

TEST_F(HostService, CodesAreAskedForBySomeInstallAndAnotherInstallsNeitherReplaceNorUseThemUp) {
  for (const char* token : {"", "invented"}) EXPECT_EQ(SendCode(token), 0) << "an install that does not exist";
  EXPECT_EQ(mPhone, "") << "nobody was sent a message";

  ASSERT_EQ(SendCode(Owner()), 1);
  EXPECT_EQ(mUdid, "owner") << "the install that the token proves";
  const std::string ownersCode = mCode;
  // A stranger who knows the number, and says that he is the owner's device, asks for codes and guesses.
  const std::string stranger = Login("stranger");
  // The owner's own code to this number does not count against the stranger: all five still go
  // through.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SendCode(stranger, "555 0100", "owner"), 1);
  EXPECT_EQ(SendCode(stranger, "555 0100", "owner"), 0) << "five codes to a number in an hour";
  // Six guesses are more than a code survives, yet they use up the stranger's codes alone.
  for (int guess = 0; guess < 6; ++guess) EXPECT_EQ(Apply("wrong", stranger), 0);
  EXPECT_EQ(Apply(ownersCode, stranger), 0) << "the owner's code is the owner's";
  EXPECT_EQ(Apply(ownersCode), 1) << "neither replaced nor used up";

  // Five and five make ten, so the refused attempt above was not counted.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SendCode(stranger, "555020" + std::to_string(i)), 1);
  EXPECT_EQ(SendCode(stranger, "5550300"), 0) << "ten codes an install in an hour";
  EXPECT_EQ(SendCode(Owner(), "5550300"), 1) << "the owner's limits are the owner's";
  mNow += 3601;
  SyncBalance(stranger, "100");
  EXPECT_EQ(SendCode(stranger, "5550100"), 1);
  EXPECT_EQ(Apply(mCode, stranger), 1);
}

TEST(HostCodes, AreRemovedWhenTheyExpire) {
  const TempFolder folder;
  int64_t now = kEvening;
  // Kept in a folder so that the test can open the same database and count the rows itself.
  Service service({.dataFolder = folder.Path(), .signingKey = kKey, .now = [&] { return now; }});
  const std::string fields = "udid=a&install_secret=s";
  const std::string token =
      json::parse(service.Handle({"POST", "/api/user/guest_v2", "", fields + "&signature=" + Sha1Hex(fields + kKey)})
                      .body)["data"]["authorization"];
  const auto send = [&](const char* phone) {
    const std::string body = fmt::format("phone={}&country_code=1&token={}", phone, token);
    return json::parse(service.Handle({"POST", "/api/send_verify", "", body}).body)["status"];
  };
  const auto kept = [&] { return Database(folder.Path()).First("SELECT count(*) FROM verify_codes")->Int(0); };
  ASSERT_EQ(send("5550100"), 1);
  ASSERT_EQ(send("5550101"), 1);
  EXPECT_EQ(kept(), 2);
  now += 601;
  // Sending the third code clears out the two that are 601 seconds old, so one row is left of
  // three.
  ASSERT_EQ(send("5550102"), 1);
  EXPECT_EQ(kept(), 1);
}

TEST(HostData, AnOlderFileKeepsItsTokensAsDigestsAndItsDevicesTakeASecretOnlyWithTheirToken) {
  const TempFolder folder;
  const std::string plain = "Plain0Token0Of0An0Older0Host0000";
  {
    // The devices of an older host, which kept their tokens as it handed them out and knew no secrets.
    Database older(folder.Path());
    // Opening the database creates the present tables; dropping the secret column and putting the
    // version at 0 turns it into the older form. The block closes it before the service opens it
    // and brings it up to date.
    older.Run("INSERT INTO accounts (id, udid) VALUES (7, 'old')");
    older.Run("INSERT INTO devices (udid, token, account) VALUES ('old', ?, 7)", {plain});
    older.Run("ALTER TABLE devices DROP COLUMN secret");
    older.Run("PRAGMA user_version = 0");
  }
  Service service({.dataFolder = folder.Path(), .signingKey = kKey, .now = [] { return kEvening; }});
  const auto send = [&](const std::string& path, const std::string& token, const std::string& fields) {
    const std::string body = fields + "&signature=" + Sha1Hex(token + fields + kKey);
    return json::parse(service.Handle({"POST", "/api/user/" + path, token, body}).body);
  };

  std::string kept;
  for (const char* file : {"host.sqlite", "host.sqlite-wal"}) {
    std::ifstream in(folder.Path() / file, std::ios::binary);
    kept.append(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_THAT(kept, Not(HasSubstr(plain)));
  EXPECT_THAT(kept, HasSubstr(Sha256Hex(plain)));

  // The game's token holds as it was, and the owner's first launch binds its secret.
  const json relaunch = send("auto_login_v2", plain, "udid=old&install_secret=owners");
  ASSERT_EQ(relaunch["code"], 0);
  // The game gets back the token it sent; the file holds just its digest.
  EXPECT_EQ(relaunch["data"]["authorization"], plain);
  EXPECT_EQ(send("guest_v2", "", "udid=old&install_secret=strangers")["code"], 1004);
  EXPECT_EQ(send("guest_v2", "", "udid=old&install_secret=owners")["data"]["user_id"], 7);

  // A device that no launch with its token reached yet takes a secret only from a login that proves that token: a
  // stranger who knows the device id and shows a secret of his own gets nothing.
  const std::string idle = "Plain0Token0Of0An0Idle0Device000";
  // Written while the service runs and its file is already up to date, so the token goes in as a
  // digest and no secret is set.
  Database(folder.Path()).Run("INSERT INTO devices (udid, token, account) VALUES ('idle', ?, 7)", {Sha256Hex(idle)});
  // The same secret is tried twice: a refused login must not leave it bound for the next one.
  for (const char* secret : {"strangers", "strangers", ""}) {
    EXPECT_EQ(send("guest_v2", "", fmt::format("udid=idle&install_secret={}", secret))["code"], 1004);
  }
  // The token proves the device, and this login binds the owner's secret from now on.
  EXPECT_EQ(send("auto_login_v2", idle, "udid=idle&install_secret=owners")["code"], 0);
  EXPECT_EQ(send("guest_v2", "", "udid=idle&install_secret=strangers")["code"], 1004);
  EXPECT_EQ(send("guest_v2", "", "udid=idle&install_secret=owners")["data"]["user_id"], 7);
}

TEST(HostData, AFileOfTheLastVersionKeepsItsTokensAndLearnsWhoRewardsWentTo) {
  const TempFolder folder;
  const std::string token = "Token0Of0The0Last0Version0000000";
  {
    Database last(folder.Path());
    last.Run("INSERT INTO accounts (id, udid) VALUES (7, 'last')");
    last.Run("INSERT INTO devices (udid, token, account, secret) VALUES ('last', ?, 7, 's')", {Sha256Hex(token)});
    last.Run("INSERT INTO offers (account, type, value, worth) VALUES (7, 'chips', 100, '0.05')");
    // SQLite refuses to drop a column that an index uses, so the index goes first.
    last.Run("DROP INDEX offer_transactions");
    for (const char* column :
         {"offers DROP COLUMN paid_to", "offers DROP COLUMN transaction_id", "scores DROP COLUMN claimed_by"}) {
      last.Run(std::string("ALTER TABLE ") + column);
    }
    // Version 1 lacks the columns for who was paid; opening the file has to add them without
    // digesting the tokens a second time, for a digest of a digest would match no token.
    last.Run("PRAGMA user_version = 1");
  }
  Service service({.dataFolder = folder.Path(), .signingKey = kKey, .offerwallSecret = kOfferwallSecret, .now = [] {
                     return kEvening;
                   }});
  const auto send = [&](const std::string& path, const std::string& fields) {
    const std::string body = fields + "&signature=" + Sha1Hex(token + fields + kKey);
    return json::parse(service.Handle({"POST", "/api/user/" + path, token, body}).body);
  };
  EXPECT_EQ(send("auto_login_v2", "udid=last&install_secret=s")["code"], 0) << "the token was digested once";
  // The reward from before has no recipient on record; the first report names this device, and the
  // repeat is confirmed to it.
  EXPECT_EQ(send("tapjoy_completed", "ids=1")["data"], "1");
  EXPECT_EQ(send("tapjoy_completed", "ids=1")["data"], "1");
  const std::string fields = "user_id=7&type=chips&value=100&worth=0.05&transaction_id=t";
  const std::string body = fields + "&verifier=" + HmacSha256Hex(kOfferwallSecret, fields);
  EXPECT_EQ(json::parse(service.Handle({"POST", std::string(kOfferPath), "", body}).body)["code"], 0);
}

TEST_F(HostService, SettingsChangeTheAnswers) {
  const std::string token = Login("a");
  ASSERT_TRUE(mService.Set("local.arena_video", "false"));
  ASSERT_TRUE(mService.Set("local.refuse", "/api/ad_worth,/api/user/horse_run"));
  ASSERT_TRUE(mService.Set("local.lose", "/api/login"));
  EXPECT_EQ(User("auto_login_v2", token)["abtest_tags"]["arena_ad"], "B");
  // The refusal takes the form of the path: status 0 here, a code other than 0 below /api/user/. A
  // lost path has no such answer, just the HTTP status.
  EXPECT_EQ(Post("/api/ad_worth", "")["status"], 0);
  EXPECT_NE(Signed("/api/user/horse_run", token)["code"], 0);
  EXPECT_EQ(mService.Handle({"POST", "/api/login"}).status, kHttpUnavailable);

  EXPECT_EQ(mService.Set("local.nothing", "1").status, SetResult::Status::UnknownKey);
  // A value outside the known ones, too many, not a number, a line break, a path that does not
  // exist, and nothing at all. The message must name the key but stay on one line.
  for (const auto& [key, value] : {std::pair{"local.group", "C"},
                                   {"local.rivals", "100"},
                                   {"local.ad_worth", "nan"},
                                   {"local.country", "U\nS"},
                                   {"local.lose", "/api/typo"},
                                   {"local.arena", ""}}) {
    const SetResult result = mService.Set(key, value);
    EXPECT_EQ(result.status, SetResult::Status::BadValue) << key;
    EXPECT_THAT(result.message, testing::AllOf(HasSubstr(key), Not(HasSubstr("\n"))));
  }
  // Each key's own default must be accepted, so that a setting can be put back.
  for (const KeyInfo& info : Options::Keys()) EXPECT_TRUE(mService.Set(info.key, info.defaultValue)) << info.key;
}

TEST_F(HostService, SurvivesHostileFields) {
  const std::string token = Login("a");
  // Nested 100,000 deep, which would exhaust the stack of a parser that recurses without limit.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // The other values are odd in their own way: bytes that are no UTF-8, a bare null, a number
  // beyond a double, and text that would break out of a quoted SQL string.
  for (const std::string& value : {deep, R"({"coins":)" + deep + "}", std::string("\xff\xfe"), std::string("null"),
                                   std::string(R"({"arena_ad_chips":1e999})"), std::string("')--")}) {
    const auto fields =
        fmt::format("save={0}&balance={0}&account={0}&coins={0}&counts={0}&facebook_id=1&name={0}", value);
    EXPECT_EQ(Post("/api/userBase", fields + "&%=%f")["code"], 0);
    Signed("/api/user/sync_data", token, fields);
    // The id comes without a proof, and that is the refusal given even when the name is far too
    // long as well.
    EXPECT_EQ(Signed("/api/user/bind/facebook_v2", token, fields)["code"], 1003);
    EXPECT_EQ(User("arena_self", token)["cup_num"], 0);
  }
  // Neither a missing nor a negative number names an avatar, and a path that climbs out of the
  // folder finds nothing.
  for (const char* target : {"", "?", "/avatars/.png", "/avatars/-1.png", "/avatars/../host.sqlite"}) {
    EXPECT_EQ(mService.Handle({"GET", target}).status, kHttpNotFound) << target;
  }
}

/// Its length in characters, as the game counts them.
size_t Characters(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). An ä is C3 A4: the first
  // counts, the second does not, so it makes one.
  return std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
}

TEST_F(HostService, RivalsAndWinnersCarryPlayersNames) {
  const std::string token = Login("a");
  Sync(token, 5);
  std::set<std::string> rivals;
  const json today = User("arena_today", token);
  ASSERT_EQ(today["rank_arena"].size(), 25u) << today;
  for (const json& row : today["rank_arena"]) {
    const std::string name = row["address"];
    if (name.empty()) continue;  // The caller's own row.
    EXPECT_LE(Characters(name), 8u) << name << ": the arena shows eight characters";
    EXPECT_THAT(name, Not(HasSubstr("Sample")));
    rivals.insert(name);
  }
  EXPECT_EQ(rivals.size(), 24u) << "each rival has a name of their own";

  std::set<std::string> winners;
  for (int minute = 0; minute < 3; ++minute, mNow += 60) {
    const json answer = Signed("/api/user/horse_run", token);
    ASSERT_EQ(answer["code"], 0) << answer;
    for (const json& winner : answer["data"]) {
      const std::string name = winner["user_name"];
      // The marquee shows all but the last three characters: a given name, not an initial or a number.
      EXPECT_THAT(name, testing::MatchesRegex(".+ [A-Z]\\."));
      EXPECT_THAT(name, Not(HasSubstr("Sample")));
      winners.insert(name);
    }
  }
  EXPECT_GE(winners.size(), 10u) << "varied";
}

TEST_F(HostService, TheGamesPagesAreItsOwnInEachLanguage) {
  // A path without a language gives the English page; /de and /pt come before the same paths.
  const std::pair<const char*, const char*> pages[] = {
      {"/pellora/tos.html", "Terms of Use"},
      {"/privacy_policy.html", "Privacy Policy"},
      {"/en/pellora/tos.html", "Terms of Use"},
      {"/en/privacy_policy.html", "Privacy Policy"},
      {"/de/pellora/tos.html", "Nutzungsbedingungen"},
      {"/de/privacy_policy.html", "Datenschutzerklärung"},
      {"/pt/pellora/tos.html", "Termos de Uso"},
      {"/pt/privacy_policy.html", "Política de Privacidade"},
      {"/store/rate.html", "Rate Pellora"},
      {"/de/store/update.html", "Pellora aktualisieren"},
      {"/pt/store/cash.html", "Loja de saque"},
  };
  for (const auto& [target, title] : pages) {
    SCOPED_TRACE(target);
    const Answer page = mService.Handle({"GET", target});
    EXPECT_EQ(page.status, kHttpOk);
    EXPECT_THAT(page.body, AllOf(HasSubstr(fmt::format("<h1 style='color:#ffd24a'>{}</h1>", title)),
                                 Not(HasSubstr("placeholder")), Not(HasSubstr("local host"))));
  }
  // True to what the game does: play money, and nothing sent.
  EXPECT_THAT(mService.Handle({"GET", "/de/pellora/tos.html"}).body,
              AllOf(HasSubstr("<html lang='de'>"), HasSubstr("Spielgeld")));
  EXPECT_THAT(mService.Handle({"GET", "/de/privacy_policy.html"}).body, HasSubstr("keine SMS"));
  // A language without pages is not answered in English but not found.
  EXPECT_EQ(mService.Handle({"GET", "/fr/pellora/tos.html"}).status, kHttpNotFound);
}

}  // namespace
}  // namespace pellora::localhost
