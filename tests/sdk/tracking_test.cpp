#include "engine/scene/scene.h"
#include "foundation/putils.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_tracking.h"
#include "sdk/apps_flyer_helper.h"
#include "sdk/kv_base.h"
#include "sdk/third_party_helper.h"
#include "support/game_test.h"

namespace pellora {
namespace {

using platform::AppEvents;
using platform::Attribution;
using platform::Services;
using platform::desktop::DesktopAnalytics;
using platform::desktop::DesktopAppEvents;
using platform::desktop::DesktopAttribution;
using platform::desktop::StandIn;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

class TrackingTest : public GameTest {
 protected:
  static DesktopAttribution& attribution() { return StandIn<DesktopAttribution>(&Services::attribution); }
  static DesktopAnalytics& analytics() { return StandIn<DesktopAnalytics>(&Services::analytics); }
  static DesktopAppEvents& appEvents() { return StandIn<DesktopAppEvents>(&Services::appEvents); }

  // The launch sends events of its own, which would otherwise turn up in the exact lists the tests
  // compare.
  void LaunchAndForgetItsEvents() {
    Launch();
    attribution().events.clear();
    analytics().events.clear();
    appEvents().events.clear();
  }
};

TEST_F(TrackingTest, OnlyWhitelistedEventsAndRevenueLeave) {
  LaunchAndForgetItsEvents();
  ThirdPartyHelper::TrackEvent("watch_video_watch");
  ThirdPartyHelper::TrackEvent("retention_day2");
  ThirdPartyHelper::TrackEvent("Slots_active_5");
  // An amount this small would come out as 1.2e-05 in a stream's default format. Attribution must
  // get it as plain decimal text, while app events get the number itself and analytics gets no
  // revenue event.
  ThirdPartyHelper::TrackRevenueEvent(3, 0.000012);

  const Attribution::Values purchase{{"af_revenue", "0.000012"}, {"af_content_type", "3"}, {"af_price", "0.000012"}};
  EXPECT_THAT(attribution().events, ElementsAre(Key("Slots_active_5"), Pair("af_purchase", purchase)));
  EXPECT_THAT(appEvents().events,
              ElementsAre(Key("Slots_active_5"), Pair("purchase", AppEvents::Parameters{{"revenue", 0.000012}})));
  EXPECT_THAT(analytics().events, ElementsAre("Slots_active_5"));
  EXPECT_TRUE(analytics().collecting);
  EXPECT_THAT(Log(), HasSubstr("stateChanges.to.subscribed: True"));
}

TEST_F(TrackingTest, EventsStillReachTheOthersWhenAnalyticsFailsToStart) {
  Set("local.analytics", "off");
  LaunchAndForgetItsEvents();
  ThirdPartyHelper::TrackEvent("Slots_active_5");
  EXPECT_THAT(analytics().events, IsEmpty());
  EXPECT_EQ(attribution().events.size(), 1);
  EXPECT_THAT(Log(), HasSubstr("Could not resolve all Firebase dependencies"));
}

TEST_F(TrackingTest, OnlyAProperAttributionAnswerChangesTheOrganicFlag) {
  Set("local.organic", "on");
  Launch();
  EXPECT_TRUE(PUtils::IsPlayerOrganic());
  EXPECT_EQ(attribution().customerUserId, KVBase::GetUUID());
  EXPECT_NE(AppsFlyerHelper::GetAppsFlyerId(), "");

  Set("local.organic", "off");
  Set("local.attribution", "off");
  Relaunch();
  EXPECT_EQ(AppsFlyerHelper::GetAppsFlyerId(), "");
  // With attribution switched off no answer comes by itself, so the test hands them to the helper
  // directly. An empty object, broken JSON and a null status leave the flag as it was.
  auto& helper = *Scene::Find("AppsFlyerObject")->Get<AppsFlyerHelper>();
  for (const char* answer : {"{}", "[", R"({"af_status":null})"}) helper.onConversionDataSuccess(answer);
  EXPECT_TRUE(PUtils::IsPlayerOrganic());
  // The lower-case word is a proper status but does not count as the organic one, so the flag goes
  // off.
  helper.onConversionDataSuccess(R"({"af_status":"organic"})");
  EXPECT_FALSE(PUtils::IsPlayerOrganic());
}

}  // namespace
}  // namespace pellora
