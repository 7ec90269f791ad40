#include "localhost/local_host.h"

#include <gmock/gmock.h>

#include <fstream>
#include <future>

#include "backend/http_helper.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

using localhost::LocalHost;
using testing::HasSubstr;

using LocalHostTest = EngineTest;

TEST_F(LocalHostTest, AnswersManyClientsAtOnce) {
  const LocalHost host({.signingKey = "key"});
  std::vector<std::future<std::string>> answers;
  for (int i = 0; i < 16; ++i) {
    answers.push_back(std::async(std::launch::async, [&] {
      return HttpHelper::Post(host.Address() + "/api/ad_worth", {{"padding", std::string(20'000, 'x')}});
    }));
  }
  for (auto& answer : answers) EXPECT_THAT(answer.get(), HasSubstr(R"("worth":0.02)"));
  EXPECT_THROW(HttpHelper::Post(host.Address() + "/api/ad_worth", {{"huge", std::string(300'000, 'x')}}),
               std::runtime_error);
}

TEST_F(LocalHostTest, SetsDamagedDataAside) {
  std::ofstream(folder.Path() / "host.sqlite") << std::string(5000, 'x');
  const LocalHost host({.dataFolder = folder.Path(), .signingKey = "key"});
  EXPECT_THAT(HttpHelper::Post(host.Address() + "/api/cash_apply_list", {}), HasSubstr(R"("status":1)"));
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "host.sqlite.damaged"), 5000u);
}

TEST_F(LocalHostTest, SaysWhyItCannotStart) {
  const LocalHost first({.dataFolder = folder.Path(), .signingKey = "key"});
  const int taken = std::stoi(first.Address().substr(first.Address().rfind(':') + 1));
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
  EXPECT_THAT(failure({.dataFolder = folder.Path(), .signingKey = "key"}), HasSubstr("http://127.0.0.1:"))
      << "the last run's port is only a wish";
}

}  // namespace
}  // namespace pellora
