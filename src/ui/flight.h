#pragma once

#include <string_view>

#include "engine/ui/canvas.h"

namespace pellora {

/// Base of the effects that travel across the interface and then destroy themselves: the legs of their paths. They
/// move in their parent's space, which must be that of "Canvas". A flight's handler may be empty; it is called once,
/// after the object is gone, and never when something else destroys the object.
class Flight : public Component {
 public:
  /// The atlas of coin, note and word pictures.
  static constexpr std::string_view kAtlas = "Sprites/Menu/CoinFX";
  /// Seconds from the start of a rise to the end of a late growth, which is also the life of a banner.
  static constexpr float kEntranceSeconds = 1.4f;

  Ref<CanvasGroup> mMaskCanvasGroup;

 protected:
  // The children of "Canvas" that flights land on.
  static constexpr std::string_view kChipCounter = "Coin";
  static constexpr std::string_view kCashCounter = "Gem";
  static constexpr std::string_view kEnergyCounter = "Energy";

  /// Seconds of a rise or a growth, and by which a late growth follows the rise.
  static constexpr float kRiseSeconds = 0.9f;
  static constexpr float kGrowDelay = kEntranceSeconds - kRiseSeconds;
  /// Seconds from the start of the dip to the departure for the counter.
  static constexpr float kRestSeconds = 0.8f;

  /// Puts the object at its starting point, with no tween running.
  void Place(Vec2 position);
  void PlaceBelowScreen(float x);
  /// Shows a sprite of the atlas at its own size; without either the template's picture stays.
  static void ShowPicture(const Ref<Image>& image, std::string_view name);

  /// Where a rise ends, drawn at random.
  static float DrawHeight();
  Tween& RiseTo(float y, float seconds = kRiseSeconds);
  Tween& Grow(float scale = 1, float seconds = kRiseSeconds);
  /// From below the screen to a height drawn at random; the tween it returns ends last.
  Tween& Enter(float x);
  Tween& Hop();
  /// Dips, rests, flies to the counter and lands.
  void DipAndLand(std::string_view counter, Action handler, float restSeconds = kRestSeconds);
  void HopAndLand(std::string_view counter, Action handler, float restSeconds = kRestSeconds);
  /// Waits on the game's clock. Unlike a timer it goes on while the object is hidden, so that no money is lost.
  void Pause(float seconds, Action next);
  void Finish(Action handler);
};

/// A flight that shows what was won until it hops, and its child "animation" from then on.
class PictureFlight : public Flight {
 public:
  Ref<Image> mSprite;
  Ref<Node> mAnimation;

 protected:
  /// Finds the children and hides "animation".
  void FindParts(std::string_view pictureName);
  void TurnAndLand(std::string_view counter, Action handler, float restSeconds = kRestSeconds);
  /// The whole path of a scored piece.
  void FlyFromBelow(float x, std::string_view counter, Action handler);
};

/// A flight that hops where it is put and goes straight on to its counter.
class PlainFlight : public Flight {
 public:
  /// `score` is not used: the handler knows the amount.
  void Init(int score, Vec2 pos, Action handler = {});

  Ref<Node> mAnimation;

 protected:
  explicit PlainFlight(std::string_view counter) : mCounter(counter) {}

 private:
  std::string_view mCounter;
};

}  // namespace pellora
