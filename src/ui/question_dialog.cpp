/*
 * Runs the help page and the terms notice that leads to it. QuestionDialog keeps an open flag that
 * follows its node being enabled and disabled, and ShowDialog tests it. Its buttons hide the page
 * before going to a web page or another dialog, except the mail button, which leaves it up.
 * SuperStart picks the Facebook parts from the player's origin and the stored token.
 */
#include "ui/question_dialog.h"

#include "backend/fb_redeem_dialog.h"
#include "backend/server2.h"
#include "engine/core/run_local.h"
#include "foundation/const.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "platform/config.h"
#include "platform/services.h"
#include "sdk/fb_tavin.h"
#include "sdk/kv_base.h"
#include "ui/notices.h"

namespace pellora {
namespace {

// OnContractUsClicked passes the values in this order: user id, client version, device info. A
// change to the numbering has to be made there too.
constexpr char kSupportMail[] =
    "Contact us\n\n"
    "----------------------------------\n"
    "ID: {0}\n"
    "Version: {1}\n"
    "Model:{2}\n"
    "----------------------------------\n"
    "Please tell us how can we help you:";

RunLocal<bool> isOpen;

}  // namespace

void QuestionDialog::ShowDialog() {
  if (!*isOpen) Open<QuestionDialog>("Question", kCanvas).node().Stretch();
}

void QuestionDialog::OnEnable() { *isOpen = true; }
void QuestionDialog::OnDisable() { *isOpen = false; }

void QuestionDialog::SuperAwake() {
  DialogBase::SuperAwake();
  goIos->SetActive(false);
}

void QuestionDialog::SuperStart() {
  const bool offered = !PUtils::IsPlayerOrganic();
  const bool loggedIn = !Server2::GetFacebookToken().empty();
  // An organic player sees neither part. Anyone else sees exactly one: the login button without a
  // token, the account info with one.
  facebookLoginBtn->SetActive(offered && !loggedIn);
  facebookInfo->SetActive(offered && loggedIn);
  facebookName->text = Server2::GetFacebookName();
}

void QuestionDialog::LeaveForWebPage(const char* path) {
  Hide();
  platform::Services::Current().browser->OpenURL(platform::Config::Current().webHost + path);
}

void QuestionDialog::OnTermClicked() { LeaveForWebPage("/pellora/tos.html"); }

void QuestionDialog::OnPrivacyPoliceClicked() { LeaveForWebPage("/privacy_policy.html"); }

void QuestionDialog::OnContractUsClicked() {
  KVBase::SendMail(platform::Config::Current().supportMail, "Contact us",
                   FormatInvariant(kSupportMail, Server2::GetUserId(), Const::ClientVersion, KVBase::GetDeviceInfo()));
}

void QuestionDialog::OnInfoClicked() {
  HideAtOnce();
  // ShowDialog goes along as the return handler, so leaving the info page brings the help page
  // back.
  InfoDialog::ShowDialog(&QuestionDialog::ShowDialog);
}

void QuestionDialog::OnFacebookLoginClicked() {
  HideAtOnce();
  FBLoginDialog::ShowDialog();
}

void QuestionDialog::OnTransactionsClicked() {
  HideAtOnce();
  FBRedeemDialog::ShowDialog();
}

void TERMSDialog::ShowDialog() { Open<TERMSDialog>("TERMS", kCanvas).node().Stretch(); }

void TERMSDialog::SuperAwake() {
  DialogBase::SuperAwake();
  goIos1->SetActive(false);
  goIos2->SetActive(false);
}

void TERMSDialog::OnQuestionClicked() {
  Hide();
  QuestionDialog::ShowDialog();
}

}  // namespace pellora
