#include "backend/cashout_dialogs.h"

#include <nlohmann/json.hpp>

#include "backend/gserver.h"
#include "backend/requests.h"
#include "backend/server2.h"
#include "engine/core/run_local.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "sdk/third_party_helper.h"
#include "tables/strings_template.h"
#include "ui/message_dialog.h"
#include "ui/notices.h"

namespace pellora {
namespace {

/// Where the countdown to the next code begins.
constexpr int kResendSeconds = 30;
/// The admin host's status of success.
constexpr int kAccepted = 1;

RunLocal<Ref<CashoutPhoneDialog>> _instance;

std::optional<int> StatusOf(const std::string& answer) { return json::Int(json::Parse(answer), "status"); }

void Tell(const char* textKey) { MessageDialog::ShowDialog(StringsTemplate::Text(textKey)); }

void OnApplicationFailed() { Tell("@20074"); }

void OnApplicationAnswered(const std::string& answer, const CashOutFile& offer, bool inChips) {
  const std::optional<int> status = StatusOf(answer);
  if (!status) return;
  if (status != kAccepted) return OnApplicationFailed();

  if (inChips) {
    PUtils::SubStarNumber(static_cast<int>(offer.InAmount));
  } else {
    PUtils::SubUSDNumber(offer.InAmount);
    PUtils::SetCashLimitActive(true);
  }
  if (Server2* server = Server2::Singleton()) server->SubmitRedeem(inChips, offer.InAmount, offer.OutAmount);
  CashoutSuccessDialog::ShowDialog();
}

}  // namespace

void CashoutEmailDialog::ShowDialog() { Open<CashoutEmailDialog>("Cashout_email", kCanvas); }

void CashoutEmailDialog::OnOkClicked() {
  if (email1->Value().empty() || email2->Value().empty()) return Tell("@20072");
  if (email1->Value() != email2->Value()) return Tell("@20073");
  PUtils::SetEmail(email1->Value());
  CashoutPhoneDialog::ShowDialog();
  Hide();
}

void CashoutPhoneDialog::ShowDialog() { Open<CashoutPhoneDialog>("Cashout_phone", kCanvas); }

void CashoutPhoneDialog::Hide() {
  if (*_instance) (*_instance)->DialogBase::Hide();
}

void CashoutPhoneDialog::SuperAwake() {
  DialogBase::SuperAwake();
  *_instance = *this;
}

void CashoutPhoneDialog::OnHidedOver() {
  if (_instance->Get() == this) *_instance = nullptr;
}

void CashoutPhoneDialog::SuperStart() {
  const std::string countryCode = NumberText(PUtils::GetCountryCode());
  countryCodeLabel->text = "+" + countryCode;
  HideErrors();

  std::string known = PUtils::GetPhone();
  if (known.empty()) return;
  phoneInput->SetValue(known.erase(0, countryCode.size()));
  phoneInput->interactable = false;
}

void CashoutPhoneDialog::Update() {
  if (*sendCodeRespCode != kRefused) return;
  error2->SetActive(true);
  AllowSend(true);
  countdownCd.Stop();
}

void CashoutPhoneDialog::OnSendClicked() {
  countdownCd.Stop();
  countdownCd = StartRoutine(Countdown());
  _SendCode();
}

Routine CashoutPhoneDialog::Countdown() {
  AllowSend(false);
  for (int seconds = kResendSeconds; seconds >= 0; --seconds) {
    retryLabel->text = LabelText(seconds);
    co_await Seconds(1);
  }
  AllowSend(true);
}

void CashoutPhoneDialog::AllowSend(bool allow) {
  sendBtn->node().SetActive(allow);
  retryBtn->node().SetActive(!allow);
}

void CashoutPhoneDialog::HideErrors() {
  error1->SetActive(false);
  error2->SetActive(false);
}

std::string CashoutPhoneDialog::Phone() const {
  const std::string known = PUtils::GetPhone();
  return known.empty() ? phoneInput->Value() : known;
}

void CashoutPhoneDialog::_SendCode() {
  *sendCodeRespCode = kNotRefused;
  HideErrors();
  HttpHelper::PostAsync(AdminHostUrl("/api/send_verify"),
                        {{"bundle_id", field::BundleId()},
                         {"phone", Phone()},
                         {"timestamp", field::Timestamp()},
                         {"country_code", NumberText(PUtils::GetCountryCode())}},
                        [result = sendCodeRespCode](const std::string& answer) {
                          if (StatusOf(answer).value_or(kAccepted) != kAccepted) *result = kRefused;
                        });
}

void CashoutPhoneDialog::_SendRequest() {
  const auto& offers = GServer::GetInstance().CashOutFiles();
  const int index = PUtils::GetCashoutConfig();
  if (index < 0 || index >= std::ssize(offers)) return;
  // A copy, since a login may rebuild the offers before the answer comes.
  const CashOutFile offer = offers[index];

  GServer::Post(
      "/api/cash_apply",
      {{"payment_phone", Phone()},
       {"bundle_id", field::BundleId()},
       {"verify_code", codeInput->Value()},
       {"country_code", NumberText(PUtils::GetCountryCode())},
       {"af_id", field::AfId()},
       {"idfa", field::Idfa()},
       {"cash_type", NumberText(offer.CashType)},
       {"user_id", field::Udid()},
       {"payment_email", PUtils::GetEmail()},
       {"apply_token", ""},
       {"timestamp", field::Timestamp()}},
      [offer, index](const std::string& answer) { OnApplicationAnswered(answer, offer, index == GServer::kChipOffer); },
      OnApplicationFailed);
  DialogBase::Hide();
}

void CashoutSuccessDialog::ShowDialog() { Open<CashoutSuccessDialog>("CashOutSuccessfullyDialog", kCanvas); }

void CashoutDialog::ShowDialog() { Open<CashoutDialog>("CashoutDialog", kLowerDialogNode); }

void CashoutDialog::OnAmazonClicked() {
  ThirdPartyHelper::TrackEvent("redeem_amazon_1_open");
  const int lacking = AMAZON_EXCHANGE - PUtils::GetStarNumber();
  if (lacking > 0) NoCoinDialog::ShowDialog(lacking, [] { ThirdPartyHelper::TrackEvent("redeem_amazon_1_close"); });
}

void CashoutDialog::OnPaypalClicked() {
  ThirdPartyHelper::TrackEvent("redeem_paypal_1_open");
  const float lacking = PAYPAL_EXCHANGE - PUtils::GetUSDNumber();
  if (lacking > 0) NoCashDialog::ShowDialog(lacking, [] { ThirdPartyHelper::TrackEvent("redeem_paypal_1_close"); });
}

}  // namespace pellora
