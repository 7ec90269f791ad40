#pragma once

#include <string>

#include "engine/ui/text.h"

namespace pellora {

/// Shows `closeImage` while the stored setting `configName` is switched off.
class UISettingButton final : public Component {
 public:
  Ref<Image> closeImage;
  /// Shown while `closeImage` is not, where the two do not cover each other whole; may be unset.
  Ref<Image> openImage;
  std::string configName;

 private:
  void Start() override { Update(); }
  void Update() override;
};

/// Turns about the world's y axis, one degree a second.
class RotateY final : public Component {
  void Update() override;
};

/// Tumbles from one random rotation to the next.
class RandomRotate final : public Component {
 public:
  void randomRot();

  Quat rotTarget = kNoRotation;
  /// Seconds between two targets.
  float rotateEverySecond = 1;
  /// Frames since the target was drawn.
  float lerpCounter = 0;

 private:
  void Start() override;
  void Update() override;
};

/// The gift cards' price labels.
class Redeem final : public Component {
 public:
  /// In chips.
  static constexpr int ToChangeValue = 500000;

  Ref<Text> mAmazonCoin;
  Ref<Text> mPaypalCoin;
  Ref<Text> mWalmartCoin;

 private:
  void OnEnable() override;
};

/// Remembers the material of a button's image, which on a canvas is its drawing mode.
class ButtonUVEffect final : public Component {
 public:
  Ref<Image> mImage;
  CanvasQuad::Mode mMat = CanvasQuad::Mode::Normal;

 private:
  void Start() override { mMat = mImage->mode; }
};

}  // namespace pellora
