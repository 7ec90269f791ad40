#pragma once

#include "engine/ui/text.h"

namespace pellora {

/// The cheat buttons of the debug panel.
class TestLayer final : public Component {
 public:
  void AddDollar();
  void AddChips();
  void StartRLX();
  void IncFoverNum();
  void FacebookLogin();
  void DecAdNum();
  /// Shows or hides the panel.
  void OnClickTestBtn();
};

/// Round trips through the encodings, each of which logs what came back.
class Test final : public Component {
 public:
  static void Base64Test();
  static void GZipTest();
  static void SerializeDicTest();
};

/// Shows the frame rate.
class FrameRate final : public Component {
 public:
  Ref<Text> label;
  /// Seconds that each measurement takes.
  float fpsMeasuringDelta = 2;

 private:
  void Update() override;

  /// When the running measurement began, in real time: frame time is clamped, and would hide the worst stalls.
  double mMeasuringSince = 0;
  int m_FrameCount = 0;
  float m_FPS = 0;
};

}  // namespace pellora
