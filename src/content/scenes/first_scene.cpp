#include "board/application_scene.h"
#include "content/scenes/scenes.h"
#include "foundation/g.h"
#include "foundation/main_thread.h"

namespace pellora::content {

void BuildFirstScene(Node& root) {
  Node& services = root.AddChild("Services");
  services.KeepAcrossScenes();
  services.Add<MainThread>();
  services.Add<G>();

  root.AddChild("Application").Add<ApplicationScene>();
}

}  // namespace pellora::content
