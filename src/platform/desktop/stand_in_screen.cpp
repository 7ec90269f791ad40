#include "platform/desktop/stand_in_screen.h"

#include <cmath>

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace pellora::platform::desktop {
namespace {

/// The covering screen that shows, if any.
RunLocal<Ref<StandInScreen>> gCovering;

int SecondsText(float seconds) { return static_cast<int>(std::lround(std::ceil(seconds))); }

}  // namespace

StandInScreen* StandInScreen::Open(std::string_view name, Answer answer) {
  Node* object = Instantiate(std::string(kFolder).append(name));
  if (!object) return nullptr;
  object->KeepAcrossScenes();
  auto* screen = object->Get<StandInScreen>();
  screen->mAnswer = std::move(answer);
  return screen;
}

StandInScreen* StandInScreen::OpenCovering(std::string_view name, Answer answer) {
  if (Covered()) return nullptr;
  StandInScreen* screen = Open(name, std::move(answer));
  if (!screen) return nullptr;
  screen->mCovering = true;
  *gCovering = screen;
  Application::GoElsewhere();
  return screen;
}

bool StandInScreen::Covered() { return static_cast<bool>(*gCovering); }

void StandInScreen::Close(bool accepted) {
  Uncover();
  node().SetActive(false);
  node().Destroy();
  if (const Answer answer = std::exchange(mAnswer, nullptr)) answer(accepted);
}

void StandInScreen::OnDestroy() { Uncover(); }

void StandInScreen::Uncover() {
  if (!std::exchange(mCovering, false)) return;
  *gCovering = nullptr;
  Application::ReturnFromElsewhere();
}

void Slides::Update() {
  if (slides.empty()) return;
  mShownFor += Time::UnscaledDelta();
  if (mShownFor < period) return;
  const int next = mShown + 1;
  if (next < std::ssize(slides) || loops) Show(next % static_cast<int>(slides.size()));
}

void Slides::Show(int index) {
  mShown = index;
  mShownFor = 0;
  for (int i = 0; i < std::ssize(slides); ++i) {
    if (slides[i]) slides[i]->SetActive(i == index);
  }
}

void VideoScreen::OnClickClose() {
  if (mLeft <= 0) return Accept();
  question->SetActive(true);
}

void VideoScreen::OnClickKeepWatching() { question->SetActive(false); }

void VideoScreen::Update() {
  if (!question->ActiveSelf()) mLeft = std::max(0.0f, mLeft - Time::UnscaledDelta());
  Refresh();
}

void VideoScreen::Refresh() {
  std::string text = countdownPattern;
  if (const size_t at = text.find("{0}"); at != std::string::npos) {
    text.replace(at, 3, std::to_string(SecondsText(mLeft)));
  }
  countdown->text = std::move(text);
  progress->SetValue(1 - mLeft / kLength);
  playing->SetActive(mLeft > 0);
  finished->SetActive(mLeft <= 0);
  if (mLeft <= 0) question->SetActive(false);
}

void InterstitialScreen::OnClickAdvert() {
  clicked();
  Accept();
}

void InterstitialScreen::Update() {
  mLeft = std::max(0.0f, mLeft - Time::UnscaledDelta());
  Refresh();
}

void InterstitialScreen::Refresh() {
  countdown->text = std::to_string(SecondsText(mLeft));
  waiting->SetActive(mLeft > 0);
  close->SetActive(mLeft <= 0);
}

}  // namespace pellora::platform::desktop
