#include "backend/http_helper.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <unistd.h>

#include "drive/scripted_host.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

using testing::HasSubstr;
using testing::Not;

class HttpHelperTest : public EngineTest {
 protected:
  /// Which handlers an asynchronous post runs.
  std::string Outcome(const std::string& url, const Form& headers = {}) {
    std::string outcome;
    const auto onAnswer = [&](const std::string& answer) {
      outcome += "[" + answer + "]";
      if (answer == "poison") throw std::runtime_error("cannot use it");
    };
    HttpHelper::PostAsync(
        url, {{"field", "secret"}}, onAnswer, [&] { outcome += "error"; }, headers);
    Frames(1);
    return outcome;
  }

  ScriptedHost host;
};

TEST_F(HttpHelperTest, EscapesOnlyWhatCouldChangeTheFields) {
  host.Answer("/x", "");
  const Form form{{"z", "a&b=c+d%\n"}, {"empty", ""}, {"a", "{\"é\" #?}"}};
  HttpHelper::Post(host.Address() + "/x", form, {{"Authorization", "t"}});
  EXPECT_EQ(host.Last("/x").fields, "z=a%26b=c%2Bd%25%0A&empty=&a={\"é\" #?}");
  EXPECT_EQ(host.Last("/x").contentType, "application/x-www-form-urlencoded;charset=utf-8");
  EXPECT_EQ(host.Last("/x").token, "t");

  HttpHelper::Get(host.Address() + "/x", form);
  EXPECT_EQ(host.Last("/x").fields, "z=a%26b=c%2Bd%25%0A&empty=&a=%7B%22%C3%A9%22%20%23%3F%7D");
  HttpHelper::Post(host.Address() + "/x", {});
  EXPECT_EQ(host.Last("/x").fields, "");
}

TEST_F(HttpHelperTest, TellsAnswersFromFailures) {
  const std::string url = host.Address() + "/x";
  host.Answer("/moved", "there");
  const std::tuple<int, std::string, std::string> cases[] = {
      {200, "fine", "[fine]"},
      {202, "ignored", "[]"},
      {302, "/moved", "[there]"},
      {302, "file:///etc/passwd", "error"},
      {302, "/x", "error"},
      {404, "", "error"},
      {500, "", "error"},
      {200, "poison", "[poison]error"},
      {200, std::string(HttpHelper::kMaxAnswerSize + 1, 'x'), "error"},
  };
  for (const auto& [status, body, outcome] : cases) {
    host.Answer("/x", body, status);
    EXPECT_EQ(Outcome(url, {{"Authorization", "secret"}}), outcome) << status << ' ' << body.substr(0, 20);
  }
  EXPECT_EQ(Outcome("http://127.0.0.1:1/"), "error");
  EXPECT_EQ(Outcome("file:///etc/passwd"), "error");
  EXPECT_EQ(Outcome(host.Address() + "/moved", {{"Authorization", "secret\r\nX-Injected: 1"}}), "error");
  EXPECT_THAT(Log(), HasSubstr("Url=" + url + ", Exception=status 500"));
  EXPECT_THAT(Log(), Not(HasSubstr("secret")));
}

TEST_F(HttpHelperTest, QuittingGivesUpOnASilentHost) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

  settings.workers = Workers::Mode::Free;
  Relaunch();
  HttpHelper::PostAsync(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)), {}, {});
  const int connection = accept(listener, nullptr, nullptr);
  Relaunch();
  EXPECT_THAT(Log(), HasSubstr("the game is quitting"));
  close(connection);
  close(listener);
}

}  // namespace
}  // namespace pellora
