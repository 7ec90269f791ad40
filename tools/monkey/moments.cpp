#include "monkey/moments.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <regex>
#include <stdexcept>

#include "backend/cashout_hold.h"
#include "backend/server2.h"
#include "board/pusher.h"
#include "drive/driver.h"
#include "drive/game_state.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "features/arena_dialogs.h"
#include "foundation/arrival.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "localhost/local_host.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_offerwall.h"
#include "slots/celebrations.h"
#include "slots/hot_mode.h"
#include "slots/pending_prizes.h"
#include "slots/rlx_machine.h"
#include "slots/upgrade_award_dialog.h"

namespace pellora::monkey {
namespace {

/// What the local host writes when money crosses to it: the statement, and the moments of its commit and its answer.
struct HostEvent {
  const char* statement;
  std::string_view leaves, answer;
};
constexpr HostEvent kHostEvents[] = {
    {"INSERT INTO applications", "cash-out leaves", "cash-out answer"},
    {"UPDATE offers SET paid", "offer leaves", "offer answer"},
    {"UPDATE scores SET claimed", "arena leaves", "arena answer"},
};
constexpr int kHostEventCount = static_cast<int>(std::size(kHostEvents));
/// An answer that the game's own state does not show is taken to have landed this many frames after the commit.
constexpr int64_t kLatestAnswer = 5;

/// Frames ended, and the count at the last commit of each host event; the host writes on its own threads.
std::atomic<int64_t> gFrames = 0;
std::atomic<int64_t> gCommittedAt[kHostEventCount] = {-100, -100, -100};
/// The event of a statement whose transaction has not committed yet.
std::atomic<int> gArmed = -1;
std::atomic<void (*)(std::string_view)> gOnLeaves = nullptr;
/// The frame in which each answer was seen to land; and at the end of the frame before, whether a cash-out answer was
/// awaited and the offerwall revenue booked, which the landing of an answer changes.
int64_t gAnsweredAt[kHostEventCount] = {-100, -100, -100};
bool gAwaited = false;
double gBooked = 0;

void Committed(int event) {
  gCommittedAt[event] = gFrames.load();
  if (void (*handler)(std::string_view) = gOnLeaves.load()) handler(kHostEvents[event].leaves);
}

int OnHostStatement(unsigned, void*, void* statement, void*) {
  const std::string_view sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
  sqlite3* database = sqlite3_db_handle(static_cast<sqlite3_stmt*>(statement));
  for (int event = 0; event < kHostEventCount; ++event) {
    if (sql.starts_with(kHostEvents[event].statement) && sqlite3_changes(database) > 0) gArmed = event;
  }
  if (gArmed >= 0 && sqlite3_get_autocommit(database)) Committed(gArmed.exchange(-1));
  return 0;
}

/// At the end of each frame: whether the answer to the host's last commit of the event landed in it, shown by the
/// game's own state where it can be.
void NoteAnswer(int event) {
  const int64_t committed = gCommittedAt[event], frames = gFrames;
  if (frames <= committed + 1 || gAnsweredAt[event] > committed) return;
  bool shown = frames == committed + kLatestAnswer;
  if (event == 0) shown = shown || (gAwaited && !CashoutHold::Awaited());
  if (event == 1) shown = shown || Statistics::Instance().TapjoyRevenue() > gBooked;
  if (shown) gAnsweredAt[event] = frames;
}

bool FeverSummaryShows() {
  for (Node* top : Scene::TopLevel()) {
    for (const UpgradeAwardDialog* summary : top->GetInChildren<UpgradeAwardDialog>()) {
      if (summary->node().ActiveInHierarchy()) return true;
    }
  }
  return false;
}

bool Holds(std::string_view moment) {
  if (moment == "loading page") return !TableIsUp();
  if (!TableIsUp()) return false;
  using Kind = PendingPrizes::Kind;
  const auto pending = [](Kind kind) {
    return std::ranges::count(PendingPrizes::Entries(), kind, &PendingPrizes::Entry::kind) > 0;
  };
  if (moment == "flight") {
    const InFlight flying = Arrival::Total();
    return flying.chips > 0 || flying.cents > 0;
  }
  if (moment == "spin") return pending(Kind::Spin);
  if (moment == "long push") {
    // A spin's long push is not among the pending prizes; the pusher's stroke shows it.
    constexpr int kFirstLongStroke = 2;
    const Pusher* pusher = Pusher::Singleton();
    return pending(Kind::LongPush) || (pusher && pusher->SavedPhase().stroke >= kFirstLongStroke);
  }
  if (moment == "tower") return pending(Kind::Tower);
  if (moment == "celebration") return pending(Kind::Jackpot) || pending(Kind::BigWin);
  if (moment == "fever") return HotMode::Runs();
  if (moment == "fever summary") return FeverSummaryShows();
  for (int event = 0; event < kHostEventCount; ++event) {
    if (moment == kHostEvents[event].leaves) return gFrames == gCommittedAt[event] + 1;
    if (moment == kHostEvents[event].answer) return gAnsweredAt[event] == gFrames;
  }
  return false;
}

// The ways to each moment.

/// Queues a spin that draws this result, behind those queued before it. A spin draws as it starts, so a draw seeded now
/// would go to one of those, or to none while a fever holds them back; and a long queue draws only small prizes.
void Spin(std::string_view result) {
  RLXMachine::Singleton()->ResumeSpin(PendingPrizes::Add(PendingPrizes::Kind::Spin, std::string(result)));
}

void Press(Driver& driver, std::string_view control) {
  driver.Click(control);
  driver.Wait(0.5);
}

void FillIfEmpty(Driver& driver, std::string_view field, const std::string& text) {
  for (Node* node : Scene::FindAll(field)) {
    if (const InputField* input = node->Get<InputField>(); input && !input->Value().empty()) return;
  }
  driver.Click(field);
  driver.Type(text);
}

std::string ReceivedCode() {
  for (const std::string& text : GameState::Read().texts) {
    if (std::smatch code; std::regex_search(text, code, std::regex(R"(code is (\d+))"))) return code[1];
  }
  throw std::runtime_error("no text message with a code is on the screen");
}

/// From the table through the gift card's e-mail and phone steps to Verify, as a player goes.
void ApplyForCashOut(Driver& driver) {
  constexpr int kGiftCardChips = 1'000'000;
  // The host sends a number only so many codes an hour.
  driver.Skip(3600);
  if (PUtils::GetStarNumber() < kGiftCardChips) {
    PUtils::AddStarNumber(kGiftCardChips);
    // The host checks an application against the balance that it was last told of.
    Server2::Singleton()->UploadLogs("sync");
    driver.Wait(1);
  }
  Press(driver, "TopBar/Redeem");
  Press(driver, "GiftCard/Redeem");
  FillIfEmpty(driver, "Email", "ada@mail.example");
  FillIfEmpty(driver, "EmailAgain", "ada@mail.example");
  Press(driver, "Ok");
  FillIfEmpty(driver, "Phone", "555 0100");
  Press(driver, "Send");
  const std::string code = ReceivedCode();
  Press(driver, "TextMessage/Top/Note");
  driver.Click("Code");
  driver.Type(code);
  driver.Click("Verify");
}

/// Has the offerwall's servers leave a reward with the host, as a finished offer does, and the game ask for it.
void EarnOfferReward(Driver& driver, RandomSource& random) {
  constexpr int kLeastChips = 5'000;
  constexpr double kWorth = 0.05;
  auto& offerwall = platform::desktop::StandIn<platform::desktop::DesktopOfferwall>(&platform::Services::offerwall);
  if (!offerwall.reportToHost) throw std::runtime_error("the offerwall cannot reach the host");
  // The offerwall knows the player by the id of the launch's login.
  if (!driver.WaitUntil([] { return !Server2::GetUserId().empty(); })) throw std::runtime_error("no login");
  offerwall.reportToHost(Server2::GetUserId(), {"chips", kLeastChips + random.Range(0, 1000), kWorth});
  Server2::Singleton()->RequestTapjoyReward();
}

/// Scores arena points today, with no rivals at the host to outscore them while the prize is claimed a day later.
void ClaimArenaPrize(Driver& driver) {
  constexpr int kPoints = 100;
  constexpr double kDay = 24 * 3600;
  localhost::LocalHost* host = driver.game().Host();
  if (!host) throw std::runtime_error("the arena is not the local host's");
  host->Set("local.rivals", "0");
  Statistics::Instance().CountArenaChips(kPoints);
  Server2::Singleton()->UploadLogs("sync");
  driver.Wait(1);
  driver.Skip(kDay);
  ArenaYesterdayDialog::ShowDialog();
  driver.Wait(1);
  driver.Click("Claim");
  // The host ranked the claim in the frame of the press.
  host->Set("local.rivals", fmt::format("{}", driver.settings.host.rivals));
}

}  // namespace

std::vector<std::string_view> MomentsNow() {
  std::vector<std::string_view> now;
  for (const std::string_view moment : kMoments) {
    if (Holds(moment)) now.push_back(moment);
  }
  return now;
}

std::string_view WorstMoment() {
  for (const std::string_view moment : kMoments) {
    if (Holds(moment)) return moment;
  }
  return {};
}

bool IsHostMoment(std::string_view moment) {
  return std::ranges::any_of(kHostEvents,
                             [&](const HostEvent& event) { return moment == event.leaves || moment == event.answer; });
}

void WatchHost() {
  static constexpr auto kOnOpen = +[](sqlite3* database, char**, const sqlite3_api_routines*) {
    if (!std::string_view(sqlite3_db_filename(database, "main")).ends_with("/host.sqlite")) return SQLITE_OK;
    return sqlite3_trace_v2(database, SQLITE_TRACE_PROFILE, OnHostStatement, nullptr);
  };
  static const bool watching = sqlite3_auto_extension(reinterpret_cast<void (*)()>(+kOnOpen)) == SQLITE_OK;
  if (!watching) throw std::runtime_error("cannot watch the host's file");
}

void OnHostLeaves(void (*handler)(std::string_view moment)) { gOnLeaves = handler; }

void NoteFrameEnd() {
  ++gFrames;
  if (!TableIsUp()) return;
  for (int event = 0; event < kHostEventCount; ++event) NoteAnswer(event);
  gAwaited = CashoutHold::Awaited();
  gBooked = Statistics::Instance().TapjoyRevenue();
}

void Approach(Driver& driver, std::string_view moment, RandomSource& random) {
  if (moment == "loading page" || moment == "flight") return;
  if (moment == "spin") return RLXMachine::Singleton()->StartRLX();
  // Three towers: a tower and its long push.
  if (moment == "long push" || moment == "tower") return Spin("SlotsPair111");
  if (moment == "celebration") {
    if (random.Range(0, 2) == 0) return JackpotEffect::Play();
    return BigwinEffect::Play(random.Range(100, PendingPrizes::kMaxBigWinChips), 0, BigwinEffect::kCoinStep, 0);
  }
  if (moment == "fever" || moment == "fever summary") {
    constexpr int kFeversADay = 10;
    if (PUtils::GetHotModeNumDay() >= kFeversADay) PUtils::ResetHotModeNumDay();
    return HotMode::Singleton()->AddPower(HotMode::POWERS[1], true);
  }
  if (moment.starts_with("cash-out")) return ApplyForCashOut(driver);
  if (moment.starts_with("offer")) return EarnOfferReward(driver, random);
  if (moment.starts_with("arena")) return ClaimArenaPrize(driver);
  throw std::runtime_error(fmt::format("no way leads to \"{}\"", moment));
}

}  // namespace pellora::monkey
