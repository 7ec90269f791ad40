#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/controls.h"

namespace pellora::platform::desktop {

/// What a stand-in shows over the game: a template below "StandIns/" that stays until the player answers.
class StandInScreen : public Component {
 public:
  using Answer = std::function<void(bool accepted)>;

  static constexpr std::string_view kFolder = "StandIns/";

  /// None when the run has no such template. `answer` runs once, as the screen goes.
  static StandInScreen* Open(std::string_view name, Answer answer = {});

  void Accept() { Close(true); }
  void Decline() { Close(false); }

 private:
  void Close(bool accepted);

  Answer mAnswer;
};

/// A rewarded video. It counts down, and can be accepted only once it has run to its end.
class VideoScreen final : public StandInScreen {
 public:
  /// Seconds.
  static constexpr float kLength = 3;

  void OnClickClose() { mLeft > 0 ? Decline() : Accept(); }

  Ref<Text> countdown;
  Ref<Slider> progress;
  /// Shown while it runs, and afterwards.
  Ref<Node> playing, finished;

 private:
  void OnEnable() override { Refresh(); }
  void Update() override;
  void Refresh();

  float mLeft = kLength;
};

}  // namespace pellora::platform::desktop
