/*
 * Starts a real host inside the test and speaks to it over loopback sockets, in three ways:
 * HttpHelper sends whole requests, OutsideClient keeps a signed session with its token, and Peer
 * holds a raw connection open. Clients find the port in Address(). An OutsideClient has to log in
 * before it binds or restores, because the login brings the token that its later requests are
 * signed with. The host must outlive the clients and pending requests made for it.
 */
#include "localhost/local_host.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <fstream>
#include <future>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "backend/http_helper.h"
#include "foundation/json_read.h"
#include "localhost/server.h"
#include "localhost/text.h"
#include "platform/desktop/desktop_login.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

using localhost::LocalHost;
using testing::HasSubstr;
using testing::Not;

using LocalHostTest = EngineTest;

TEST_F(LocalHostTest, AnswersManyClientsAtOnce) {
  const LocalHost host({.signingKey = "key"});
  std::vector<std::future<std::string>> answers;
  for (int i = 0; i < 16; ++i) {
    answers.push_back(std::async(std::launch::async, [&] {
      return HttpHelper::Post(host.Address() + "/api/ad_worth", {{"padding", std::string(20'000, 'x')}});
    }));
  }
  // The futures are declared after the host, so they are destroyed, and thereby waited for, before
  // the host that their threads use.
  for (auto& answer : answers) EXPECT_THAT(answer.get(), HasSubstr(R"("worth":0.02)"));
  EXPECT_THROW(HttpHelper::Post(host.Address() + "/api/ad_worth", {{"huge", std::string(300'000, 'x')}}),
               std::runtime_error);
}

/// A client of the host from outside the game, over HTTP, holding only what every copy of the game holds: the
/// signing key.
class OutsideClient {
 public:
  static constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
  static constexpr char kLoginKey[] = "L0gin0Key0For0The0Tests000000000";

  /// By default the client is the install that keeps the device's own secret.
  OutsideClient(const LocalHost& host, std::string udid, std::optional<std::string> secret = std::nullopt)
      : mHost(host), mUdid(std::move(udid)), mSecret(secret.value_or("Secret0Of0" + mUdid)) {}

  /// A request signed as the game signs it; returns the whole answer.
  Json Send(const std::string& path, Form form) {
    std::string fields;
    for (const auto& [name, value] : form) fields.append(fields.empty() ? "" : "&").append(name + "=" + value);
    // Signs the token, the plain pairs in the form's order and the key, with nothing between the
    // three: token T and udid=u give the SHA-1 of Tudid=u followed by the key. The signature joins
    // the form afterwards, so it does not cover itself.
    form["signature"] = localhost::Sha1Hex(mToken + fields + kKey);
    const Json answer = Json::parse(
        HttpHelper::Post(mHost.Address() + path, form, mToken.empty() ? Form() : Form{{"Authorization", mToken}}));
    // An answer with a token replaces the held one, and later requests are signed with it. A
    // refused login leaves the token as it was, empty for a new client.
    if (const auto token = json::Text(json::Member(answer, "data"), "authorization")) mToken = *token;
    return answer;
  }

  Json Login(const std::string& facebookId, const std::string& accessToken = "") {
    return Send("/api/user/guest_v2", {{"balance", R"({"money":"3","chips":"20080"})"},
                                       {"facebook_id", facebookId},
                                       {"udid", mUdid},
                                       {"access_token", accessToken},
                                       {"install_secret", mSecret}});
  }

  /// A launch that starts without a token, as after the game's data was cleared of it.
  Json Relaunch() {
    // The install secret stays, so the login still proves the same install.
    mToken.clear();
    return Login("");
  }

  // Serves both binding paths: the first bind passes an empty old udid, while a change names the
  // device whose account is to be taken over.
  Json Bind(const std::string& path, const std::string& facebookId, const std::string& oldUdid,
            const std::string& accessToken) {
    return Send(path,
                {{"facebook_id", facebookId}, {"id", mUdid}, {"old_udid", oldUdid}, {"access_token", accessToken}});
  }

  const std::string& Token() const { return mToken; }

 private:
  const LocalHost& mHost;
  // The order counts: the default secret is built from mUdid, which must be initialised before it.
  std::string mUdid, mSecret, mToken;
};

TEST_F(LocalHostTest, AStrangerWithTheGamesKeyAndAFacebookIdLearnsAndMovesNothing) {
  const LocalHost host({.signingKey = OutsideClient::kKey,
                        .loginKey = OutsideClient::kLoginKey,
                        .offerwallSecret = "0fferwall0Secret0For0The0Tests00"});
  int issued = 0;
  // The running number makes every token distinct, even for one user within one second.
  const auto accessToken = [&](const char* user) {
    return platform::desktop::DesktopLogin::MakeToken(OutsideClient::kLoginKey, "com.pellora.app", user,
                                                      static_cast<int64_t>(std::time(nullptr)), 3600,
                                                      std::to_string(++issued));
  };
  OutsideClient owner(host, "owners-phone"), stranger(host, "strangers-phone");
  owner.Login("");
  ASSERT_EQ(owner.Bind("/api/user/bind/facebook_v2", "77", "", accessToken("77"))["data"]["bind"], 1);

  const Json login = stranger.Login("77");
  EXPECT_EQ(login["data"]["bind"], 1);
  EXPECT_EQ(login["data"]["old_udid"], "");
  // No token, then no token with the owner's device named, then a genuine token for another user:
  // each gets the same code, and none of the answers names the owner's device.
  for (const Json& answer : {stranger.Bind("/api/user/bind/facebook_v2", "77", "", ""),
                             stranger.Bind("/api/user/bind/change", "77", "owners-phone", ""),
                             stranger.Bind("/api/user/bind/change", "77", "owners-phone", accessToken("78"))}) {
    EXPECT_EQ(answer["code"], 1003);
    EXPECT_THAT(answer.dump(), Not(HasSubstr("owners-phone")));
  }
  EXPECT_EQ(
      stranger.Send("/api/cash_apply_list", {{"af_id", "TEST_owners-phone"}, {"idfa", "TEST_owners-phone"}})["status"],
      0);
  EXPECT_EQ(
      stranger.Send(
          std::string(localhost::kOfferPath),
          {{"user_id", "1"}, {"type", "chips"}, {"value", "100"}, {"worth", "0.05"}, {"transaction_id", "t1"}})["code"],
      1002);

  // The owner's second install, proving the id, is told of the first and moves onto its account.
  OutsideClient second(host, "owners-tablet");
  const std::string proof = accessToken("77");
  EXPECT_EQ(second.Login("77", proof)["data"]["old_udid"], "owners-phone");
  EXPECT_EQ(second.Bind("/api/user/bind/facebook_v2", "77", "", proof)["data"]["exist"]["udid"], "owners-phone");
  const Json restored = second.Bind("/api/user/bind/change", "77", "owners-phone", proof);
  EXPECT_EQ(restored["data"]["data"]["account"]["balance"]["chips"], "20080");
  // The proof is genuine and unexpired, but the second device has already used it, and a token
  // serves the device that showed it first.
  EXPECT_EQ(stranger.Bind("/api/user/bind/change", "77", "owners-phone", proof)["code"], 1003) << "replayed";
}

TEST_F(LocalHostTest, AStrangerWithADeviceIdButNotItsSecretLearnsAndMovesNothing) {
  // The mutex and the text stand before the host because its threads may write to them for as long
  // as it lives.
  std::mutex logged;
  std::string log;
  const std::filesystem::path data = folder.Path() / "shared-host";
  const LocalHost host({.dataFolder = data,
                        .signingKey = OutsideClient::kKey,
                        .loginKey = OutsideClient::kLoginKey,
                        .log = [&](std::string line) {
                          const std::scoped_lock lock(logged);
                          log += line + '\n';
                        }});
  OutsideClient owner(host, "owners-phone");
  const Json first = owner.Login("");
  ASSERT_EQ(first["code"], 0);
  const std::string firstToken = owner.Token();

  // The device id is no secret: the attribution ids and the cash-out reports carry it.
  for (const std::string& guess : {std::string(), std::string("guessed"), std::string(5000, 'x')}) {
    OutsideClient stranger(host, "owners-phone", guess);
    const Json answer = stranger.Login("");
    EXPECT_NE(answer["code"], 0) << guess.size();
    EXPECT_TRUE(answer["data"].is_null()) << answer.dump();
    EXPECT_TRUE(stranger.Token().empty());
  }

  // The owner's relaunches keep the account, and its token holds from one to the next.
  const Json again = owner.Relaunch();
  ASSERT_EQ(again["code"], 0);
  EXPECT_EQ(again["data"]["user_id"], first["data"]["user_id"]);
  // A login without a token hands out a fresh one; the automatic login below gives back the one it
  // was sent.
  EXPECT_NE(owner.Token(), firstToken);
  const std::string token = owner.Token();
  EXPECT_EQ(owner.Send("/api/user/auto_login_v2", {{"udid", "owners-phone"}})["data"]["authorization"], token);

  // Nor did the strangers' balances take the owner's place: the second device restores what the owner had.
  int issued = 0;
  const auto accessToken = [&] {
    return platform::desktop::DesktopLogin::MakeToken(OutsideClient::kLoginKey, "com.pellora.app", "77",
                                                      static_cast<int64_t>(std::time(nullptr)), 3600,
                                                      std::to_string(++issued));
  };
  ASSERT_EQ(owner.Bind("/api/user/bind/facebook_v2", "77", "", accessToken())["data"]["bind"], 1);
  OutsideClient tablet(host, "owners-tablet");
  const std::string proof = accessToken();
  ASSERT_EQ(tablet.Login("77", proof)["data"]["old_udid"], "owners-phone");
  EXPECT_EQ(tablet.Bind("/api/user/bind/change", "77", "owners-phone", proof)["data"]["data"]["account"]["balance"],
            Json({{"money", "3"}, {"chips", "20080"}}));

  // Neither the tokens nor the secrets are kept as they were sent, nor written to the log.
  std::string kept;
  // SQLite may still hold the latest writes in the -wal file, so both are searched.
  for (const char* file : {"host.sqlite", "host.sqlite-wal"}) {
    std::ifstream in(data / file, std::ios::binary);
    kept.append(std::istreambuf_iterator<char>(in), {});
  }
  // Shows that the bytes read really hold the device's data; without this the checks for absence
  // would pass on an empty read.
  ASSERT_THAT(kept, HasSubstr("owners-phone"));
  const std::scoped_lock lock(logged);
  for (const std::string& secret : {firstToken, token, tablet.Token(), std::string("Secret0Of0owners-phone")}) {
    EXPECT_THAT(kept, Not(HasSubstr(secret)));
    EXPECT_THAT(log, Not(HasSubstr(secret)));
  }
  EXPECT_THAT(log, Not(HasSubstr("guessed")));
  EXPECT_THAT(log, HasSubstr("the install secret is not the device's"));
}

/// A connection to the host that has sent `sent` and then stays open. Closed when it goes.
class Peer {
 public:
  Peer(const LocalHost& host, std::string_view sent) : mSocket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::stoi(host.Address().substr(host.Address().rfind(':') + 1)));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("peer");
    Send(sent);
  }
  ~Peer() { close(mSocket); }

  // MSG_NOSIGNAL keeps a send on a closed connection from ending the test with SIGPIPE. The result
  // is ignored, since Closed() tells how the connection stands.
  void Send(std::string_view bytes) const { send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  /// Whether the host has closed the connection.
  bool Closed() const {
    // A zero timeout means no waiting. recv gives 0 for an orderly close and -1 for a reset; a
    // byte that does arrive is consumed, so the connection counts as open until the host's answer
    // has been read through, one byte a call.
    pollfd ready{mSocket, POLLIN, 0};
    char byte;
    return poll(&ready, 1, 0) > 0 && recv(mSocket, &byte, 1, MSG_DONTWAIT) <= 0;
  }

 private:
  int mSocket;
};

TEST_F(LocalHostTest, SlowAndIdlePeersHoldUpNobodyElseAndAreDroppedAtTheDeadline) {
  const LocalHost host({.signingKey = "key"});
  // Ends in the middle of a header, so the x bytes sent later only lengthen the padding and never
  // complete the request.
  constexpr std::string_view kStart = "POST /api/ad_worth HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: ";
  // A list never moves its elements. A vector would copy a Peer as it grows, and the old one's
  // destructor would close the socket that the copy uses.
  std::list<Peer> idle, slow;
  for (int i = 0; i < 60; ++i) idle.emplace_back(host, "");
  for (int i = 0; i < 20; ++i) slow.emplace_back(host, kStart);
  for (int i = 0; i < 5; ++i) EXPECT_THAT(HttpHelper::Post(host.Address() + "/api/ad_worth", {}), HasSubstr("worth"));

  // However steadily a peer sends, its request has an end.
  const Peer& steady = slow.front();
  // Three deadlines are the limit for the test itself, so that a host that never drops the peer
  // fails the check rather than hanging the run.
  const auto giveUp = std::chrono::steady_clock::now() + 3 * localhost::kRequestDeadline;
  while (!steady.Closed() && std::chrono::steady_clock::now() < giveUp) {
    steady.Send("x");
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  EXPECT_TRUE(steady.Closed());
  EXPECT_TRUE(idle.front().Closed());
}

TEST_F(LocalHostTest, AnswersOnlyRequestsAddressedToItsOwnNamesAndFromNoForeignPage) {
  const LocalHost host({.signingKey = "key", .servedHosts = {"games.example:8080"}});
  const std::string own = host.Address().substr(std::string_view("http://").size());
  const auto answered = [&](const Form& headers) {
    try {
      return HttpHelper::Post(host.Address() + "/api/ad_worth", {}, headers).find("worth") != std::string::npos;
    } catch (const std::runtime_error&) {
      return false;
    }
  };
  // Accepted: no origin, the host's own origin, and a served name in another letter case or with
  // an https origin of the same name and port.
  for (const Form& headers : {Form{}, Form{{"Origin", "http://" + own}}, Form{{"Host", "GAMES.example:8080"}},
                              Form{{"Host", "games.example:8080"}, {"Origin", "https://games.example:8080"}}}) {
    EXPECT_TRUE(answered(headers)) << headers.begin()->second;
  }
  const std::string port = own.substr(own.find(':'));
  // Near misses are refused as well: localhost with the right port, the served name without its
  // port, and an origin that merely begins with the host's own address.
  for (const Form& headers : {Form{{"Host", "attacker.example" + port}}, Form{{"Host", "localhost" + port}},
                              Form{{"Host", "games.example"}}, Form{{"Origin", "http://attacker.example"}},
                              Form{{"Origin", "null"}}, Form{{"Origin", "http://" + own + ".attacker.example"}}}) {
    EXPECT_FALSE(answered(headers)) << headers.begin()->second;
  }
}

TEST_F(LocalHostTest, SetsDamagedDataAside) {
  // The temporary stream closes at the end of this line, so the bytes are written out before the
  // host opens them as a database.
  std::ofstream(folder.Path() / "host.sqlite") << std::string(5000, 'x');
  const LocalHost host({.dataFolder = folder.Path(), .signingKey = "key"});
  EXPECT_THAT(HttpHelper::Post(host.Address() + "/api/ad_worth", {}), HasSubstr(R"("status":1)"));
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "host.sqlite.damaged"), 5000u);
}

TEST_F(LocalHostTest, SaysWhyItCannotStart) {
  const LocalHost first({.dataFolder = folder.Path(), .signingKey = "key"});
  const int taken = std::stoi(first.Address().substr(first.Address().rfind(':') + 1));
  // Gives the error text when the start fails and the address when it succeeds, so one matcher
  // serves both outcomes.
  const auto failure = [](localhost::Options options) -> std::string {
    try {
      return LocalHost(std::move(options)).Address();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
  };
  EXPECT_THAT(failure({.port = taken, .signingKey = "key"}), HasSubstr("cannot listen"));
  EXPECT_THAT(failure({.dataFolder = "/dev/null/data", .signingKey = "key"}), HasSubstr("cannot use"));
  EXPECT_THAT(failure({}), HasSubstr("signing key"));
  // The first host still runs on this folder and its port, yet the second starts and has an
  // address of its own.
  EXPECT_THAT(failure({.dataFolder = folder.Path(), .signingKey = "key"}), HasSubstr("http://127.0.0.1:"))
      << "the last run's port is only a wish";
}

}  // namespace
}  // namespace pellora
