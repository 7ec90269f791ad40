/*
 * Runs the registration functions of the dialogs, the hub, the features, the offers and the board,
 * then enters the two scenes with the functions that build them.
 */
#include "content/content.h"

#include "content/board/board.h"
#include "content/dialogs/dialogs.h"
#include "content/effects/effects.h"
#include "content/features/arena.h"
#include "content/features/piggy_bank.h"
#include "content/hub/hub.h"
#include "content/looks/looks.h"
#include "content/menu/menu.h"
#include "content/offers/offers.h"
#include "content/scenes/scenes.h"
#include "content/slots/slots.h"
#include "content/stand_ins/stand_ins.h"
#include "engine/scene/scene.h"

namespace pellora::content {

// A new Register function has to be called from here, or from one of the functions called here, or
// its templates stay unknown.
void Register() {
  RegisterFlights();
  RegisterBanners();
  RegisterNotices();
  RegisterPrompts();
  RegisterInfoPage();
  RegisterSpareDialogs();
  RegisterHelp();
  RegisterHub();
  RegisterFruitGrid();
  RegisterCashout();
  RegisterSlotDialogs();
  RegisterCelebrations();
  RegisterPiggyBank();
  RegisterArena();
  RegisterOffers();
  RegisterStandIns();
  RegisterMachineShop();
  RegisterCollectionLevels();

  RegisterBoard();
  looks::RegisterStages();
  Scene::Register(kFirstScene, BuildFirstScene);
  Scene::Register("GameScene", BuildGameScene);
}

}  // namespace pellora::content
