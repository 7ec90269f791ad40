/*
 * Builds the shared label for a remaining count and sells a full energy refill, checking the
 * balance before it takes any dollars.
 */
#include "ui/offers.h"

#include "board/game_main.h"
#include "board/game_manager.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "tables/strings_template.h"

namespace pellora {

std::string RemainingText(int count) { return StringsTemplate::Text("@20064") + " " + LabelText(count); }

bool BuyFullEnergy(float price) {
  GameMain& main = *GameMain::Singleton();
  if (!PUtils::HasUSDNumber(price)) {
    main.ShowNoCashTip();
    return false;
  }
  PUtils::SubUSDNumber(price);
  // UI events stay off until the energy and its label have both been updated.
  main.EnableUIEvent(false);
  GameManager::GetInstance().RecoveryFullCanDragNumber();
  GameManager::GetInstance().RefreshCanDragNumberLabel();
  main.EnableUIEvent(true);
  return true;
}

}  // namespace pellora
