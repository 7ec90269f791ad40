#include "backend/backend_test.h"
#include "board/game_manager.h"
#include "board/off_line_dialog.h"
#include "board/skills.h"
#include "engine/gfx/canvas_pass.h"
#include "engine/gfx/display.h"
#include "engine/gfx/paint_queue.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "platform/config.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_tracking.h"
#include "platform/desktop/stand_in_screen.h"
#include "sdk/ads_manager.h"
#include "sdk/korvel_ads_tavin.h"
#include "sdk/kv_utils.h"
#include "sdk/mopub_helper.h"
#include "sdk/watch_video_dialog.h"
#include "slots/celebrations.h"
#include "slots/hot_mode.h"
#include "slots/rlx_machine.h"
#include "slots/upgrade_award_dialog.h"
#include "support/focus_witness.h"

namespace pellora {
namespace {

using platform::ImpressionData;
using platform::Services;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using platform::desktop::InterstitialScreen;
using platform::desktop::StandInScreen;
using platform::desktop::VideoScreen;

// Receives the network's own revenue and answers with the price, which then goes out to
// kReportPath as the worth.
constexpr char kWorthPath[] = "/api/ad_worth";

constexpr char kReportPath[] = "/api/user/report_ad";

class AdvertsTest : public BackendTest {
 protected:
  /// Amounts by name; those that are 0 are left out.
  using Tally = std::map<std::string, int>;

  // Its impression would be priced in the middle of a test.
  AdvertsTest() { Set("local.banner_fill", "false"); }

  /// Launches, and gives the adverts time to load.
  void Enter() {
    Launch();
    Wait(3);
  }

  static platform::Mediation& Sdk() { return *Services::Current().mediation; }
  static MoPubHelper& Helper() { return *MoPubHelper::Instance(); }
  static Statistics& Counts() { return Statistics::Instance(); }
  // Goes straight to the reward handler with no video on screen, so a test sees the effect of the
  // key alone.
  static void Dispatch(const std::string& key) { AdsManager::Singleton()->OnRewardAdsClose(key, 0); }
  static void RaiseReward() { Sdk().rewardedReceivedReward(Helper().GetRewardVideoAdUnit(), "reward", 1); }
  static void RaiseImpression(const ImpressionData& data) {
    Sdk().impressionTracked(Helper().GetRewardVideoAdUnit(), data);
  }
  /// Asks for a unit that is not loaded: the key is kept, and the test raises the events itself.
  static void Request(const std::string& key) { Helper().ShowRewardedVideo(key, "unloaded"); }

  static void SpendEnergy() {
    while (PUtils::GetCanDragNumber() > 0) PUtils::SubCanDragNumber();
  }

  // ChangeBy compares all these entries, so one added here takes part in each test that expects an
  // exact change.
  static Tally Holdings() {
    return {{"budget", PUtils::GetWatchVideoRemained()},
            {"energy", PUtils::GetCanDragNumber()},
            {"shakes", SkillShake::Singleton()->GetSkillUseCount()},
            {"walls", SkillWall::Singleton()->GetSkillUseCount()},
            {"spins", Counts().SlotRun()},
            {"points", Counts().ArenaChips()},
            {"AdEnergy", Counts().AdEnergy()},
            {"AdShake", Counts().AdShake()},
            {"AdWall", Counts().AdWall()},
            {"AdDouble", Counts().AdDouble()},
            {"ArenaAd", Counts().ArenaAd()},
            {"AdPig", Counts().AdPig()},
            {"AdSlots", Counts().AdSlots()}};
  }

  // Gives differences, not totals: energy going from 0 to 40 becomes {"energy", 40}, and an empty
  // result means that nothing listed in Holdings moved. The action must call Settle itself if its
  // effects come late.
  static Tally ChangeBy(const Action& action) {
    const Tally before = Holdings();
    action();
    Tally change;
    for (const auto& [name, now] : Holdings()) {
      // at() cannot throw here, because Holdings returns the same names on both calls.
      if (now != before.at(name)) change[name] = now - before.at(name);
    }
    return change;
  }

  static std::vector<std::string> EventsOf(const Action& action) {
    auto& sent = platform::desktop::StandIn<platform::desktop::DesktopAttribution>(&Services::attribution).events;
    // Drops what the launch and earlier steps sent, so that the names returned belong to the
    // action alone.
    sent.clear();
    action();
    std::vector<std::string> names;
    for (const auto& event : sent) names.push_back(event.first);
    return names;
  }

  // Joins source, network id, type and amount, as in "net|place|1|0.5". An empty field still keeps
  // its bar, as in "hyprmx||0|0". The amount's field is "revenue" on one path and "worth" on the
  // other.
  std::string LastAdvert(const char* path, const char* amount) {
    const auto request = host.Last(path);
    return request["ad_source"] + '|' + request["network_id"] + '|' + request["type"] + '|' + request[amount];
  }

  /// Once it lets itself be closed.
  void CloseInterstitial() {
    Wait(InterstitialScreen::kLockedFor);
    Click("CloseStandIn");
    Settle();
  }

  void WatchEnergyVideo() {
    // At zero energy a full refill shows, and the dialog has something to offer.
    SpendEnergy();
    WatchVideoDialog::ShowDialog();
    Wait(1);
    Click("Watch");
    // Does not fail when no Collect appears, so the test without any fill can use the same steps
    // and check that nothing was granted.
    if (WaitUntil([this] { return CanClick("Collect"); }, platform::desktop::VideoScreen::kLength + 2))
      Click("Collect");
    Settle();
  }
};

TEST_F(AdvertsTest, EachKeyGrantsItsOwnRewardAndSpendsOneVideo) {
  // Each row lists what its key changes apart from the budget, which is added in the loop. The
  // last two rows differ from real keys by case and by a leading letter: they grant nothing, yet
  // still spend a video.
  const struct {
    const char* key;
    Tally change;
    const char* dialog = nullptr;
  } cases[] = {
      {"WatchRecoveryClick", {{"energy", 40}, {"AdEnergy", 1}}},
      {"WatchOffLine", {{"energy", 9}}},
      {"WatchSkillShake", {{"shakes", -1}, {"spins", 1}, {"AdShake", 1}}},
      {"WatchSkillWall", {{"walls", -1}, {"AdWall", 1}}},
      {"WatchOneMoreTimeClick", {{"spins", 1}}},
      {"UpgradeAwardClick", {{"AdDouble", 1}}},
      {"WatchArena", {{"points", 20000}, {"ArenaAd", 1}}, "Message"},
      {"WatchPigVideo", {{"AdPig", 1}}, "Pig"},
      {"watchOnceSlots", {{"spins", 1}, {"AdSlots", 1}}},
      {"watchrecoveryclick", {}},
      {"xWatchSkillWall", {}},
  };
  // Takes a copy of each row, as change is completed below while cases is const.
  for (auto [key, change, dialog] : cases) {
    SCOPED_TRACE(key);
    // A spin that runs would only queue the next one; the one that the last case left is kept, and runs out first.
    if (!change.empty()) Launch();
    ASSERT_TRUE(WaitUntil([] { return !RLXMachine::IsSlots(); }, 30));
    // Starting from 0 lets the whole 40 of the refill show; a fuller store could hide part of it.
    SpendEnergy();
    // This is the 9 that the WatchOffLine row expects as energy.
    GameManager::GetInstance().PlayOffLineVideoNum = 9;
    change["budget"] = -1;
    EXPECT_EQ(ChangeBy([key = key] { Dispatch(key); }), change);
    if (dialog) {
      EXPECT_THAT(State().dialogs, Contains(HasSubstr(dialog)));
    }
  }
}

TEST_F(AdvertsTest, TheFeverVideoPaysTheWinningsAgain) {
  Launch();
  // The fever's winnings are put in by hand; the video then has to book the same 5000 once more,
  // which may take some frames.
  HotMode::Singleton()->IncChipGot(5000);
  Dispatch("UpgradeAwardClick");
  EXPECT_TRUE(WaitUntil([] { return Counts().FeverChips() == 5000; }));
}

TEST_F(AdvertsTest, OnlyTheFirstFifthTenthAndFifteenthVideoAreMilestones) {
  Launch();
  std::map<int, std::string> milestones;
  for (int video = 1; video <= 20; ++video) {
    // Appending makes a second event from the same video visible as a longer string, while a video
    // without events leaves no entry in the map. Running to 20 shows that nothing follows the
    // fifteenth.
    for (const std::string& event : EventsOf([] { Dispatch("WatchRecoveryClick"); })) milestones[video] += event;
  }
  EXPECT_EQ(milestones,
            (std::map<int, std::string>{
                {1, "Token_Watch_first_time"}, {5, "Token_Watch_5"}, {10, "Token_Watch_10"}, {15, "Token_Watch_15"}}));
}

TEST_F(AdvertsTest, RevenueThresholdsAreReportedWhenCrossedOnTheFirstDay) {
  Launch();
  Counts().CountWallAdRevenue(0.25);
  // Keeps the sums so far as the mark to measure from. Wall and shake revenue then go from 0.25 to
  // 0.30, and that step is what AfterPlayAd reports.
  AdsManager::BeforePlayAd();
  Counts().CountShakeAdRevenue(0.05);
  EXPECT_THAT(EventsOf(AdsManager::AfterPlayAd), ElementsAre("24h_skillsad_90_LTV_3", "User_value_3"));
  // An interstitial's price, and the next run, measure against the same kept sums: each event goes out once.
  Counts().CountEnergyAdRevenue(0.02);
  EXPECT_THAT(EventsOf(AdsManager::AfterPlayAd), IsEmpty());
  Relaunch();
  Counts().CountEnergyAdRevenue(0.02);
  EXPECT_THAT(EventsOf(AdsManager::AfterPlayAd), IsEmpty());

  // A new mark at 0.34 in all, from 0.25, 0.05 and twice 0.02; the next 0.1 takes the sum to 0.44
  // and over the next threshold.
  AdsManager::BeforePlayAd();
  Counts().CountPigAdRevenue(0.1);
  // Moves the clock to exactly 86400 seconds after the first start, which still counts as the
  // first day.
  Skip(static_cast<double>(PUtils::GetFirstStartupTime() + 86400 - PUtils::GetCurrentTimestamp()));
  EXPECT_THAT(EventsOf(AdsManager::AfterPlayAd), ElementsAre("24h_ad_LTV_4", "User_value_4"));
  Skip(1);
  EXPECT_THAT(EventsOf(AdsManager::AfterPlayAd), IsEmpty());
}

TEST_F(AdvertsTest, ARewardAndItsImpressionMakeOneReportInEitherOrder) {
  // The first row has a placement, and is reported under its network. The second has none, so its
  // group stands in that place. The third has no revenue, which is sent as 0.
  const struct {
    bool rewardFirst;
    const char* key;
    ImpressionData impression;
    const char* report;
  } cases[] = {
      {true, "WatchRecoveryClick", {"", "net", "place", 0.5, "marketplace", "group", ""}, "net|place|1|0.5"},
      {false, "WatchSkillWall", {"", "net", "", 0.25, "marketplace", "group", ""}, "martketplace|group|3|0.25"},
      {true, "WatchOffLine", {"", "custom_native", "", std::nullopt, "network", "group", ""}, "hyprmx||0|0"},
  };
  Enter();
  for (const auto& [rewardFirst, key, impression, report] : cases) {
    SCOPED_TRACE(key);
    const int reports = host.Count(kWorthPath);
    Request(key);
    rewardFirst ? RaiseReward() : RaiseImpression(impression);
    Settle();
    // One half alone must send nothing. Settle comes first, so that a report sent too early would
    // already have arrived and been counted.
    EXPECT_EQ(host.Count(kWorthPath), reports);
    rewardFirst ? RaiseImpression(impression) : RaiseReward();
    Settle();
    ASSERT_EQ(host.Count(kWorthPath), reports + 1);
    EXPECT_EQ(LastAdvert(kWorthPath, "revenue"), report);
  }
}

TEST_F(AdvertsTest, InterstitialsKeepThreeMinutesApartAndClearOfAVideo) {
  Set("local.interstitial_fill", "true");
  Enter();
  const Object owner;
  bool shown = false;
  Sdk().interstitialShown.Add(owner, [&shown](const std::string&) { shown = true; });
  const auto showsAt = [&](double moment) {
    // Skips to a fixed moment and not by a fixed amount, so the seconds spent on settling, closing
    // and loading do not add up and shift the limits under test.
    Skip(moment - UnixNow());
    shown = false;
    Helper().ShowInterstitial();
    Settle();
    // An advert left open would cover the screen and make the next request fail for another
    // reason.
    if (shown) CloseInterstitial();
    return shown;
  };

  const double first = UnixNow();
  ASSERT_TRUE(showsAt(first));
  EXPECT_EQ(LastAdvert(kWorthPath, "revenue"), "sample_network|sample_placement|100|0.008");
  Wait(12);  // The next one loads.
  // The limit is 180 seconds from the first showing: at 179 it is refused, at 181 it is shown.
  EXPECT_FALSE(showsAt(first + 179));
  EXPECT_TRUE(showsAt(first + 181));

  Wait(12);
  // Gets past the three minutes since the last interstitial, so that a refusal below can come only
  // from the video.
  Skip(200);
  Request("WatchOffLine");
  RaiseReward();
  RaiseImpression({});
  // Reward and impression together make a finished video, and the gap is measured from here: 4
  // seconds are too few, 6 are enough.
  const double paired = UnixNow();
  EXPECT_FALSE(showsAt(paired + 4));
  EXPECT_TRUE(showsAt(paired + 6));
}

TEST_F(AdvertsTest, AVideoSendsTheGameAwayHoldsTheBoardAndItsReturnKeepsAnInterstitialAway) {
  Set("local.interstitial_fill", "true");
  Enter();
  std::vector<bool> told;
  Scene::Create("Witness").Add<FocusWitness>(told);
  const Object owner;
  int interstitials = 0;
  Sdk().interstitialShown.Add(owner, [&interstitials](const std::string&) { ++interstitials; });

  SpendEnergy();
  WatchVideoDialog::ShowDialog();
  Wait(1);
  Click("Watch");
  Wait(1);
  // The game is told once that it lost the focus, and not again while the video plays.
  EXPECT_THAT(told, ElementsAre(false));
  const Node& pusher = *Scene::Find("Block");
  // A copy and not a reference, so that it stays put while the pusher moves.
  const Vec3 at = pusher.Position();
  const int spins = State().spins;
  Wait(4);
  EXPECT_EQ(pusher.Position(), at);
  EXPECT_EQ(State().spins, spins);

  // Away long enough that the return asks for an interstitial, which comes too soon after the video.
  Skip(200);
  ASSERT_TRUE(WaitUntil([this] { return CanClick("Collect"); }, VideoScreen::kLength));
  Click("Collect");
  Wait(2);
  EXPECT_THAT(told, ElementsAre(false, true));
  EXPECT_EQ(PUtils::GetCanDragNumber(), PUtils::GetMaxCanDragNumber());
  // The board runs again: the pusher has moved from where the video had held it.
  EXPECT_NE(pusher.Position(), at);
  EXPECT_EQ(interstitials, 0);

  // The same absence without a video does bring an interstitial, which shows that the zero above
  // came from the video and not from an advert that could not load.
  Focus(false);
  Skip(200);
  Focus(true);
  Wait(2);
  EXPECT_EQ(interstitials, 1);
  EXPECT_TRUE(StandInScreen::Covered());
}

TEST_F(AdvertsTest, NoInterstitialOpensOverAVideoACelebrationOrTheFeverSummary) {
  Set("local.interstitial_fill", "true");
  const struct {
    const char* over;
    Action open;
  } cases[] = {
      {"big win", [] { BigwinEffect::Play(50000, 0, 500, 0); }},
      {"fever summary", [] { UpgradeAwardDialog::ShowDialog({}, 0); }},
      // Last, so that it still shows below.
      {"video", [] { Helper().ShowRewardedVideo("WatchOffLine"); }},
  };
  for (const auto& [over, open] : cases) {
    SCOPED_TRACE(over);
    // Starts the game afresh for each case, so that the effect or dialog of the one before does
    // not stand in the way.
    Enter();
    const Object owner;
    bool shown = false;
    Sdk().interstitialShown.Add(owner, [&shown](const std::string&) { shown = true; });
    open();
    Wait(1);
    Helper().ShowInterstitial();
    Settle();
    EXPECT_FALSE(shown);
  }

  // Asked directly, the mediation refuses a second full-screen advert too.
  const Object owner;
  std::string refused;
  Sdk().interstitialFailed.Add(owner, [&refused](const std::string&, const std::string& error) { refused = error; });
  // Passes by the helper and its own checks; the video of the last case still covers the screen.
  Sdk().ShowInterstitial("any");
  Settle();
  EXPECT_EQ(refused, "Another advert is showing");
  EXPECT_EQ(Scene::Find("Interstitial"), nullptr);
}

TEST_F(AdvertsTest, AVideoClosedEarlyAsksAndHoldsStillAndAnInterstitialClosesOnlyAfterItsCountdown) {
  Set("local.interstitial_fill", "true");
  Enter();
  Helper().ShowRewardedVideo("WatchSkillWall");
  Wait(1);
  auto& video = *Scene::Find("RewardedVideo")->Get<VideoScreen>();
  Click("CloseStandIn");
  const float left = video.SecondsLeft();
  Wait(3);
  // Exactly equal, as the countdown stands still while the question is open. Once the video goes
  // on, 3 seconds are taken off again, give or take a frame.
  EXPECT_EQ(video.SecondsLeft(), left);
  Click("KeepWatching");
  Wait(3);
  EXPECT_NEAR(video.SecondsLeft(), left - 3, 0.1);
  EXPECT_EQ(ChangeBy([this] {
              Click("CloseStandIn");
              Click("LeaveVideo");
              Settle();
            }),
            Tally{});
  EXPECT_FALSE(StandInScreen::Covered());

  const Object owner;
  int clicks = 0;
  Sdk().interstitialClicked.Add(owner, [&clicks](const std::string&) { ++clicks; });
  Helper().ShowInterstitial();
  Wait(InterstitialScreen::kLockedFor - 1);
  EXPECT_FALSE(CanClick("CloseStandIn"));
  // Goes from one second before the lock ends to a tenth of a second after it.
  Wait(1.1);
  EXPECT_TRUE(CanClick("CloseStandIn"));
  // Following the advert counts one click and closes it as well.
  Click("PlayNow");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(StandInScreen::Covered());
}

TEST_F(AdvertsTest, AVideoOfEitherNetworkIsBookedAtTheAdminHostsPrice) {
  host.Answer(kWorthPath, R"({"data":{"worth":"0.25"}})");
  Enter();
  // Changed in the running configuration, so that both networks play within one launch and their
  // counts add up.
  platform::Config::Current().local.korvelOutbids = true;
  WatchEnergyVideo();
  EXPECT_EQ(LastAdvert(kWorthPath, "revenue"), "korvel|korvel_network|1|0.01");
  EXPECT_EQ(LastAdvert(kReportPath, "worth"), "korvel|korvel_network|1|0.25");

  platform::Config::Current().local.korvelOutbids = false;
  WatchEnergyVideo();
  EXPECT_EQ(LastAdvert(kWorthPath, "revenue"), "sample_network|sample_placement|1|0.02");
  EXPECT_EQ(LastAdvert(kReportPath, "worth"), "sample_network|sample_placement|1|0.25");
  EXPECT_EQ(Counts().AdEnergy(), 2);
  // Two videos at the host's 0.25 make 0.5, whatever the networks themselves claimed (0.01 and
  // 0.02). Both numbers are exact in binary, so plain equality holds.
  EXPECT_EQ(Counts().EnergyAdRevenue(), 0.5);
}

TEST_F(AdvertsTest, OnlyAKorvelVideoSeenToItsEndPaysAndEachEndPaysTheLastKey) {
  // Without fill no real video plays, and the events raised below are the only ones.
  Set("local.korvel_fill", "false");
  Enter();
  KorvelAdsTavin& korvel = *KorvelAdsTavin::Instance();
  KorvelAdsTavin::PlayRewardedAds("WatchRecoveryClick");
  // Replaces the key of the call before, so both completions below pay for the wall and none for
  // the energy.
  KorvelAdsTavin::PlayRewardedAds("WatchSkillWall");
  const int reports = host.Count(kWorthPath);
  EXPECT_THAT(ChangeBy([&] {
                korvel.OnRewardedVideoClosed();
                Settle();
              }),
              IsEmpty());
  EXPECT_EQ(host.Count(kWorthPath), reports);

  EXPECT_EQ(ChangeBy([&] {
              // Completion is paid per event and not per request: two events spend two videos and
              // report twice.
              korvel.OnRewardedVideoCompleted();
              korvel.OnRewardedVideoCompleted();
              Settle();
            }),
            (Tally{{"budget", -2}, {"walls", -2}, {"AdWall", 2}}));
  EXPECT_EQ(host.Count(kWorthPath), reports + 2);
  EXPECT_EQ(LastAdvert(kWorthPath, "revenue"), "korvel|korvel_network|3|0.01");
}

TEST_F(AdvertsTest, AMalformedNativeMessageGrantsAndSpendsNothing) {
  Launch();
  SpendEnergy();
  KVUtils::PlayGetFreeRewardVideo("WatchRecoveryClick");
  // Judged by the accepted message below, "#$#" separates three parts, of which the middle one may
  // be empty. These have too few or too many parts, a letter in the first or last one, or a first
  // number too large for 32 bits.
  for (const char* message : {"", "55", "1#$#55", "x#$##$#55", "1#$##$#55x", "1#$##$##$#55", "9999999999#$##$#55"}) {
    EXPECT_THAT(ChangeBy([message] { KVUtils::Native_Callback(message); }), IsEmpty()) << message;
  }
  // The key kept before the loop is still there: the bad messages neither paid it nor used it up.
  EXPECT_EQ(ChangeBy([] { KVUtils::Native_Callback("1#$##$#55"); }),
            (Tally{{"budget", -1}, {"energy", 40}, {"AdEnergy", 1}}));
}

TEST_F(AdvertsTest, TheMediatedVideoStillPlaysWhenAJavaClassIsMissing) {
  Set("local.korvel_outbids", "true");
  int videos = 0;
  for (const char* missing : {"com.korvel.ads.KorvelAd", "com.korvel.ads.KorvelRewardedVideos",
                              "com.dezuzedez.mopub.MoPub", "com.kv.fbnative.KVFBNative"}) {
    SCOPED_TRACE(missing);
    Set("local.missing_class", missing);
    Enter();
    WatchEnergyVideo();
    // The count is kept across launches, so it reads 1 after the first missing class and 4 after
    // the last.
    EXPECT_EQ(Counts().AdEnergy(), ++videos);
    EXPECT_TRUE(CanClick("Settings"));
  }
}

TEST_F(AdvertsTest, WithNoFillAndNoJavaLibraryNothingIsGrantedOrBlocked) {
  Set("local.rewarded_fill", "false");
  // Takes away the second network as well, so neither side has a video to offer.
  Set("local.missing_class", "com.korvel.ads.KorvelRewardedVideos");
  Enter();
  const int budget = PUtils::GetWatchVideoRemained();
  WatchEnergyVideo();
  EXPECT_EQ(Counts().AdEnergy(), 0);
  EXPECT_EQ(PUtils::GetWatchVideoRemained(), budget);
  EXPECT_EQ(PUtils::GetWatchAdNum(), 0);
  EXPECT_TRUE(CanClick("Settings"));
}

TEST_F(AdvertsTest, AClockSetBackEatsNoOfflineEnergy) {
  Launch();
  SpendEnergy();
  // The clock first goes back by 5000 seconds, then forward by the time that two units of energy
  // take.
  for (const int away : {-5000, 2 * PUtils::GetPowerRecTime()}) {
    // Marks the moment of leaving, which AddTotalOfflineTime measures from; it has to come before
    // the clock moves.
    GameManager::GetInstance().OnEnterBackground();
    Skip(away);
    OffLineDialog::AddTotalOfflineTime();
    EXPECT_EQ(OffLineDialog::ShowDialog(), away > 0);
  }
  // Exactly the two units of the second absence: the negative one neither took energy nor was held
  // against the later gain.
  EXPECT_EQ(PUtils::GetCanDragNumber(), 2);
}

/// Runs frames and draws each, as a player sees them, until `shown` (true once what it looks for is in sight) and one
/// frame more; returns the number of pictures that the first frame showing it lacked.
class FirstFrames : public AdvertsTest {
 protected:
  void Start() {
    Enter();
    // The comma paints first and then reads the count, so the condition judges a fresh draw on
    // each look, for at most 20 looks.
    for (int look = 0; look < 20 && !(PaintAll(), CanvasPass::LastMissing() == 0); ++look) Wait(0.1);
    ASSERT_EQ(CanvasPass::LastMissing(), 0) << "the table is whole before anything opens";
  }

  /// As a player who watches for a while does, what was painted ahead is painted.
  void PaintAll() {
    Display().Draw();
    ASSERT_TRUE(PaintQueue::Idle(PaintQueue::Clock::now() + std::chrono::seconds(60)));
    Display().Draw();
  }

  /// Draws frame after frame until `shown` answers true, and returns what that first frame lacked.
  int MissingWhenShown(const std::function<bool()>& shown) {
    // 60 frames of a sixtieth make one second, so call this less than a second before the thing is
    // due.
    for (int frame = 0; frame < 60; ++frame) {
      Wait(1.0 / 60);
      Display().Draw();
      // Asked after the draw, so the count belongs to the very frame in which the object is in
      // sight.
      if (shown()) return CanvasPass::LastMissing();
    }
    // An ASSERT cannot be used in a function that returns a value; the -1 also fails a caller that
    // expects 0.
    ADD_FAILURE() << "never shown";
    return -1;
  }

  /// How opaque an object shows, with the groups above it.
  static float SeenAlpha(const Node& node) {
    // An inactive object counts as 0. Otherwise the groups multiply: 0.5 on the object and 0.5 on
    // a parent show it at 0.25.
    float alpha = node.ActiveInHierarchy() ? 1 : 0;
    for (const Node* above = &node; above; above = above->Parent()) {
      if (const auto* group = above->Get<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
  }
};

TEST_F(FirstFrames, AFullScreenAdvertAndEachOfItsSlidesAreWholeInTheFirstFrameThatShowsThem) {
  Set("local.interstitial_fill", "true");
  Start();
  Helper().ShowRewardedVideo("WatchSkillWall");
  Node* video = Scene::Find("RewardedVideo");
  ASSERT_TRUE(video);
  EXPECT_EQ(MissingWhenShown([&] { return SeenAlpha(*video) > 0; }), 0) << "its first frame";
  EXPECT_EQ(video->Get<VideoScreen>()->SecondsLeft(), VideoScreen::kLength) << "it runs from its first frame";
  for (const char* next : {"Slide2", "Slide3", "Finished"}) {
    SCOPED_TRACE(next);
    const Node& part = *video->Descendant(next);
    // The three slides share the length equally. Waiting half a second less than a third stops
    // just before the change, with time to paint ahead and still catch the first frame.
    const float waited = VideoScreen::kLength / 3 - 0.5f;
    Wait(waited);
    PaintAll();
    EXPECT_EQ(MissingWhenShown([&] { return part.ActiveInHierarchy(); }), 0);
  }
  Click("Collect");
  Wait(6);  // No interstitial comes within 5 seconds of a video.

  Helper().ShowInterstitial();
  Node* interstitial = Scene::Find("Interstitial");
  ASSERT_TRUE(interstitial);
  EXPECT_EQ(MissingWhenShown([&] { return SeenAlpha(*interstitial) > 0; }), 0) << "its first frame";
  // Half a second before the button is due, for the same reason.
  Wait(InterstitialScreen::kLockedFor - 0.5);
  PaintAll();
  const Node& close = *interstitial->Descendant("CloseStandIn");
  EXPECT_EQ(MissingWhenShown([&] { return close.ActiveInHierarchy(); }), 0) << "the close button's face";
}

TEST_F(FirstFrames, TheNativeAdvertFadesInWithItsDialogWithItsPicturesPainted) {
  Start();
  // The first showing, and the next, which the plug-in has ready.
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    WatchVideoDialog::ShowDialog();
    const Node* content = Scene::Find("WatchVideoDialog")->Child("content");
    // Looks the card up anew on each call, as it comes and goes with the dialog, and gives null
    // while none is active. The cast lets both returns have the same type.
    const auto card = [] {
      for (Node* top : Scene::TopLevel()) {
        if (top->Name() == "NativeAdvert" && top->Child("Card")->ActiveSelf()) return top->Child("Card");
      }
      return static_cast<Node*>(nullptr);
    };
    EXPECT_EQ(MissingWhenShown([&] { return card() && SeenAlpha(*card()) > 0; }), 0) << "with its picture";
    for (int frame = 0; frame < 20; ++frame) {
      // The advert is a top-level object outside the dialog, so the dialog's group does not fade
      // it; its own opacity has to keep pace.
      EXPECT_NEAR(SeenAlpha(*card()), SeenAlpha(*content), 0.1) << "as opaque as its dialog, frame " << frame;
      Wait(1.0 / 60);
    }
    Click("Close");
    Wait(1);
    // The card must be gone before the second round, or that round would find the old one and not
    // a new showing.
    EXPECT_FALSE(card());
  }
}

}  // namespace
}  // namespace pellora
