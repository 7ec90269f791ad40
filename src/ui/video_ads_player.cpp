#include "ui/video_ads_player.h"

#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "foundation/number_text.h"

namespace pellora {
namespace {

RunLocal<Ref<VideoAdsPlayer>> gSingleton;

}  // namespace

VideoAdsPlayer* VideoAdsPlayer::Singleton() { return gSingleton->Get(); }

void VideoAdsPlayer::Start() {
  if (!*gSingleton) *gSingleton = this;
}

void VideoAdsPlayer::Play(Action handler) {
  const VideoClip& clip = clips.at(Random::Range(0, static_cast<int>(clips.size())));
  player->node().SetActive(true);
  player->Play(clip);

  const float seconds = clip.Length() + 1;
  After(seconds, [this, handler = std::move(handler)] {
    player->Stop();
    player->node().SetActive(false);
    if (handler) handler();
  });
  ShowTimeLeft(RoundToInt(seconds));
}

void VideoAdsPlayer::Update() {
  if (timeCut <= 0) return;
  mTime += Time::Delta();
  if (mTime >= 1) ShowTimeLeft(timeCut - 1);
}

void VideoAdsPlayer::ShowTimeLeft(int seconds) {
  timeCut = seconds;
  mTime = 0;
  cutLabel->text = LabelText(seconds);
}

}  // namespace pellora
