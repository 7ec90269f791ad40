#include "backend/cashout_dialogs.h"

#include <nlohmann/json.hpp>

#include "backend/cashout_hold.h"
#include "backend/gserver.h"
#include "backend/requests.h"
#include "backend/server2.h"
#include "engine/core/run_local.h"
#include "foundation/local_storage.h"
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
/// What a refusal's data says when the verification code was the fault.
constexpr std::string_view kCodeField = "verify_code";
// The last address and number that passed their step, so that the next application need not type them again.
constexpr char kKeptEmail[] = "CASHOUT_EMAIL", kKeptPhone[] = "CASHOUT_PHONE";
// What the admin host takes for a phone number: digits, with blanks, dashes and brackets between them.
constexpr size_t kFewestDigits = 4, kMostDigits = 15;
constexpr std::string_view kPhoneSpacing = " -()";
/// Characters of the longest address that mail can carry.
constexpr size_t kMostEmail = 254;

RunLocal<Ref<CashoutPhoneDialog>> _instance;

std::optional<int> StatusOf(const std::string& answer) { return json::Int(json::Parse(answer), "status"); }

void Tell(const char* textKey) { MessageDialog::ShowDialog(StringsTemplate::Text(textKey)); }

bool CanBePhone(std::string number) {
  std::erase_if(number, [](char c) { return kPhoneSpacing.find(c) != kPhoneSpacing.npos; });
  const size_t digits = number.size() + NumberText(PUtils::GetCountryCode()).size();
  return number.size() >= kFewestDigits && digits <= kMostDigits &&
         number.find_first_not_of("0123456789") == std::string::npos;
}

/// Whether the text has the form of an address: a name, one "@", and a domain of dotted names, with no blank, control
/// character or bracket. Letters beyond ASCII pass.
bool CanBeEmail(std::string_view address) {
  constexpr std::string_view kNever = "()<>[]\\,;:\"";
  const size_t at = address.find('@');
  if (at == 0 || at == address.npos || address.find('@', at + 1) != address.npos || address.size() > kMostEmail) {
    return false;
  }
  const bool clean = std::ranges::none_of(address, [&](unsigned char c) {
    return c <= ' ' || c == 0x7f || kNever.find(static_cast<char>(c)) != kNever.npos;
  });
  const std::string_view domain = address.substr(at + 1);
  return clean && domain.find('.') != domain.npos && !domain.starts_with('.') && !domain.ends_with('.') &&
         domain.find("..") == domain.npos;
}

void Accepted() {
  CashoutHold::Charge();
  if (CashoutPhoneDialog* open = _instance->Get()) open->DialogBase::Hide();
  CashoutSuccessDialog::ShowDialog();
}

/// The host refused the application: for its code when the answer names that field, which the player can mend on
/// the step; for anything else (its balance, the login, the offer) with the step's own failure.
void TurnedDown(const Json& answer) {
  CashoutHold::GiveBack();
  const bool code = json::Text(answer, "data") == kCodeField;
  CashoutPhoneDialog* open = _instance->Get();
  if (open) open->OnTurnedDown(code ? "@20121" : nullptr);
  if (!code || !open) Tell("@20074");
}

/// The application did not go in, for no fault of a field.
void Failed() {
  if (CashoutPhoneDialog* open = _instance->Get()) open->OnTurnedDown(nullptr);
  Tell("@20074");
}

/// No answer came, or none that can be read, so the host's history decides whether the application went in. Without
/// a history the price stays held until one comes, at the latest at the next launch.
void AskTheHistory() {
  CashoutHold::SetAwaited(false);
  GServer::GetInstance().RequestCashoutLogs(
      [](Settled settled) { settled == Settled::Charged ? Accepted() : Failed(); }, Failed);
}

void OnApplicationAnswered(const std::string& text) {
  const Json answer = json::Parse(text);
  const std::optional<int> status = json::Int(answer, "status");
  if (!status) return AskTheHistory();
  CashoutHold::SetAwaited(false);
  *status == kAccepted ? Accepted() : TurnedDown(answer);
  GServer::GetInstance().RequestCashoutLogs();
}

}  // namespace

void CashoutEmailDialog::ShowDialog() { Open<CashoutEmailDialog>("Cashout_email", kCanvas); }

void CashoutEmailDialog::SuperStart() {
  const std::string kept = LocalStorage::GetString(kKeptEmail);
  email1->SetValue(kept);
  email2->SetValue(kept);
  error->SetActive(false);
}

void CashoutEmailDialog::OnOkClicked() {
  error->SetActive(false);
  if (email1->Value().empty() || email2->Value().empty()) return Tell("@20072");
  if (!CanBeEmail(email1->Value())) return error->SetActive(true);
  if (email1->Value() != email2->Value()) return Tell("@20073");
  PUtils::SetEmail(email1->Value());
  LocalStorage::SetString(kKeptEmail, email1->Value());
  LocalStorage::Save();
  // Hidden first, so that the banner that its hide brings back goes again as the phone step's show starts.
  Hide();
  CashoutPhoneDialog::ShowDialog();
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
  if (known.empty()) return phoneInput->SetValue(LocalStorage::GetString(kKeptPhone));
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
  HideErrors();
  if (!CheckPhone()) return;
  LocalStorage::SetString(kKeptPhone, Phone());
  LocalStorage::Save();
  countdownCd.Stop();
  countdownCd = StartRoutine(Countdown());
  _SendCode();
}

void CashoutPhoneDialog::OnVerfyClicked() {
  const auto& offers = GServer::GetInstance().CashOutFiles();
  const int index = PUtils::GetCashoutConfig();
  if (index < 0 || index >= std::ssize(offers)) return;
  // A copy, since a login may rebuild the offers before the answer comes.
  const CashOutFile offer = offers[index];

  HideErrors();
  if (!CheckPhone()) return;
  if (codeInput->Value().empty()) return ShowCodeError("@20120");
  if (CashoutHold::Pending()) return Tell("@20122");
  Server2* server = Server2::Singleton();
  if (!server) return Tell("@20074");
  // The host checks the application against the balance that the record host holds, which the last sync may have
  // left behind. It is brought up to date before the price is held, as a sync with the price held would say that
  // the price is spent already.
  verifyBtn->interactable = false;
  server->SyncNow(Guarded([this, index, offer] { _Apply(index, offer); }), Guarded([this] {
                    OnTurnedDown(nullptr);
                    Tell("@20074");
                  }));
}

void CashoutPhoneDialog::_Apply(int index, const CashOutFile& offer) {
  if (CashoutHold::Pending()) {
    OnTurnedDown(nullptr);
    return Tell("@20122");
  }
  switch (CashoutHold::Take(index, offer)) {
    case CashoutHold::Taken::Held: return _SendRequest(offer, CashoutHold::Stored()->applyId);
    case CashoutHold::Taken::Unsaved: OnTurnedDown(nullptr); return Tell("@20074");
    case CashoutHold::Taken::Unaffordable: break;
  }
  verifyBtn->interactable = true;
  if (index == GServer::kChipOffer) {
    return NoCoinDialog::ShowDialog(RoundToInt(offer.InAmount) - PUtils::GetStarNumber());
  }
  NoCashDialog::ShowDialog(PUtils::LackingUSDNumber(offer.InAmount));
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
  codeError->node().SetActive(false);
}

bool CashoutPhoneDialog::CheckPhone() {
  const bool good = CanBePhone(Phone());
  error1->SetActive(!good);
  return good;
}

void CashoutPhoneDialog::ShowCodeError(const char* textKey) {
  codeError->text = StringsTemplate::Text(textKey);
  codeError->node().SetActive(true);
}

void CashoutPhoneDialog::OnTurnedDown(const char* textKey) {
  verifyBtn->interactable = true;
  if (textKey) ShowCodeError(textKey);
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
                         {"country_code", NumberText(PUtils::GetCountryCode())},
                         {"udid", field::Udid()},
                         // Proves the install, whose codes, tries and limits are its own at the host.
                         {"token", Server2::GetAuthToken()}},
                        [result = sendCodeRespCode](const std::string& answer) {
                          if (StatusOf(answer).value_or(kAccepted) != kAccepted) *result = kRefused;
                        });
}

void CashoutPhoneDialog::_SendRequest(const CashOutFile& offer, const std::string& applyId) {
  CashoutHold::SetAwaited(true);
  verifyBtn->interactable = false;
  GServer::Post("/api/cash_apply",
                {{"payment_phone", Phone()},
                 {"bundle_id", field::BundleId()},
                 {"verify_code", codeInput->Value()},
                 {"country_code", NumberText(PUtils::GetCountryCode())},
                 {"af_id", field::AfId()},
                 {"idfa", field::Idfa()},
                 {"cash_type", NumberText(offer.CashType)},
                 {"user_id", field::Udid()},
                 {"payment_email", PUtils::GetEmail()},
                 // Proves that the application is this install's own, so that it is listed to it alone.
                 {"apply_token", Server2::GetAuthToken()},
                 {"timestamp", field::Timestamp()},
                 // Names the application in the host's history, should its answer be lost.
                 {"apply_id", applyId}},
                OnApplicationAnswered, AskTheHistory);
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
  const float lacking = PUtils::LackingUSDNumber(PAYPAL_EXCHANGE);
  if (lacking > 0) NoCashDialog::ShowDialog(lacking, [] { ThirdPartyHelper::TrackEvent("redeem_paypal_1_close"); });
}

}  // namespace pellora
