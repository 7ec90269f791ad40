#include "platform/desktop/stand_in_screen.h"

#include <cmath>

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/held_back.h"

namespace pellora::platform::desktop {
namespace {

/// The covering screen that shows, if any.
RunLocal<Ref<StandInScreen>> gCovering;

int SecondsText(float seconds) { return static_cast<int>(std::lround(std::ceil(seconds))); }

void AddHidden(const Node& node, std::vector<const Node*>& hidden) {
  for (const Node* child : node.Children()) {
    if (!child->ActiveSelf()) hidden.push_back(child);
    AddHidden(*child, hidden);
  }
}

/// Whether the screen waits, out of sight, for its pictures: its clocks wait with it.
bool Held(const Component& screen) { return HeldBack::Holds(screen.node()); }

}  // namespace

StandInScreen* StandInScreen::Open(std::string_view name, Answer answer) {
  Node* object = Instantiate(std::string(kFolder).append(name));
  if (!object) return nullptr;
  object->KeepAcrossScenes();
  auto* screen = object->Get<StandInScreen>();
  screen->mAnswer = std::move(answer);
  // Slides, the end of a video, a question: each is whole in the first frame that shows it. They show within a video's
  // length, so they are not kept beyond that.
  std::vector<const Node*> hidden;
  AddHidden(*object, hidden);
  if (!hidden.empty()) Canvas::PaintAhead(hidden, false);
  HeldBack::Hold(*object, nullptr);
  return screen;
}

StandInScreen* StandInScreen::OpenAhead(std::string_view name) {
  Node* object = Instantiate(std::string(kFolder).append(name));
  if (!object) return nullptr;
  object->KeepAcrossScenes();
  std::vector<const Node*> parts;
  for (Node* child : object->Children()) {
    child->SetActive(false);
    parts.push_back(child);
  }
  Canvas::PaintAhead(parts);
  return object->Get<StandInScreen>();
}

void StandInScreen::FadeIn() {
  for (Node* child : node().Children()) child->SetActive(true);
  // A fade that waited for its pictures starts where one begun at the call would be, in step with the dialog that
  // began its own at the call.
  HeldBack::Hold(node(), Guarded([this, begun = Time::SinceStartup()] {
                   auto* group = node().Get<CanvasGroup>();
                   if (!group) group = &node().Add<CanvasGroup>();
                   const float waited = static_cast<float>(Time::SinceStartup() - begun);
                   group->alpha = std::min(1.0f, waited / kFadeTime);
                   if (waited < kFadeTime) tween::Fade(*group, 1, kFadeTime - waited).With(Ease::Linear).Unscaled();
                 }));
}

void StandInScreen::FadeOut() {
  HeldBack::Abandon(node());
  auto* group = node().Get<CanvasGroup>();
  if (!group) group = &node().Add<CanvasGroup>();
  group->interactable = false;
  tween::Kill(*group);
  tween::Fade(*group, 0, kFadeTime).With(Ease::Linear).Unscaled().OnComplete(*this, [this] { Decline(); });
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
  if (Held(*this)) return;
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
  if (Held(*this)) return;
  mLeft = std::max(0.0f, mLeft - Time::UnscaledDelta());
  Refresh();
}

void InterstitialScreen::Refresh() {
  countdown->text = std::to_string(SecondsText(mLeft));
  waiting->SetActive(mLeft > 0);
  close->SetActive(mLeft <= 0);
}

}  // namespace pellora::platform::desktop
