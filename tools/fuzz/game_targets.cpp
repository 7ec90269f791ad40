// The targets whose inputs reach the running game.

#include <cmath>
#include <fstream>

#include "backend/cashout_dialogs.h"
#include "backend/gserver.h"
#include "backend/image_loader.h"
#include "backend/server2.h"
#include "board/board_file.h"
#include "board/game_main.h"
#include "board/save_moment.h"
#include "drive/driver.h"
#include "drive/scripted_host.h"
#include "drive/temp_folder.h"
#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "features/arena_dialogs.h"
#include "features/challeng_dialog.h"
#include "features/task_dialog.h"
#include "foundation/compatible.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "foundation/tools.h"
#include "fuzz/targets.h"
#include "localhost/text.h"
#include "sdk/korvel_analytics.h"

namespace pellora::fuzz {
namespace {

/// Seconds in which a request, and those that it leads to, are answered.
constexpr double kSettleTime = 0.2;

/// In long frames.
constexpr int kLongestLaunch = 100, kOfferwallDelay = 105;

void LongFrame(Driver& driver) { driver.game().engine().Frame(Time::kMaxDelta); }

/// With nothing on the table, a frame costs next to nothing.
void EmptyTheStartingLevels() {
  // Default level options and then a zero make a board with nothing on it. It is packed once, and
  // the loaders of both levels share the bytes.
  DataStream board(true);
  MSLevelOptionDataModel().serialize(board);
  board.WriteSInt32(0);
  const auto file = std::make_shared<std::string>(Tools::CompressGZip(board.ToByteArray()));
  for (const std::string_view level : {GameMain::INIT_LEVEL, GameMain::CHIPS_LEVEL}) {
    // NOLINTNEXTLINE(performance-no-automatic-move): the loader is called again, so it hands out copies.
    Resources<std::string>::Register("LevelData/" + std::string(level), [file] { return file; });
  }
}

/// A new install of the game against a scripted host. A launch costs far more than an input, so one serves several.
class Session {
 public:
  // Starts the game anew in an empty folder. The old game must quit before its folder is replaced,
  // since emplace deletes the old one. The host lives on through launches, so answers scripted
  // before a launch hold during it.
  void Launch(const Action& prepare = {}) {
    driver.Quit();
    mFolder.emplace();
    driver.settings.dataFolder = mFolder->Path();
    driver.settings.Set("record_host", host.Address());
    driver.settings.Set("signing_key", ScriptedHost::kSigningKey);
    driver.Launch([&] {
      SkipTutorial();
      EmptyTheStartingLevels();
      if (prepare) prepare();
    });
    // Long frames carry the game through its start quickly, and the loop ends as soon as the table
    // is up. After 100 frames without it, the launch counts as failed.
    for (int frame = 0; frame < kLongestLaunch && !TableIsUp(); ++frame) LongFrame(driver);
    Require(TableIsUp(), "the table did not come up");
    driver.Wait(kSettleTime);
    mInputs = 0;
  }

  void Resume() {
    constexpr int kInputsPerLaunch = 100;
    // The input that launches is not counted, so a launch serves it and 100 more: the count goes
    // from 0 to 100, and the next input makes it 101 and launches again. A game that has quit is
    // launched at once.
    if (!driver.Running() || ++mInputs > kInputsPerLaunch) Launch();
  }

  // What must hold after an input, whatever it was: visible texts can be laid out, no callback
  // threw, and no balance fell below zero. Measuring the texts also runs the layout on strings
  // that came from the input.
  void Check() {
    for (Node* top : Scene::TopLevel()) {
      for (const Text* text : top->GetInChildren<Text>()) {
        if (text->node().ActiveInHierarchy()) Require(std::isfinite(text->PreferredHeight()), "a text has no size");
      }
    }
    Require(Application::Faults() == 0, "a callback of the game threw");
    Require(PUtils::GetStarNumber() >= 0 && PUtils::GetUSDNumber() >= 0, "a balance is negative");
    // The host outlives the inputs, so its list of requests would otherwise grow through the whole
    // run.
    host.Forget();
  }

  // The clock stands still at the driver's default time, so that an input meets the same date in
  // each run.
  ScriptedHost host{[] { return static_cast<int64_t>(Driver::kDefaultNow); }};

 private:
  std::optional<TempFolder> mFolder;
  int mInputs = 0;

 public:
  /// Declared after its host and its folder, so that it ends first.
  Driver driver;
};

// The session is shared because a std::function must be copyable and a session is not. Making the
// target starts the host, but the game is launched only by the first input that needs it.
Target WithSession(void (*feed)(Session&, std::string_view)) {
  return [feed, session = std::make_shared<Session>()](std::string_view input) { feed(*session, input); };
}

// The check reports a bad board by throwing, which is turned into a plain answer here so that the
// fuzzer does not take a refused board for a failure.
bool IsSoundBoard(const std::string& payload) {
  try {
    board_file::Check(DataStream(payload, true));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

Server2& Server() { return *Server2::Singleton(); }

void OpenPhoneDialog(void (CashoutPhoneDialog::*press)()) {
  PUtils::SetPhone("5550100123");
  CashoutPhoneDialog::ShowDialog();
  // Dialogs of earlier inputs may still be open, so the last one found is taken as the one just
  // shown.
  CashoutPhoneDialog& dialog = *Scene::Find("Canvas")->GetInChildren<CashoutPhoneDialog>().back();
  dialog.codeInput->SetValue("123456");
  (dialog.*press)();
}

/// Makes the game send the request of each path whose answer it reads, except those that only a launch sends.
const std::map<std::string_view, void (*)(Driver&)> kRequests = {
    {"/api/upgrade/check", [](Driver&) { Server().VersionCheck(); }},
    {"/api/user/guest_v2", [](Driver&) { Server().ReLogin(); }},
    {"/api/user/auto_login_v2", [](Driver&) { Server().Login(); }},
    {"/api/user/sync_data",
     [](Driver&) {
       Statistics::Instance().CountClickSum();
       Server().UploadLogs("sync");
     }},
    {"/api/user/bind/facebook_v2",
     [](Driver&) {
       Server().OnFBLoginSuccess({{"id", "1"}, {"name", "Ada"}, {"picture", ""}});
     }},
    {"/api/user/bind/change", [](Driver&) { Server().RebindFacebook({}); }},
    {"/api/user/cash_apply", [](Driver&) { Server().SubmitRedeem(true, 1, 1); }},
    {"/api/user/report_ad", [](Driver&) { Server().ReportAd("1", "sample", 1, 0.01); }},
    {"/api/user/tapjoy_reward",
     [](Driver& driver) {
       Server().RequestTapjoyReward();
       // The request waits for a delay in game time. These 105 long frames let it pass before the
       // caller's short settle time begins.
       for (int frame = 0; frame < kOfferwallDelay; ++frame) LongFrame(driver);
     }},
    {"/api/user/tapjoy_completed", [](Driver&) { Server().RequestCompleteTapjoy("1", [](const std::string&) {}); }},
    {"/api/user/arena_today", [](Driver&) { ArenaDialog::Request(); }},
    {"/api/user/arena_self", [](Driver&) { Server().ArenaQuerySelf(); }},
    {"/api/user/arena_yesterday", [](Driver&) { ArenaYesterdayDialog::ShowDialog(); }},
    {"/api/user/arena_claim", [](Driver&) { Server().ArenaClaim("2026-03-09", [](bool) {}); }},
    {"/api/user/horse_run", [](Driver&) { Server().GetHorseRaceData(); }},
    {"/api/login", [](Driver&) { KorvelAnalytics::Singleton()->Login(); }},
    {"/api/ad_worth", [](Driver&) { KorvelAnalytics::AdWorth("1", "sample", 1, 0); }},
    {"/api/cash_apply_list", [](Driver&) { GServer::GetInstance().RequestCashoutLogs(); }},
    {"/api/send_verify", [](Driver&) { OpenPhoneDialog(&CashoutPhoneDialog::OnSendClicked); }},
    {"/api/cash_apply", [](Driver&) { OpenPhoneDialog(&CashoutPhoneDialog::OnVerfyClicked); }},
    {"/picture",
     [](Driver& driver) {
       // Without this, a picture kept from an earlier input could be loaded from the cache, and
       // the scripted answer would not be read.
       std::filesystem::remove_all(ImageLoader::GetCacheDirectory());
       ImageLoader::Instance()->LoadSprite(driver.settings.config.recordHost + "/picture", {});
     }},
};

}  // namespace

Target BoardFile() {
  return WithSession([](Session& session, std::string_view input) {
    // An input that is not gzip is taken as the payload itself, so the fuzzer can change board
    // bytes without having to keep a compressed file valid.
    const std::string payload = Tools::UnGZip(input).value_or(std::string(input));
    // Tested before the session is resumed, so that a refused board costs no launch.
    if (!IsSoundBoard(payload)) return;
    session.Resume();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before LoadSceneData is called.
    std::ofstream(board_file::Path(), std::ios::binary) << Tools::CompressGZip(payload);
    GameMain::Singleton()->DeleteGameSceneOldData();
    GameMain::Singleton()->LoadSceneData();
    session.driver.Wait(kSettleTime);
    // Saving sends the loaded board back through the writing code as well.
    SaveMoment::Now();
    session.Check();
  });
}

Target StoredJson() {
  return WithSession([](Session& session, std::string_view input) {
    // Each input gets its own launch, as the setting has to be in place before the game starts.
    // The parts are views into the input, which outlives the launch.
    session.Launch([parts = Cut(input, '\n')] {
      // Or a new install's defaults would replace what the input stores.
      Prefs::SetString("DC_ONCE_MAP", R"({"SPIN_POWER":1,"WATCH_VIDEO":1,"FIRST_STARTUP_TIME":1})");
      Compatible::SetPlayerUpgrade();
      // Stored last, so that the input also wins when it names a key that is set above.
      Prefs::SetString(parts.first, parts.second);
    });
    session.driver.Tap({0.5f, 0.5f});
    TaskDialog::ShowDialog();
    ChallengDialog::ShowDialog();
    session.driver.Focus(false);
    session.driver.Focus(true);
    session.driver.Wait(kSettleTime);
    session.Check();
  });
}

Target HostAnswer() {
  return WithSession([](Session& session, std::string_view input) {
    const std::string path(Cut(input, '\n').first), answer(Cut(input, '\n').second);
    const auto request = kRequests.find(path);
    if (request != kRequests.end()) {
      session.Resume();
      // An earlier answer may have cost the game its token.
      if (Server2::GetAuthToken().empty() || !Server().IsLoggedIn()) session.Launch();
      // Scripted only after the game is up, so that a launch made above gets the usual answers.
      session.host.Answer(path, answer);
      request->second(session.driver);
    } else if (path == "/api/userBase") {
      // The launch itself sends this request, so here the answer must be in place before it.
      session.host.Answer(path, answer);
      session.Launch();
    } else {
      return;
    }
    session.driver.Wait(kSettleTime);
    // Taken back before the check, or the next input or launch would meet this answer too.
    session.host.AnswerAsUsual(path);
    session.Check();
  });
}

Target NativeMessages() {
  return WithSession([](Session& session, std::string_view input) {
    session.Resume();
    // The messages arrive one after another with no frame between them; the single frame
    // afterwards lets the game act on them together.
    for (const std::string_view message : localhost::Split(input, '\n')) {
      Scene::Find("_KVLibraryTavin_")->SendMessage("Native_Callback", std::string(message));
    }
    session.driver.Frame();
    session.Check();
  });
}

}  // namespace pellora::fuzz
