/*
 * Checks that the advert preloader asks for, shows and replaces its units at the right moments.
 * The fixture puts a recorder in the place of the mediation service before the preloader is set
 * up. Requests then end up in a list of strings, while the tests raise the service's events on the
 * same recorder to drive the preloader the other way. Start() has to come first, and Take()
 * empties the list so that the next look sees only newer calls.
 */
#include "sdk/mopub_tavin.h"

#include "platform/services.h"
#include "support/engine_test.h"

namespace pellora {
namespace {

using KvSdk::MoPubWrapper::MoPubTavin;
using platform::ImpressionData;
using platform::Mediation;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the preloader asks of the service; the test raises the service's events itself.
class RecordingMediation final : public Mediation {
 public:
  void InitializeSdk(Configuration configuration) override { calls.push_back("init " + configuration.adUnitId); }
  bool IsSdkInitialized() const override { return true; }
  // The empty overrides leave no trace, so a test cannot tell from the recorder whether they were
  // called.
  void LoadPlugins(Format, const Units&) override {}
  void RequestRewardedVideo(Unit unit) override { calls.push_back("request " + unit); }
  void ShowRewardedVideo(Unit unit) override { calls.push_back("show " + unit); }
  void RequestInterstitial(Unit unit) override { calls.push_back("request " + unit); }
  void ShowInterstitial(Unit unit) override { calls.push_back("show " + unit); }
  void DestroyInterstitial(Unit unit) override { calls.push_back("destroy " + unit); }
  void RequestBanner(Unit, BannerPosition, int, int) override {}
  void ShowBanner(Unit, bool) override {}
  void SetAutorefresh(Unit, bool) override {}
  void ForceGdprApplies() override {}
  void LoadConsentDialog() override {}
  void ShowConsentDialog() override {}

  /// Those since the last look.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

// Keeps what the preloader passes on as text. An amount goes through std::to_string, which writes
// six decimals, so 0.5 is heard as 0.500000.
class Listener final : public MoPubTavin::ICallback {
 public:
  void OnRewardedVideoLoaded(Mediation::Unit unit) override { heard.push_back("loaded " + unit); }
  void OnRewardReceivedImpression(const std::string& source, const std::string& network, double revenue) override {
    heard.push_back(source + '|' + network + '|' + std::to_string(revenue));
  }

  std::vector<std::string> heard;
};

// Owns the listener, but hands the recorder over to the services and keeps a plain pointer to it.
// That pointer is good only as long as the services hold on to this recorder.
class MoPubTavinTest : public EngineTest {
 protected:
  MoPubTavinTest() {
    auto recording = std::make_unique<RecordingMediation>();
    sdk = recording.get();
    platform::Services::Current().mediation = std::move(recording);
  }

  /// Sets the preloader up and lets the service report that it is ready.
  void Start(MoPubTavin::Units rewarded, MoPubTavin::Units interstitials) {
    MoPubTavin::Instance().Init(std::move(rewarded), std::move(interstitials), &listener, Mediation::LogLevel::Debug);
    // The recorder merely notes InitializeSdk, so the event that reports the service ready has to
    // be raised by hand.
    sdk->sdkInitialized();
    Frames(1);
  }

  RecordingMediation* sdk;
  Listener listener;
};

TEST_F(MoPubTavinTest, KeepsEachUnitLoadedOrOnItsWay) {
  Start({"r"}, {"i"});
  EXPECT_THAT(sdk->Take(), ElementsAre("init r", "request r", "request i"));

  sdk->rewardedLoaded("r");
  sdk->interstitialLoaded("i");
  // The loaded interstitial is not in the list because the listener has no override for it; the
  // preloader's own lists show that it arrived.
  EXPECT_THAT(listener.heard, ElementsAre("loaded r"));
  EXPECT_THAT(MoPubTavin::Instance().GetLoadedRewardVideos(), ElementsAre("r"));
  EXPECT_THAT(MoPubTavin::Instance().GetLoadedInterstitials(), ElementsAre("i"));

  // The rows run in order and each builds on the state the previous ones left. The unit `r` has
  // been shown before the first row, is requested again by the second, and is therefore still on
  // its way in the third.
  const struct {
    const char* what;
    Action act;
    std::vector<std::string> calls;
  } cases[] = {
      {"a second show of a unit shown once", [] { MoPubTavin::Instance().ShowRewardVideo(7, "r"); }, {}},
      {"closing asks for the next", [this] { sdk->rewardedClosed("r"); }, {"request r"}},
      {"a unit that is on its way is not asked for again", [this] { sdk->rewardedFailedToPlay("r", "gone"); }, {}},
      {"an expired advert is replaced at once", [this] { sdk->interstitialExpired("i"); }, {"request i"}},
      {"a unit never loaded is not shown", [] { MoPubTavin::Instance().ShowInterstitial(8, "none"); }, {}},
  };
  MoPubTavin::Instance().ShowRewardVideo(7, "r");
  EXPECT_THAT(sdk->Take(), ElementsAre("show r"));
  for (const auto& [what, act, calls] : cases) {
    SCOPED_TRACE(what);
    act();
    Frames(1);
    EXPECT_EQ(sdk->Take(), calls);
  }
  // The refused show with tag 8 has not replaced the tag of the advert that did play.
  EXPECT_EQ(MoPubTavin::Instance().GetPlayTag(), 7);
  EXPECT_FALSE(MoPubTavin::Instance().IsLoaded("r"));
}

TEST_F(MoPubTavinTest, AFailedLoadIsTriedAgainTenSecondsLater) {
  Start({"r"}, {});
  sdk->Take();
  sdk->rewardedFailed("r", "no fill");
  // The two waits bracket the ten seconds: 9.9 is still too early, and 0.2 more makes 10.1.
  Wait(9.9);
  EXPECT_THAT(sdk->Take(), IsEmpty());
  Wait(0.2);
  EXPECT_THAT(sdk->Take(), ElementsAre("request r"));
}

TEST_F(MoPubTavinTest, AnInterstitialListAloneSetsTheServiceUp) {
  Start({}, {"i"});
  // The service is set up with a rewarded unit's id, which is empty when there is none; the
  // interstitial is requested nonetheless.
  EXPECT_THAT(sdk->Take(), ElementsAre("init ", "request i"));
  EXPECT_FALSE(MoPubTavin::Instance().IsLoaded("i"));
  EXPECT_THAT(MoPubTavin::Instance().GetLoadedRewardVideos(), IsEmpty());
}

TEST_F(MoPubTavinTest, ARewardAndItsImpressionAreReportedOnceInEitherOrder) {
  Start({"r"}, {});
  const ImpressionData market{
      .networkPlacementId = "", .publisherRevenue = 0.5, .adGroupType = "marketplace", .adGroupName = "group"};
  // A report goes out when a reward and an impression have both come in. The first pair comes
  // reward first, the second impression first, and the last reward finds no impression left, so
  // five events make two reports.
  sdk->rewardedReceivedReward("r", "coins", 1);
  sdk->impressionTracked("r", market);
  sdk->impressionTracked("r", {.networkName = "net", .networkPlacementId = "place"});
  sdk->rewardedReceivedReward("r", "coins", 1);
  sdk->rewardedReceivedReward("r", "coins", 1);
  EXPECT_THAT(listener.heard, ElementsAre("martketplace|group|0.500000", "net|place|0.000000"));
}

}  // namespace
}  // namespace pellora
