/*
 * Creates the objects that run the SDKs and shared services, and then the application itself.
 * Those under the Services node, including its child, are kept when the scene changes; the others
 * hang directly on the root and are not marked so here.
 */
#include "board/application_scene.h"
#include "content/scenes/scenes.h"
#include "foundation/g.h"
#include "foundation/main_thread.h"
#include "sdk/ads_manager.h"
#include "sdk/apps_flyer_helper.h"
#include "sdk/facebook_native.h"
#include "sdk/fb_tavin.h"
#include "sdk/korvel_ads_tavin.h"
#include "sdk/mopub_helper.h"
#include "sdk/notifications.h"
#include "sdk/tapjoy_utils.h"

namespace pellora::content {

void BuildFirstScene(Node& root) {
  Node& services = root.AddChild("Services");
  services.KeepAcrossScenes();
  services.Add<MainThread>();
  services.Add<G>();
  services.Add<Notifications>();
  services.Add<AdsManager>();
  services.Add<MoPubHelper>();
  services.Add<FBTavin>();
  root.AddChild("Tapjoy").Add<TapJoyUtils>();
  services.AddChild("FaceBookNative").Add<FaceBookNative>();
  root.AddChild("KorvelAds").Add<KorvelAdsTavin>();
  root.AddChild("AppsFlyerObject").Add<AppsFlyerHelper>();

  // Added last, so that every service object already exists when the application's component is
  // created.
  root.AddChild("Application").Add<ApplicationScene>();
}

}  // namespace pellora::content
