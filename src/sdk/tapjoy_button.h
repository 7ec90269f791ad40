#pragma once

#include "engine/ui/controls.h"
#include "ui/dialog_base.h"

namespace pellora {

/// The main screen's way to the offerwall.
class TapjoyButton final : public Component {
 public:
  static TapjoyButton* Singleton();

  void SetLoading();
  void SetLoaded() { Show(false, true); }
  void SetShowed() { Show(false, false); }
  void OnTapjoyClicked();

  Ref<Image> Image_;
  Ref<Button> MainBtn_;
  Ref<Node> LoadLabel_, RedGo_;

 private:
  void Awake() override;
  void Start() override;
  void Show(bool loading, bool ready);
};

/// Explains the offerwall before it opens.
class TapjoyDialog final : public DialogBase {
 public:
  /// `action` runs when OK is pressed.
  static void ShowDialog(Action action) { Build<TapjoyDialog>("TapjoyDialog", kCanvas).Show(std::move(action)); }

  void Show(Action action);
  void OnClickOk();

 private:
  Action callback;
};

}  // namespace pellora
