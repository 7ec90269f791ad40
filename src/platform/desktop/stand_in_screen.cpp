#include "platform/desktop/stand_in_screen.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace pellora::platform::desktop {

StandInScreen* StandInScreen::Open(std::string_view name, Answer answer) {
  Node* object = Instantiate(std::string(kFolder).append(name));
  if (!object) return nullptr;
  object->KeepAcrossScenes();
  auto* screen = object->Get<StandInScreen>();
  screen->mAnswer = std::move(answer);
  return screen;
}

void StandInScreen::Close(bool accepted) {
  node().SetActive(false);
  node().Destroy();
  if (const Answer answer = std::exchange(mAnswer, nullptr)) answer(accepted);
}

void VideoScreen::Update() {
  mLeft = std::max(0.0f, mLeft - Time::UnscaledDelta());
  Refresh();
}

void VideoScreen::Refresh() {
  countdown->text = std::to_string(std::lround(std::ceil(mLeft)));
  progress->SetValue(1 - mLeft / kLength);
  playing->SetActive(mLeft > 0);
  finished->SetActive(mLeft <= 0);
}

}  // namespace pellora::platform::desktop
