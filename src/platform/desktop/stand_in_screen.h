#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"

namespace pellora::platform::desktop {

/// What a stand-in shows over the game: a template below "StandIns/" that stays until the player answers.
class StandInScreen : public Component {
 public:
  using Answer = std::function<void(bool accepted)>;

  static constexpr std::string_view kFolder = "StandIns/";

  /// Seconds in which a screen that sits among the game's parts fades in and out, as a dialog's panel does.
  static constexpr float kFadeTime = 0.3f;

  /// None when the run has no such template. `answer` runs once, as the screen goes. As a dialog does, the screen
  /// stays out of sight until the pictures that it opens with are painted, so that its first frame is whole; and what
  /// it shows later, its hidden parts, is painted ahead meanwhile.
  static StandInScreen* Open(std::string_view name, Answer answer = {});
  /// The same, built with its parts hidden and their pictures painted ahead and kept, to show later with FadeIn, as a
  /// plug-in loads its next advert while one shows.
  static StandInScreen* OpenAhead(std::string_view name);
  /// The same for a screen of another app that covers the whole game: the game goes to the background while it shows
  /// (Application::GoElsewhere) and comes back when it closes. None while another such screen shows.
  static StandInScreen* OpenCovering(std::string_view name, Answer answer = {});
  /// Whether a covering screen shows.
  static bool Covered();

  void Accept() { Close(true); }
  void Decline() { Close(false); }
  /// Shows the parts of a screen opened ahead, fading them in once their pictures are painted.
  void FadeIn();
  /// Fades the screen out, and then declines.
  void FadeOut();

 protected:
  void OnDestroy() override;

 private:
  void Close(bool accepted);
  void Uncover();

  Answer mAnswer;
  bool mCovering = false;
};

/// Turns its pictures over, one at a time, on the unscaled clock.
class Slides final : public Component {
 public:
  /// Seconds that each shows.
  float period = 5;
  std::vector<Ref<Node>> slides;
  /// When false the last one stays.
  bool loops = true;

 private:
  void OnEnable() override { Show(mShown); }
  void Update() override;
  void Show(int index);

  float mShownFor = 0;
  int mShown = 0;
};

/// A rewarded video: it earns its reward only when it has run to its end. Closed earlier, it first asks whether the
/// player means to give the reward up, and holds still while it asks.
class VideoScreen final : public StandInScreen {
 public:
  /// Seconds, as long as a short video advert runs.
  static constexpr float kLength = 15;

  /// The close button: asks while it runs, accepts once it has ended.
  void OnClickClose();
  void OnClickKeepWatching();
  void OnClickLeave() { Decline(); }

  /// The text of the seconds left, with "{0}" for the number.
  std::string countdownPattern = "{0}";
  Ref<Text> countdown;
  Ref<Slider> progress;
  /// Shown while it runs, and once it has ended.
  Ref<Node> playing, finished;
  /// The question on closing early.
  Ref<Node> question;

  float SecondsLeft() const { return mLeft; }

 private:
  void OnEnable() override { Refresh(); }
  void Update() override;
  void Refresh();

  float mLeft = kLength;
};

/// A full-screen advert that can be closed only after a few seconds, and whose button counts as a click on it.
class InterstitialScreen final : public StandInScreen {
 public:
  /// Seconds before it can be closed.
  static constexpr float kLockedFor = 5;

  void OnClickClose() { Accept(); }
  void OnClickAdvert();

  Ref<Text> countdown;
  /// The close button, and what shows in its place until then.
  Ref<Node> close, waiting;
  Event<> clicked;

 private:
  void OnEnable() override { Refresh(); }
  void Update() override;
  void Refresh();

  float mLeft = kLockedFor;
};

}  // namespace pellora::platform::desktop
