#pragma once

#include <vector>

#include "engine/animation/video_player.h"
#include "engine/ui/text.h"

namespace pellora {

/// Plays one of the game's own clips, with a countdown, in place of a network's video. Nothing starts it at present.
class VideoAdsPlayer final : public Component {
 public:
  static VideoAdsPlayer* Singleton();

  /// `handler` runs a second after the clip's end.
  void Play(Action handler);

  std::vector<VideoClip> clips;
  /// On an object below this one, which is shown only while it plays.
  Ref<VideoPlayer> player;
  Ref<Text> cutLabel;

 private:
  void Start() override;
  void Update() override;
  void ShowTimeLeft(int seconds);

  /// Whole seconds left, and the time since that last changed.
  int timeCut = 0;
  float mTime = 0;
};

}  // namespace pellora
