#pragma once

#include <vector>

#include "engine/ui/canvas.h"

namespace pellora {

/// Chooses what differs between platforms, and between organic installs and the others.
class PlatformObjects final : public Component {
 public:
  static PlatformObjects* Singleton();
  /// Attribution has told what kind of install this is. It may come before the scene does.
  static void OnAppsflyerCallback();

  Ref<Node> LoadingBGAndroid_, LoadingBGiOS_, TextAndroid_, TextIOS_;
  Ref<Image> ShopImage_;

 private:
  void Awake() override;
  void OnAppsflyerCalled();
};

/// A row of lights that go out one by one and come back after a pause. Nothing spends them at present.
class EnergySlots final : public Component {
 public:
  /// Seconds before the refill, and from one light to the next.
  static constexpr float POWER_REC_DELAY = 2;
  static constexpr float POWER_REC_TIME = 0.2f;

  static EnergySlots* Singleton();

  bool CanDrop() const { return power > 0; }
  void Drop();

  std::vector<Ref<Image>> slotsFg;

 private:
  void Start() override;
  void Update() override;
  int Count() const { return static_cast<int>(slotsFg.size()); }

  /// The lights that are on, and those still to refill.
  int power = 0;
  int powerToRec = 0;
  /// A refill is pending or running, and running.
  bool recoverPower = false;
  bool recoveringPower = false;
  /// Seconds since the last light came back.
  float time = 0;
};

/// Marks a piece that passes a level.
class PassLevel final : public Component {
 public:
  /// Puts it back over the table, at rest.
  void AgainIntoGameScene();
};

}  // namespace pellora
