#pragma once

#include "engine/ui/text.h"
#include "ui/dialog_base.h"

namespace pellora {

/// The help page.
class QuestionDialog final : public DialogBase {
 public:
  /// Does nothing while it is open.
  static void ShowDialog();

  void OnTermClicked();
  void OnPrivacyPoliceClicked();
  void OnContractUsClicked();
  void OnInfoClicked();
  void OnFacebookLoginClicked();
  void OnTransactionsClicked();

  Ref<Node> facebookLoginBtn;
  Ref<Node> facebookInfo;
  Ref<Text> facebookName;
  /// The parts that are meant for one kind of phone.
  Ref<Node> goIos;
  Ref<Node> goAndroid;

 private:
  void SuperAwake() override;
  void SuperStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void LeaveForWebPage(const char* path);
};

/// Says that playing means accepting the terms, and leads to the help page, where they are.
class TERMSDialog final : public DialogBase {
 public:
  static void ShowDialog();

  void OnQuestionClicked();

  Ref<Node> goIos1;
  Ref<Node> goIos2;
  Ref<Node> goAndroid;

 private:
  void SuperAwake() override;
};

}  // namespace pellora
