/*
 * Moves an effect to its counter as a chain of tweens, in which the completion of one leg starts
 * the next. Picture flights rise from below the screen and then swap their picture for the
 * animation, while plain flights begin with the hop. Both then dip, rest and fly to the counter,
 * where Finish destroys the object and runs the handler.
 */
#include "ui/flight.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "foundation/sprits_loader.h"

namespace pellora {
namespace {

/// Heights in canvas units: below the screen, and the range in which a rise ends.
constexpr float kStartHeight = -800;
constexpr int kLowestRise = -250;
constexpr int kHighestRise = 50;

constexpr float kHopHeight = 60;
constexpr float kHopSeconds = 0.3f;
constexpr float kDipDepth = 100;
constexpr float kDipSeconds = 0.6f;
constexpr float kLandSeconds = 0.5f;

// Called as the last leg starts, so the flight aims at where the counter is at that moment.
Vec3 CounterPosition(std::string_view name) {
  const Ref<Node> canvas = Scene::Find("Canvas");
  return Ref<Node>(canvas->Child(name))->LocalPosition();
}

}  // namespace

// Tweens left on the node are ended first, since they would pull it away from the position set
// here.
void Flight::Place(Vec2 position) {
  tween::Kill(node());
  node().SetLocalPosition({position, 0});
  mMaskCanvasGroup = node().Get<CanvasGroup>();
}

void Flight::PlaceBelowScreen(float x) { Place({x, kStartHeight}); }

void Flight::ShowPicture(const Ref<Image>& image, std::string_view name) {
  Sprite picture = SpritsLoader::LoadSprite(kAtlas, name);
  if (!picture || !image) return;
  image->sprite = std::move(picture);
  image->SetNativeSize();
}

float Flight::DrawHeight() { return static_cast<float>(Random::Range(kLowestRise, kHighestRise)); }

Tween& Flight::RiseTo(float y, float seconds) {
  return tween::LocalMoveY(node(), y, seconds).With(Ease::InOutSine).Unscaled();
}

Tween& Flight::Grow(float scale, float seconds) {
  return tween::Scale(node(), scale, seconds).With(Ease::InOutSine).Unscaled();
}

Tween& Flight::Enter(float x) {
  PlaceBelowScreen(x);
  RiseTo(DrawHeight());
  // The rise ends at 0.9 seconds, while the growth starts at 0.5 and ends at 1.4. The growth is
  // therefore the one returned, for callers to hang the next leg on.
  return Grow().Delay(kGrowDelay);
}

Tween& Flight::Hop() { return RiseTo(node().LocalPosition().y + kHopHeight, kHopSeconds); }

// The rest is counted from the start of the dip: by default the dip takes 0.6 of the 0.8 seconds.
// A rest shorter than the dip would start the flight to the counter while the dip still moves the
// node.
void Flight::DipAndLand(std::string_view counter, Action handler, float restSeconds) {
  RiseTo(node().LocalPosition().y - kDipDepth, kDipSeconds).With(Ease::InOutElastic);
  Pause(restSeconds, [=, this] {
    tween::LocalMove(node(), CounterPosition(counter), kLandSeconds)
        .With(Ease::InOutSine)
        .Unscaled()
        .OnComplete(*this, [=, this] { Finish(handler); });
  });
}

// The callbacks keep the counter's name as a view, so its text must outlive the flight, as the
// constants' text does.
void Flight::HopAndLand(std::string_view counter, Action handler, float restSeconds) {
  Hop().OnComplete(*this, [=, this] { DipAndLand(counter, handler, restSeconds); });
}

void Flight::Pause(float seconds, Action next) {
  // The tweened value is ignored; only the completion matters.
  tween::Value(*this, 0, 1, seconds, [](float) {}).OnComplete(*this, std::move(next));
}

void Flight::Finish(Action handler) {
  // This destroys the component too, so no member may be used afterwards. The handler is still
  // valid because it is held in a by-value parameter.
  node().DestroyNow();
  if (handler) handler();
}

// Must run before ShowPicture and TurnAndLand, which use what it finds. A child that is missing
// leaves a null reference, and the later steps skip it.
void PictureFlight::FindParts(std::string_view pictureName) {
  const Node* picture = node().Child(pictureName);
  mSprite = picture ? picture->Get<Image>() : nullptr;
  mAnimation = node().Child("animation");
  if (mAnimation) mAnimation->SetActive(false);
}

void PictureFlight::TurnAndLand(std::string_view counter, Action handler, float restSeconds) {
  if (mSprite) mSprite->node().SetActive(false);
  if (mAnimation) mAnimation->SetActive(true);
  HopAndLand(counter, std::move(handler), restSeconds);
}

void PictureFlight::FlyFromBelow(float x, std::string_view counter, Action handler) {
  Enter(x).OnComplete(*this, [=, this] { TurnAndLand(counter, handler); });
}

void PlainFlight::Init(int, Vec2 pos, Action handler) {
  Place(pos);
  mAnimation = node().Child("animation");
  HopAndLand(mCounter, std::move(handler));
}

}  // namespace pellora
