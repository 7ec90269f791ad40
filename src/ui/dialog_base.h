#pragma once

#include <string_view>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace pellora {

/// The completion callback of a show or a hide.
using ED_Void = Action;

/// The base of every dialog: a dimming "mask" and a "content" panel that come and go with an animation.
class DialogBase : public Component {
 public:
  enum class DialogPopupMode {
    /// In a hide: the mode that the dialog was shown with.
    NotUse,
    ScaleOutbackWithAlpha,
    ShowOnlyWithMove,
    ShowFromRightMoveInto,
    ShowImmidiate,
  };

  /// The scene objects that dialogs are built under.
  static constexpr std::string_view kCanvas = "Canvas";
  static constexpr std::string_view kDialogNode = "DialogNode";
  static constexpr std::string_view kLowerDialogNode = "LowerDialogNode";

  void Show(ED_Void onshowed = nullptr, DialogPopupMode mode = DialogPopupMode::ScaleOutbackWithAlpha);
  void Show(float delay, ED_Void onshowed, DialogPopupMode mode);
  /// From here on the dialog takes no more presses.
  void Hide(ED_Void onhide = nullptr, bool autoDestroy = true, DialogPopupMode mode = DialogPopupMode::NotUse);
  void HideAtOnce() { Hide(nullptr, true, DialogPopupMode::ShowImmidiate); }
  void OnClickClose() { Hide(); }
  bool IsHiding() const { return mHiding; }
  /// Whether a dialog is shown, or showing, under any of the three parents above.
  static bool AnyShown();

  void FadeinMask(float duration);
  void FadeoutMask(float duration);

  /// The mask's opacity when it is fully shown.
  float mMaskAlpha = 1;

 protected:
  /// Builds the template "Prefabs/Dialog/" + name under a scene object; the object is named after the template.
  template <class Dialog>
  static Dialog& Build(std::string_view name, std::string_view parent) {
    return *Ref<Dialog>(BuildObject(name, parent).Get<Dialog>());
  }
  /// Builds it and shows it in the usual way.
  template <class Dialog>
  static Dialog& Open(std::string_view name, std::string_view parent) {
    Dialog& dialog = Build<Dialog>(name, parent);
    dialog.DialogBase::Show();
    return dialog;
  }

  virtual void SuperAwake();
  virtual void SuperStart() {}
  virtual void OnShowedOver() {}
  /// Runs when the hide animation ends, before the dialog is destroyed.
  virtual void OnHidedOver() {}
  virtual void OnBeginShow();
  virtual void OnBeginHide();
  virtual bool ShowBannerAfterHide() const { return true; }
  virtual bool ShowNativeIfShowed() const { return false; }

  Ref<Node> mContent;
  Ref<CanvasGroup> mConCanvasGroup;
  Ref<Image> mMask;
  Ref<CanvasGroup> mMaskCanvasGroup;
  DialogPopupMode mPopupMode = DialogPopupMode::ScaleOutbackWithAlpha;

 private:
  /// One animation; it calls its argument when its main tween ends.
  using EventShowDialogCallback = void (DialogBase::*)(ED_Void);

  static Node& BuildObject(std::string_view name, std::string_view parent);

  void Awake() final { SuperAwake(); }
  void Start() final { SuperStart(); }

  void Show_ScaleOutbackWithAlpha(ED_Void done);
  void Show_OnlyWithMove(ED_Void done);
  void Show_FromRightMoveInto(ED_Void done);
  void Show_Immidiate(ED_Void done);
  void Hide_ScaleOutbackWithAlpha(ED_Void done);
  void Hide_OnlyWithMove(ED_Void done);
  void Hide_FromRightMoveInto(ED_Void done);
  void Hide_Immidiate(ED_Void done);
  void FadeContent(float alpha);
  void Finish(Tween& main, Ease ease, ED_Void done);

  bool mHiding = false;
};

}  // namespace pellora
