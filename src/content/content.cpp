#include "content/content.h"

#include "engine/scene/scene.h"

namespace pellora::content {

void Register() {
  Scene::Register(kFirstScene, [](Node&) {});
}

}  // namespace pellora::content
