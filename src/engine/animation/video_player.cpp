/*
 * Steps an image through a clip's frames in a routine.
 */
#include "engine/animation/video_player.h"

#include "engine/core/time.h"

namespace pellora {

void VideoPlayer::Play(VideoClip clip) {
  Stop();
  mPlaying = StartRoutine(Run(std::move(clip)));
}

Routine VideoPlayer::Run(VideoClip clip) {
  const double start = Time::Now();
  for (size_t frame = 0; frame < clip.frames.size();) {
    screen->sprite = clip.frames[frame];
    co_await NextFrame();
    // Counted from the clock, so slow frames skip pictures: after 0.5 s at 12 a second comes
    // picture 6.
    frame = static_cast<size_t>((Time::Now() - start) * clip.framesPerSecond);
  }
}

}  // namespace pellora
