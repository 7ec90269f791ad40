#pragma once

#include <vector>

#include "engine/ui/canvas.h"

namespace pellora {

/// A silent film: pictures shown at a fixed rate.
struct VideoClip {
  std::vector<Sprite> frames;
  float framesPerSecond = 12;

  /// In seconds.
  float Length() const { return static_cast<float>(frames.size()) / framesPerSecond; }
};

/// Plays a clip on an image, and holds its last frame.
class VideoPlayer final : public Component {
 public:
  void Play(VideoClip clip);
  void Stop() { mPlaying.Stop(); }

  Ref<Image> screen;

 private:
  Routine Run(VideoClip clip);

  Timer mPlaying;
};

}  // namespace pellora
