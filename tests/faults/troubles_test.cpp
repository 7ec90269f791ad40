/*
 * Plays the game while the disk or the server fails, then checks that play went on, that the
 * trouble was logged and that nothing saved earlier was lost. FullDisk and ReadOnly make trouble
 * for as long as they live and undo it in their destructors, so the braces in the tests mark its
 * extent. MidPlay adds the same stretch of play to both fixtures. The host tests take the scripted
 * trouble as their parameter and use real worker threads, so they poll for results instead of
 * counting frames.
 */
#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "backend/backend_test.h"
#include "board/board_file.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "support/files.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// While it lives, no file of this process takes another byte.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &mBefore);
    // Lowers only the soft limit, so the destructor can raise it again without privileges.
    const rlimit none{0, mBefore.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // The limit goes up before the handler comes back, so no write in between can raise a deadly
    // signal.
    setrlimit(RLIMIT_FSIZE, &mBefore);
    std::signal(SIGXFSZ, mHandler);
  }

 private:
  // Initialised before the constructor's body runs, so the signal is ignored before the limit
  // falls.
  void (*mHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit mBefore{};
};

/// While it lives, this thread cannot write to the folder or to anything in it, even as root.
class ReadOnly {
 public:
  explicit ReadOnly(fs::path folder) : mFolder(std::move(folder)) {
    Permit(fs::perm_options::remove);
    syscall(SYS_capget, &mHeader, mBefore.data());
    auto without = mBefore;
    // Root passes over permission bits by this capability. It leaves only the effective set and
    // stays permitted, which lets the destructor take it back.
    without[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &mHeader, without.data());
  }
  ~ReadOnly() {
    syscall(SYS_capset, &mHeader, mBefore.data());
    Permit(fs::perm_options::add);
  }

 private:
  void Permit(fs::perm_options change) const {
    fs::permissions(mFolder, fs::perms::owner_write, change);
    // The files need it too: opening an existing file for writing depends on its own permissions,
    // not on those of its folder.
    for (const auto& entry : fs::recursive_directory_iterator(mFolder)) {
      fs::permissions(entry, fs::perms::owner_write, change);
    }
  }

  fs::path mFolder;
  // A process id of 0 means the calling thread. This version of the interface fills two data
  // structures, hence the array below; the capability removed above is in the first.
  __user_cap_header_struct mHeader{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> mBefore{};
};

template <class Base>
class MidPlay : public Base {
 protected:
  /// Drops coins for longer than from one save to the next. False unless each tap was taken.
  bool Play() {
    constexpr int kTaps = 12;
    const int before = Statistics::Instance().ClickSum();
    for (int tap = 0; tap < kTaps; ++tap) {
      // The base is a template parameter, so its methods are found only through "this".
      this->Tap({0.5f, 0.5f});
      this->Wait(0.5);
    }
    return Statistics::Instance().ClickSum() == before + kTaps;
  }
};

class DiskTroubleTest : public MidPlay<GameTest> {
 protected:
  void SetUp() override {
    Launch();
    PUtils::AddStarNumber(1234);
    ASSERT_TRUE(Play());
    // Leaves and returns before the snapshot, so that what is noted below has been saved.
    Focus(false);
    Focus(true);
    saved = State();
    boardFile = board_file::Path();
    savedBoard = ReadFile(boardFile);
  }

  GameState saved;
  fs::path boardFile;
  std::string savedBoard;
};

TEST_F(DiskTroubleTest, PlayGoesOnWithAFullDiskAndWhatWasSavedStays) {
  // Kept outside the block, so a failed check is reported when files can grow again, even if the
  // output goes to one.
  bool played = false;
  {
    const FullDisk full;
    PUtils::AddStarNumber(1);
    played = Play();
    Quit();
  }
  EXPECT_TRUE(played);
  EXPECT_THAT(Log(), HasSubstr("Cannot save the stored settings"));
  EXPECT_THAT(Log(), HasSubstr("Could not write " + boardFile.string()));
  EXPECT_EQ(ReadFile(boardFile), savedBoard);

  Start([&] {
    // The star added on the full disk is gone; the run starts from the last state that was saved.
    EXPECT_EQ(PUtils::GetStarNumber(), saved.chips);
    EXPECT_EQ(PUtils::GetCanDragNumber(), saved.energy);
  });
  EXPECT_TRUE(WaitForTable());
  EXPECT_THAT(Log(), Not(HasSubstr("damaged")));
}

TEST_F(DiskTroubleTest, WhatWasWonOnAFullDiskIsSavedOnceThereIsRoom) {
  {
    const FullDisk full;
    PUtils::AddStarNumber(5000);
    Play();
  }
  // The same game goes on, now with room, so its next save must bring in what the earlier ones
  // could not.
  EXPECT_TRUE(Play());
  EXPECT_THAT(Log(), HasSubstr("being saved again"));
  EXPECT_NE(ReadFile(boardFile), savedBoard);
  Relaunch();
  // Not an exact number, because the play itself may win chips.
  EXPECT_GE(State().chips, saved.chips + 5000);
}

TEST_F(DiskTroubleTest, PlayGoesOnInAReadOnlyFolderAndWhatWasSavedStays) {
  {
    const ReadOnly readOnly(folder.Path());
    EXPECT_TRUE(Play());
    Quit();
    // Starting is stricter than playing on: a game that cannot use its folder refuses to launch
    // and says why.
    EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot use the data folder")));
  }
  EXPECT_THAT(Log(), HasSubstr("Could not write " + boardFile.string()));
  EXPECT_EQ(ReadFile(boardFile), savedBoard);
  Launch();
  EXPECT_GE(State().chips, saved.chips);
  EXPECT_THAT(Log(), Not(HasSubstr("damaged")));
}

// One kind of trouble: how to bring it about and the text by which the log must name it. A plain
// function pointer is enough, as the lambdas capture nothing.
struct HostTrouble {
  const char* name;
  void (*begin)(ScriptedHost&);
  const char* logged;
};

// Found by the test framework, which would otherwise print the parameter as raw bytes.
void PrintTo(const HostTrouble& trouble, std::ostream* out) { *out << trouble.name; }

class HostTroubleTest : public MidPlay<BackendTest>, public testing::WithParamInterface<HostTrouble> {
 protected:
  /// Requests run in real time here. The limit is far beyond their own time-out.
  bool Eventually(const std::function<bool()>& done) {
    // At least 3000 * 20 milliseconds, a full minute of real time, while the game itself advances
    // by only 3 seconds.
    for (int frame = 0; frame < 3000 && !done(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      game().engine().Frame(0.001);
    }
    return done();
  }
};

TEST_P(HostTroubleTest, PlayGoesOnAndTheUploadFollowsLater) {
  Launch();
  PUtils::AddStarNumber(1234);
  workers = Workers::Mode::Free;
  // The worker mode is set after the first launch and needs a new run to take effect.
  Relaunch();
  // Begins with nothing left to upload, so being dirty later can only stem from the play during
  // the trouble.
  ASSERT_TRUE(Eventually([] { return Server().IsLoggedIn() && !Statistics::Instance().Dirty(); }));
  const std::string token = Server2::GetAuthToken();

  GetParam().begin(host);
  EXPECT_TRUE(Play());
  Server().UploadLogs("sync");
  EXPECT_TRUE(Play());
  const std::string line = fmt::format("{}, Exception={}", kSyncPath, GetParam().logged);
  EXPECT_TRUE(Eventually([&] { return Log().find(line) != std::string::npos; }));
  // A failed upload must neither count as done nor cost the player the login.
  EXPECT_TRUE(Statistics::Instance().Dirty());
  EXPECT_EQ(Server2::GetAuthToken(), token);

  // Both calls are needed: two of the troubles are set by Cause, the third by a scripted answer.
  host.Cause(ScriptedHost::Trouble::None);
  host.AnswerAsUsual("*");
  bool uploaded = false;
  Server().UploadLogs("sync", [&uploaded] { uploaded = true; });
  EXPECT_TRUE(Eventually([&] { return uploaded; }));

  // Quitting sends a last upload, which must hold up neither the end nor the save.
  GetParam().begin(host);
  EXPECT_TRUE(Play());
  // Read before the restart, as the new run is compared with it.
  const int chips = State().chips;
  Start([&] { EXPECT_EQ(PUtils::GetStarNumber(), chips); });
  EXPECT_TRUE(WaitForTable());
}

INSTANTIATE_TEST_SUITE_P(
    Each, HostTroubleTest,
    testing::Values(HostTrouble{"Hangs", [](ScriptedHost& host) { host.Cause(ScriptedHost::Trouble::Hang); },
                                "Timeout"},
                    HostTrouble{"Drops", [](ScriptedHost& host) { host.Cause(ScriptedHost::Trouble::DropConnection); },
                                "Transferred a partial file"},
                    HostTrouble{"Answers500", [](ScriptedHost& host) { host.Answer("*", "", 500); }, "status 500"}));

}  // namespace
}  // namespace pellora
