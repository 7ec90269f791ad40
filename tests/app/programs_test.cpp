#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "engine/storage/data_folder.h"
#include "support/files.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Runs the built programs as a user would, in an empty folder with no display.
class ProgramsTest : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string out;
    std::string errors;
  };

  Outcome Run(std::string_view command, std::string_view input = {}) {
    std::ofstream(Path("in")) << input;
    const int status = std::system(
        fmt::format("cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='{0}/home' "
                    "XDG_RUNTIME_DIR='{0}' '{1}'/{2} <in >out 2>errors",
                    folder.Path().string(), fs::read_symlink("/proc/self/exe").parent_path().string(), command)
            .c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(Path("out")), ReadFile(Path("errors"))};
  }

  void ExpectRefusal(const std::string& command, int status, std::string_view reason) {
    SCOPED_TRACE(command);
    const Outcome outcome = Run(command);
    EXPECT_EQ(outcome.status, status);
    EXPECT_THAT(outcome.errors, HasSubstr(reason));
    EXPECT_THAT(outcome.errors, Not(HasSubstr("S3cret")));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    EXPECT_FALSE(fs::exists(Path("home")));
  }

  fs::path Path(std::string_view name) const { return folder.Path() / name; }

  TempFolder folder;
};

TEST_F(ProgramsTest, ABadFlagOrSettingIsOneLineWithNoSecretAndTouchesNoData) {
  std::ofstream(Path("bad.conf")) << "# Mine\n\nlanguage = de\nsigning_key: S3cret==\n";
  const std::pair<std::string, std::string> cases[] = {
      {"--signing_key=S3cret", "unknown flag --signing_key"},
      {"--set language=de stray signing_key=S3cret", "unexpected argument"},
      {"--data", "--data"},
      {"--data ''", "--data"},
      {"--size 540", "WxH"},
      {"--size 0x960", "WxH"},
      {"--size 540x960px", "WxH"},
      {"--set S3cret", "KEY=VALUE"},
      {"--set singing_key=S3cret", "unknown setting \"singing_key\""},
      {"--set signing_key=S3cret", "32 letters and digits"},
      {"--set record_host=ftp://me:S3cret@host", "http://"},
      {"--set language=fr", "en, de, pt"},
      {"--set debug_panel=maybe", "true or false"},
      {"--set local.group=C", "A, B"},
      {"--config missing.conf", "missing.conf"},
      {"--config .", "cannot read"},
      {"--config bad.conf", "bad.conf:4"},
  };
  for (const auto& [flags, reason] : cases) ExpectRefusal("pellora " + flags, 2, reason);
  ExpectRefusal("pellora-drive --seed many", 2, "--seed");
  ExpectRefusal("pellora-drive missing.txt", 2, "script");
}

TEST_F(ProgramsTest, NoDisplayOrAnUnusableFolderIsOneLineAndTouchesNoData) {
  ExpectRefusal("pellora", 1, "display");
  ExpectRefusal("pellora-drive --data in/below-a-file", 1, "cannot use the data folder");

  const DataFolder taken(Path("taken"));
  ExpectRefusal("pellora-drive --data taken", 1, "another game");
  EXPECT_TRUE(fs::is_empty(taken.Path()));
}

TEST_F(ProgramsTest, TheDataFolderIsPrivateAndKeepsItsSigningKeyAndSecret) {
  ASSERT_EQ(Run("pellora-drive").status, 0);
  EXPECT_EQ(fs::status(Path("home/pellora")).permissions(), fs::perms::owner_all);
  const std::string key = ReadFile(Path("home/pellora/signing_key")).substr(0, 32);
  ASSERT_EQ(key.size(), 32u);

  const std::string secret = ReadFile(Path("home/pellora/install_secret")).substr(0, 32);
  ASSERT_EQ(secret.size(), 32u);
  EXPECT_EQ(fs::status(Path("home/pellora/install_secret")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  const std::string errors = Run("pellora-drive", "wait 3").errors;
  EXPECT_THAT(errors, Not(HasSubstr(key)));
  EXPECT_THAT(errors, Not(HasSubstr(secret)));
  EXPECT_THAT(ReadFile(Path("home/pellora/signing_key")), HasSubstr(key));
  EXPECT_THAT(ReadFile(Path("home/pellora/install_secret")), HasSubstr(secret));
}

TEST_F(ProgramsTest, TheDriverPrintsOnlyStatesAndStopsAtTheLineThatFails) {
  const Outcome outcome = Run("pellora-drive", "# A comment\n\nwait 0.1 # too\r\nstate\nclick Nothing\nstate\n");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, HasSubstr("line 5: "));
  const auto state = nlohmann::json::parse(outcome.out);
  for (const char* key : {"energy", "chips", "dollars", "group", "pieces", "won", "lost", "escaped", "spins", "fever",
                          "dialogs", "buttons", "texts"}) {
    EXPECT_TRUE(state.contains(key)) << key;
  }
}

}  // namespace
}  // namespace pellora
