/*
 * Drives the key-value settings store through a real database file in a temporary folder and reads
 * it back as a new run would. A value set stays in memory until Flush, and Reopen, which opens the
 * folder anew, shows what reached the disk. The tests then make life hard for that file: a killed
 * process, damaged bytes and a disk that takes nothing more.
 */
#include "engine/storage/prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/run_local.h"
#include "support/captured_log.h"
#include "support/files.h"

namespace pellora {
namespace {

using testing::HasSubstr;

class PrefsTest : public testing::Test {
 protected:
  // Runs before the members are destroyed, so the store is dropped while its folder and the log
  // still exist.
  ~PrefsTest() override { ResetRunLocals(); }

  void Reopen() { Prefs::Open(folder.Path()); }

  CapturedLog log;
  TempFolder folder;
  // Must stay below folder, because members are initialised in the order of their declaration.
  const std::filesystem::path file = folder.Path() / "settings.db";
};

TEST_F(PrefsTest, KeepsWhatWasFlushedExactlyAndByType) {
  // The length is given because the zero byte would otherwise end the string after "a".
  const std::string odd("a\0'\xff", 4);
  Reopen();
  Prefs::SetInt("int", INT32_MIN);
  Prefs::SetFloat("float", 95.89f);
  Prefs::SetFloat("whole", 2);
  Prefs::SetString("digits", "007");
  Prefs::SetString("odd", odd);
  Prefs::SetString("empty", "");
  Prefs::Flush();
  Prefs::SetInt("unflushed", 1);

  Reopen();
  EXPECT_EQ(Prefs::GetInt("int"), INT32_MIN);
  EXPECT_EQ(Prefs::GetFloat("float"), 95.89f);
  EXPECT_EQ(Prefs::GetFloat("whole"), 2);
  EXPECT_EQ(Prefs::GetString("digits"), "007");
  EXPECT_EQ(Prefs::GetString("odd"), odd);
  EXPECT_EQ(Prefs::GetString("empty", "absent"), "");
  // The type counts, not the value: a float of 2 is absent to GetInt, which returns its default.
  EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
  EXPECT_FALSE(Prefs::HasKey("unflushed"));
}

TEST_F(PrefsTest, AFlushSurvivesAKillWholeOrNotAtAll) {
  for (int round = 0; round < 8; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    if (child == 0) {
      Reopen();
      // The folder outlives the rounds, so a child goes on from the count that the last one left.
      for (int count = Prefs::GetInt("first") + 1;; ++count) {
        Prefs::SetInt("first", count);
        Prefs::SetString("padding", std::string(9000, static_cast<char>('a' + count % 26)));
        Prefs::SetInt("second", count);
        Prefs::Flush();
        // Sent only after Flush has returned, so a count that the parent reads must be on the
        // disk.
        if (write(reports[1], &count, sizeof count) < 0) _exit(1);
      }
    }
    // While the parent held this end open, the reading loop below would never see the end of the
    // pipe.
    close(reports[1]);
    int flushed = 0;
    ASSERT_GT(read(reports[0], &flushed, sizeof flushed), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(round * 3));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(reports[0], &flushed, sizeof flushed) > 0) continue;
    close(reports[0]);

    Reopen();
    // The child may die between Flush and write, so the disk may be ahead of the last report but
    // never behind it.
    EXPECT_GE(Prefs::GetInt("first"), flushed);
    EXPECT_EQ(Prefs::GetInt("first"), Prefs::GetInt("second"));
    ResetRunLocals();
  }
}

TEST_F(PrefsTest, SetsEachDamagedDatabaseAsideAndStartsAfresh) {
  Reopen();
  Prefs::SetString("chips", std::string(20000, 'x'));
  Prefs::Flush();
  ResetRunLocals();
  std::string tornPage = ReadFile(file);
  // Leaves the first 4096 bytes intact, so the damage lies behind a sound beginning. The second
  // case is junk from its first byte.
  tornPage.replace(4096, 64, 64, '\xff');

  for (const auto& [bytes, aside] : {std::pair{tornPage, ".damaged"}, {std::string(5000, 'z'), ".damaged-2"}}) {
    std::ofstream(file) << bytes;
    std::ofstream(file.string() + "-wal") << "the newest rows";
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("chips"));
    EXPECT_TRUE(ReadFile(file.string() + aside) == bytes) << aside;
    EXPECT_EQ(ReadFile(file.string() + aside + "-wal"), "the newest rows");
    EXPECT_THAT(log.Text(), HasSubstr(aside));

    Prefs::SetInt("chips", 5);
    Prefs::Flush();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("chips"), 5);
    ResetRunLocals();
  }
}

TEST_F(PrefsTest, AFullDiskIsLoggedOnceAndLosesNothing) {
  Reopen();
  Prefs::SetInt("saved", 1);
  Prefs::Flush();

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The hard limit stays, since an unprivileged process could not raise it again.
  const rlimit full{0, usual.rlim_max};
  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  for (int chips = 1; chips <= 20; ++chips) {
    Prefs::SetInt("chips", chips);
    Prefs::Flush();
  }
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_THAT(log.Text(), HasSubstr("Cannot save"));
  EXPECT_EQ(std::ranges::count(log.Text(), '\n'), 1);

  // Sets nothing new: the value that could not be saved must still be waiting.
  Prefs::Flush();
  Reopen();
  EXPECT_EQ(Prefs::GetInt("saved"), 1);
  EXPECT_EQ(Prefs::GetInt("chips"), 20);
}

}  // namespace
}  // namespace pellora
