#pragma once

#include "engine/scene/component.h"

namespace pellora {

class Slider;

/// Covers the game scene until the start-up is done and its bar has filled.
class LoadingPage final : public Component {
 public:
  static LoadingPage* Singleton();

  void SetProgress(float progress);
  void AddProgress(float progress) { presetProgress += progress; }
  /// The page goes once its bar has caught up.
  void Hide() { isHide = true; }
  void HideImmidiate();

  Ref<Slider> progressBar;
  /// The level, up to 1, that the bar moves towards.
  float presetProgress = 1;
  /// Bar lengths a second.
  float addSpeed = 1;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool isHide = false;
};

}  // namespace pellora
