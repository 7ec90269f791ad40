#include "ui/dialog_base.h"

#include "engine/ui/held_back.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "sdk/mopub_helper.h"

namespace pellora {
namespace {

/// Seconds that a dialog scales or moves, and that it fades.
constexpr float kMoveTime = 0.35f;
constexpr float kFadeTime = 0.3f;
constexpr float kSmallScale = 0.85f;
/// Canvas units from its place to where a sliding dialog is out of sight.
constexpr float kSlideDistance = 1280;
/// Canvas units that the panel rises to leave room for the native advert.
constexpr float kNativeLift = 80;
/// Where the native advert goes, as a fraction of the screen from its top.
constexpr float kNativePlace = 0.8f;

}  // namespace

Node& DialogBase::BuildObject(std::string_view name, std::string_view parent) {
  return *Ref<Node>(PUtils::InstantiateDump("Prefabs/Dialog/" + std::string(name), Scene::Find(parent), false));
}

bool DialogBase::AnyShown() {
  for (const std::string_view parent : {kCanvas, kDialogNode, kLowerDialogNode}) {
    const Node* layer = Scene::Find(parent);
    if (!layer) continue;
    for (const Node* child : layer->Children()) {
      const DialogBase* dialog = child->Get<DialogBase>();
      if (dialog && child->ActiveInHierarchy() && !dialog->IsHiding()) return true;
    }
  }
  return false;
}

void DialogBase::SuperAwake() {
  mContent = node().Child("content");
  if (mContent) {
    mConCanvasGroup = mContent->Get<CanvasGroup>();
  } else {
    SSLogger::LogError("Need a content in the gameobject!");
  }

  Node* mask = node().Child("mask");
  mMask = mask ? mask->Get<Image>() : nullptr;
  if (mMask) {
    mMaskCanvasGroup = mask->Get<CanvasGroup>();
  } else {
    SSLogger::LogError("Need a mask in the gameobject!");
  }
}

void DialogBase::OnBeginShow() {
  MoPubHelper* adverts = MoPubHelper::Instance();
  if (adverts) adverts->HideBanner();
  if (!ShowNativeIfShowed()) return;
  if (adverts) adverts->ShowNative(kNativePlace);
  mContent->SetLocalPosition(mContent->LocalPosition() + Vec3(0, kNativeLift, 0));
}

void DialogBase::OnBeginHide() {
  MoPubHelper* adverts = MoPubHelper::Instance();
  if (adverts && ShowBannerAfterHide()) adverts->ShowBanner();
  if (adverts && ShowNativeIfShowed()) adverts->HideNative();
}

void DialogBase::Show(ED_Void onshowed, DialogPopupMode mode) {
  mPopupMode = mode;
  mHiding = false;
  mConCanvasGroup->interactable = true;

  EventShowDialogCallback animation = nullptr;
  switch (mode) {
    case DialogPopupMode::ScaleOutbackWithAlpha: animation = &DialogBase::Show_ScaleOutbackWithAlpha; break;
    case DialogPopupMode::ShowOnlyWithMove: animation = &DialogBase::Show_OnlyWithMove; break;
    case DialogPopupMode::ShowFromRightMoveInto: animation = &DialogBase::Show_FromRightMoveInto; break;
    case DialogPopupMode::ShowImmidiate: animation = &DialogBase::Show_Immidiate; break;
    default: return OnBeginShow();
  }
  const auto show = [this, animation, onshowed = std::move(onshowed)] {
    OnBeginShow();
    (this->*animation)([this, onshowed] {
      OnShowedOver();
      if (onshowed) onshowed();
    });
  };
  // A dialog that shows at once does so within the call, and stays out of sight until the pictures that it opens with
  // are painted. One that plays its animation waits for them before it starts, so that it starts on a whole dialog.
  if (mode == DialogPopupMode::ShowImmidiate) {
    show();
    return HeldBack::Hold(node(), {});
  }
  // The banner goes as the show starts, so that it does not come back between two dialogs while the next is held.
  if (MoPubHelper* adverts = MoPubHelper::Instance()) adverts->HideBanner();
  HeldBack::Hold(node(), show);
}

void DialogBase::Show(float delay, ED_Void onshowed, DialogPopupMode mode) {
  After(delay, [this, onshowed = std::move(onshowed), mode] { Show(onshowed, mode); });
}

void DialogBase::Hide(ED_Void onhide, bool autoDestroy, DialogPopupMode mode) {
  // Hidden before it showed, it never shows: the hide runs out of sight, with its callbacks at their usual times.
  HeldBack::Abandon(node());
  mHiding = true;
  mConCanvasGroup->interactable = false;
  OnBeginHide();

  EventShowDialogCallback animation = &DialogBase::Hide_Immidiate;
  switch (mode == DialogPopupMode::NotUse ? mPopupMode : mode) {
    case DialogPopupMode::ScaleOutbackWithAlpha: animation = &DialogBase::Hide_ScaleOutbackWithAlpha; break;
    case DialogPopupMode::ShowOnlyWithMove: animation = &DialogBase::Hide_OnlyWithMove; break;
    case DialogPopupMode::ShowFromRightMoveInto: animation = &DialogBase::Hide_FromRightMoveInto; break;
    default: break;
  }
  (this->*animation)([this, onhide = std::move(onhide), autoDestroy] {
    OnHidedOver();
    if (onhide) onhide();
    if (autoDestroy) node().Destroy();
  });
}

void DialogBase::Finish(Tween& main, Ease ease, ED_Void done) {
  main.With(ease).Unscaled().OnComplete(*this, std::move(done));
}

void DialogBase::Show_ScaleOutbackWithAlpha(ED_Void done) {
  node().SetLocalScale(kSmallScale);
  tween::Kill(node());
  Finish(tween::Scale(node(), 1, kMoveTime), Ease::OutBack, std::move(done));
  mConCanvasGroup->alpha = 0;
  FadeContent(1);
  FadeinMask(kFadeTime);
}

void DialogBase::Hide_ScaleOutbackWithAlpha(ED_Void done) {
  tween::Kill(node());
  Finish(tween::Scale(node(), kSmallScale, kMoveTime), Ease::InBack, std::move(done));
  FadeContent(0);
  FadeoutMask(kFadeTime);
}

void DialogBase::Show_OnlyWithMove(ED_Void done) {
  const auto reachUp = [this](float height) { node().SetOffsets({0, 0}, {0, height}); };
  reachUp(kSlideDistance);
  Logger::Log("----move pos----");
  Finish(tween::Value(node(), kSlideDistance, 0, kMoveTime, reachUp), Ease::InOutSine, std::move(done));
  FadeinMask(kMoveTime);
}

void DialogBase::Hide_OnlyWithMove(ED_Void done) {
  Logger::Log("----move pos----");
  tween::Kill(node());
  Finish(tween::LocalMoveY(node(), kSlideDistance, kMoveTime), Ease::Linear, std::move(done));
  FadeoutMask(kFadeTime);
}

void DialogBase::Show_FromRightMoveInto(ED_Void done) {
  node().SetLocalPosition({kSlideDistance, 0, 0});
  Logger::Log("----move pos----");
  tween::Kill(node());
  Finish(tween::LocalMoveX(node(), 0, kMoveTime), Ease::InOutSine, std::move(done));
}

void DialogBase::Hide_FromRightMoveInto(ED_Void done) {
  tween::Kill(node());
  Finish(tween::LocalMoveX(node(), -kSlideDistance, kMoveTime), Ease::Linear, std::move(done));
}

void DialogBase::Show_Immidiate(ED_Void done) {
  if (done) done();
}

void DialogBase::Hide_Immidiate(ED_Void done) {
  if (done) done();
}

void DialogBase::FadeContent(float alpha) {
  tween::Kill(*mConCanvasGroup);
  tween::Fade(*mConCanvasGroup, alpha, kFadeTime).With(Ease::Linear).Unscaled();
}

void DialogBase::FadeinMask(float duration) {
  tween::Kill(*mMask);
  mMaskCanvasGroup->alpha = 0;
  tween::Fade(*mMaskCanvasGroup, mMaskAlpha, duration).With(Ease::InOutSine).Unscaled().Id(*mMask);
}

void DialogBase::FadeoutMask(float duration) {
  tween::Kill(*mMask);
  tween::Fade(*mMaskCanvasGroup, 0, duration).With(Ease::Linear).Unscaled().Id(*mMask);
}

}  // namespace pellora
