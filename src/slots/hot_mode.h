#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"

namespace pellora {

class ImageFrameAnimation;
class Slider;
class TextFrameAnimation;

/// Fever: won pieces fill a bar, and a full bar buys a minute of fast pushing and a rain of prizes.
class HotMode final : public Component {
 public:
  static constexpr int MAX_LEVEL = 1;
  /// The power at which each level ends.
  static constexpr std::array<int, 2> POWERS{0, 300};

  static HotMode* Singleton();
  /// Whether the scene has a controller and it is in a fever.
  static bool Runs() { return Singleton() && Singleton()->IsFoverMode(); }
  /// The template of the next fever piece: notes while the player has little cash, then more and more coins.
  static std::string GetRandomKey();
  /// Whether a piece of a fever is a note rather than a coin.
  static bool DrawFeverNote();

  bool IsFoverMode() const { return Level_ != 0; }
  int Power() const { return Power_; }
  /// Only a gain with `isClick` can fill the bar.
  void AddPower(int power, bool isClick);
  /// Brings the bar back, for a player who may have another fever today.
  void Show();
  int GetRate() const { return 1; }
  /// Slides the bar to a value, then calls `done`.
  Routine UpdatePowerBar(float target, Action done);

  // What was won in the current or the last fever.
  void IncChipGot(int chips);
  void IncDollarGot(float dollars);
  int GetChipGot() const { return ChipGot_; }
  float GetDollarGot() const { return DollarGot_; }
  /// Pays it again, as the reward of the summary's video.
  void OnUpgradeAwardCallBack();
  /// The summary's offer is over: declined, or no video could play.
  void OnSummaryDone();
  /// Goes on with a fever that the last run left: the rest of it with its rain, or only its summary and offer.
  void Resume(int pendingId);

  /// The whole widget. This component must not be at or below it.
  Ref<Node> HotObj_;
  Ref<Slider> PowerBar_;
  /// Shown during a fever.
  Ref<Node> EffObj_;
  /// Shown for a moment after a gain.
  Ref<Node> BarP_;
  Ref<ImageFrameAnimation> BarFgAnim_;
  /// The title, and the one for organic installs.
  Ref<TextFrameAnimation> FoverAnim_, FoverAnim2_;

 private:
  void Awake() override;

  void HideUnlessAllowed();
  void Drain();
  void OnPowerChanged();
  void EnterFever();
  void LeaveFever();
  void AddRandomDollar();
  /// The look and pace of a fever, for one that starts or goes on.
  void BeginFeverLook();
  void DropRain(int pieces);
  /// Stores the running fever's power and tallies in its pending prize.
  void StoreFever();
  void ShowSummary();
  Routine ShowSummaryWhenTableIsBare();

  int Level_ = 0;
  int Power_ = 0;
  int MaxPower_ = POWERS[1];
  int LastPower_ = 0;
  Timer IntervalTimer_;
  bool CanAddPower_ = true;
  bool CanDecPower_ = false;
  Ref<TextFrameAnimation> PlayingFoverAnim_;
  float DollarGot_ = 0;
  int ChipGot_ = 0;
  /// The stored record of the fever and its summary, from its start until its offer is over; 0 when there is none.
  int mPending = 0;
  Timer mSummaryWait;
};

}  // namespace pellora
