/*
 * Registers the pictures of the hub, cash-out and help dialogs. Shown builds a picture from a
 * function that opens a dialog and a list of controls to press, over the balances and fruits that
 * StoreWinnings sets. The phone pictures share AskForCode instead and do without those winnings.
 */
#include "backend/cashout_dialogs.h"
#include "backend/fb_redeem_dialog.h"
#include "backend/server2.h"
#include "drive/gallery.h"
#include "features/challeng_dialog.h"
#include "features/task_dialog.h"
#include "foundation/compatible.h"
#include "foundation/putils.h"
#include "ui/question_dialog.h"

namespace pellora::gallery {
namespace {

// Sets the balances rather than adding to them, so the amounts shown do not depend on what a new
// player starts with.
void StoreWinnings() {
  PUtils::SetStarNumber(642'350);
  PUtils::SetUSDNumber(37.45f);
  const std::vector<std::string>& fruits = Compatible::FruitNames();
  for (size_t i = 0; i < fruits.size(); ++i) {
    // Gives the fruits uneven counts, some of them none, that are the same in every run. Worked
    // from the left, in whole numbers: fruit 0 gets 0, fruit 1 gets 1 * 2 / 2 = 1, fruit 2 gets 4
    // * 3 / 2 = 6, fruit 3 gets 4 * 4 / 2 = 8 and fruit 4 gets 1 * 1 / 2 = 0.
    for (size_t count = i * i % 5 * (i % 4 + 1) / 2; count > 0; --count) CollectionData::Singleton().AddItem(fruits[i]);
  }
}

/// Opens a dialog over sample winnings, and presses some of its controls.
Picture Shown(std::string name, Action show, std::vector<std::string> presses = {}) {
  // Captures copies, as the picture is used long after this call has returned.
  return {std::move(name), [=](Driver& game) {
            StoreWinnings();
            show();
            for (const std::string& control : presses) {
              // Each press gets half a second of frames first, so that what the one before opened
              // can come up.
              game.Wait(0.5);
              game.Click(control);
            }
          }};
}

// Leaves the game half a second of frames after opening the dialog, and types only after the press
// on the field.
void AskForCode(Driver& game, std::string phone) {
  CashoutPhoneDialog::ShowDialog();
  game.Wait(0.5);
  game.Click("Phone");
  game.Type(std::move(phone));
  game.Click("Send");
}

// Goes to Shown in place of a ShowDialog. The three entries differ in cash type and in status, and
// run from the newest to the oldest.
void ShowSampleHistory() {
  FBRedeemDialog::ShowDialog();
  // The dialog lists what the host sent when it starts, in the next frame.
  GServer::GetInstance().LoadCashLogs(R"({"status": 1, "data": [
      {"id": 3, "af_id": "", "cash_type": 3, "payment_phone": "", "payment_email": "sam@example.com", "in_amount": 100,
       "out_amount": 100, "created_at": "", "updated_at": "2026-03-09 18:42:10", "status": 1},
      {"id": 2, "af_id": "", "cash_type": 1, "payment_phone": "", "payment_email": "sam@example.com", "in_amount": 1,
       "out_amount": 2, "created_at": "", "updated_at": "2026-02-21 09:15:33", "status": 2},
      {"id": 1, "af_id": "", "cash_type": 2, "payment_phone": "", "payment_email": "sam.rivera@mail.example.org",
       "in_amount": 20, "out_amount": 20, "created_at": "", "updated_at": "2026-01-30 21:03:58", "status": 3}]})");
}

void ShowHelpLoggedIn() {
  Server2::SetFacebookToken("1");
  Server2::SetFacebookName("Sam Rivera");
  QuestionDialog::ShowDialog();
}

const Section kHub({
    Shown("hub-redeem", TaskDialog::ShowDialog),
    Shown("hub-tip", TaskDialog::ShowDialog, {"Tip"}),
    Shown("hub-coins", TaskDialog::ShowDialog, {"Next"}),
    Shown("hub-coins-confirm", TaskDialog::ShowDialog, {"Next", "Item1/Buy"}),
    Shown("hub-coins-bought", TaskDialog::ShowDialog, {"Next", "Item1/Buy", "Ok"}),
    Shown("hub-scenes", TaskDialog::ShowDialog, {"Next", "Next"}),
    Shown("hub-fruit-grid", ChallengDialog::ShowDialog),
    Shown("cashout-email", CashoutEmailDialog::ShowDialog),
    {"cashout-phone", [](Driver& game) { AskForCode(game, "555 0100"); }},
    {"cashout-phone-refused", [](Driver& game) { AskForCode(game, "55"); }},
    {"cashout-phone-no-code",
     [](Driver& game) {
       // Set before AskForCode opens the dialog, so that the whole exchange runs under this
       // configuration.
       PUtils::SetCashoutConfig(GServer::kChipOffer);
       AskForCode(game, "555 0100");
       game.Click("Verify");
     }},
    Shown("cashout-success", CashoutSuccessDialog::ShowDialog),
    Shown("cashout-history", ShowSampleHistory),
    Shown("cashout-history-empty", FBRedeemDialog::ShowDialog),
    Shown("cashout-fixed-offers", CashoutDialog::ShowDialog),
    Shown("help", QuestionDialog::ShowDialog),
    Shown("help-logged-in", ShowHelpLoggedIn),
    Shown("help-terms", TERMSDialog::ShowDialog),
});

}  // namespace
}  // namespace pellora::gallery
