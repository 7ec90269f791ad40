#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "backend/gserver.h"
#include "engine/ui/controls.h"
#include "ui/dialog_base.h"

// The steps of a cash-out application, for the offer that PUtils::GetCashoutConfig names.

namespace pellora {

/// The first step: the address that the reward goes to, typed twice. The last address that passed is filled in.
class CashoutEmailDialog final : public DialogBase {
 public:
  static void ShowDialog();

  void OnOkClicked();

  Ref<InputField> email1;
  Ref<InputField> email2;
  /// Shown when the address cannot be one.
  Ref<Node> error;

 private:
  void SuperStart() override;
};

/// The second step: it has a code sent to the player's phone, and applies with that code. Each field is checked
/// before anything is sent, and the step stays open until the host accepts the application. The price is held from
/// the balance while the application is out (CashoutHold), and charged only once the host has accepted it.
class CashoutPhoneDialog final : public DialogBase {
 public:
  static void ShowDialog();
  /// Hides the open dialog, if there is one.
  static void Hide();

  void OnSendClicked();
  void OnVerfyClicked();
  /// The application was not taken: Verify works again, and the code's marker says `textKey` when there is one.
  void OnTurnedDown(const char* textKey);

  /// The number without its country code.
  Ref<InputField> phoneInput;
  Ref<InputField> codeInput;
  /// Shown when the phone number cannot be one.
  Ref<Node> error1;
  /// Shown when the host refuses to send a code.
  Ref<Node> error2;
  /// Shown when the code is missing, and when the host turns it down.
  Ref<Text> codeError;
  Ref<Button> verifyBtn;
  Ref<Button> sendBtn;
  /// Stands in place of `sendBtn` during the countdown.
  Ref<Button> retryBtn;
  Ref<Text> retryLabel;
  Ref<Text> countryCodeLabel;

 private:
  // The values of `sendCodeRespCode`.
  static constexpr int kNotRefused = -1, kRefused = 1104;

  void SuperAwake() override;
  void SuperStart() override;
  void Update() override;
  void OnHidedOver() override;

  void _SendCode();
  /// Holds the price and sends the application, once the record host has the balance.
  void _Apply(int index, const CashOutFile& offer);
  void _SendRequest(const CashOutFile& offer, const std::string& applyId);
  std::string Phone() const;
  /// Shows the marker under the phone number and says false when it cannot be one.
  bool CheckPhone();
  void ShowCodeError(const char* textKey);

  Routine Countdown();
  void AllowSend(bool allow);
  void HideErrors();

  Timer countdownCd;
  /// Shared with the worker that reads the answer, which may outlive the dialog.
  std::shared_ptr<std::atomic<int>> sendCodeRespCode = std::make_shared<std::atomic<int>>(kNotRefused);
};

/// Says that the application was accepted.
class CashoutSuccessDialog final : public DialogBase {
 public:
  static void ShowDialog();
};

/// Two fixed offers that only say what the player still lacks.
class CashoutDialog final : public DialogBase {
 public:
  /// In chips.
  static constexpr int AMAZON_EXCHANGE = 1000000;
  /// In dollars.
  static constexpr float PAYPAL_EXCHANGE = 20;

  static void ShowDialog();

  void OnAmazonClicked();
  void OnPaypalClicked();
};

class Cashout final : public Component {
 public:
  /// The least that can be cashed out, in dollars.
  static constexpr float ToChangeValue = 9.9f;
};

}  // namespace pellora
