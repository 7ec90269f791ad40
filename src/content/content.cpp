#include "content/content.h"

#include "content/board/board.h"
#include "content/effects/effects.h"
#include "content/scenes/scenes.h"
#include "engine/scene/scene.h"

namespace pellora::content {

void Register() {
  RegisterFlights();
  RegisterBanners();
  // TODO(wire): once they link, from content/dialogs/dialogs.h: RegisterNotices(); RegisterPrompts();

  // TODO(wire): once GameMain and BuildBoard link: RegisterBoard(); Scene::Register(kFirstScene, BuildFirstScene);
  // TODO(wire): Scene::Register("GameScene", BuildGameScene); in place of the empty scene below
  Scene::Register(kFirstScene, [](Node&) {});
}

}  // namespace pellora::content
