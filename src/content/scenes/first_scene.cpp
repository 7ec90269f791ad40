#include "board/application_scene.h"
#include "content/scenes/scenes.h"
#include "foundation/g.h"
#include "foundation/main_thread.h"
#include "sdk/apps_flyer_helper.h"
#include "sdk/notifications.h"

namespace pellora::content {

void BuildFirstScene(Node& root) {
  Node& services = root.AddChild("Services");
  services.KeepAcrossScenes();
  services.Add<MainThread>();
  services.Add<G>();
  services.Add<Notifications>();
  root.AddChild("AppsFlyerObject").Add<AppsFlyerHelper>();

  root.AddChild("Application").Add<ApplicationScene>();
}

}  // namespace pellora::content
