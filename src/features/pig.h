#pragma once

#include "engine/ui/text.h"

namespace pellora {

/// The piggy bank on the main screen. It appears after the login, for the players who have it.
class Pig final : public Component {
 public:
  void OnClickButton();

  Ref<Image> barImage;
  Ref<Text> text;
  /// Shown when the bank is full.
  Ref<Node> tips;

 private:
  void Awake() override;
  void RefreshPig();
  void RefreshShow();
};

/// A coin that drops into the bank and fades.
class PigEffect final : public Component {
 public:
  static void ShowEffect(Node& parent);

  Ref<CanvasGroup> mMaskCanvasGroup;

 private:
  void Init();
};

}  // namespace pellora
