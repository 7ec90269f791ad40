/*
 * Assembles the game scene under one root: backend services, the board, the slot pocket, the
 * interface canvas and the loading page. The interface is built in stacking order, so a call's
 * place in the sequence decides what covers what. Later steps also use nodes that earlier ones
 * made, so the calls can't be shuffled freely.
 */
#include "backend/image_loader.h"
#include "backend/server2.h"
#include "board/game_main.h"
#include "board/small_components.h"
#include "content/board/board.h"
#include "content/dialogs/dialogs.h"
#include "content/effects/effects.h"
#include "content/features/arena.h"
#include "content/features/piggy_bank.h"
#include "content/kit/kit.h"
#include "content/menu/menu.h"
#include "content/offers/offers.h"
#include "content/scenes/scenes.h"
#include "content/slots/slots.h"
#include "platform/config.h"
#include "sdk/korvel_analytics.h"
#include "tables/strings_template.h"

namespace pellora::content {
namespace {

/// Every letter of the game's texts, in the looks of the kit's type, is painted while the table comes up, so that
/// no dialog opens with letters missing.
void WarmLetters() {
  const std::u32string letters = StringsTemplate::Characters();
  Text::Warm(letters, kit::Bold(36));
  Text::Warm(letters, kit::Prose(30));
}

/// The interface, from back to front.
void BuildCanvas(Node& canvas) {
  WarmLetters();
  canvas.Add<Canvas>();
  // GameMain sits on the canvas node itself, so parts built from main and parts built from canvas
  // share one stacking order.
  auto& main = canvas.Add<GameMain>();

  BuildMainScreen(main);
  BuildSlotMachine(main);
  BuildFever(main);

  BuildSlideInTips(main);
  BuildSkillButtons(main);
  BuildOfferwallButton(main);

  AddMarquee(canvas);
  AddPiggyBankButton(canvas);
  AddArenaButton(canvas);

  kit::Layer(canvas, "Effects");
  kit::Box(canvas, "EnergyEffect", {0, -140});
  kit::Layer(canvas, "FontsEffect");
  BuildMenu(main);
  BuildSettingsPanel(main);
  BuildInfoPanel(main);

  kit::Layer(canvas, "LowerDialogNode");
  kit::Layer(canvas, "DialogNode");
  BuildPopUpTips(main);
  BuildGuideTips(canvas);
  BuildTutorial(canvas);

  // While active, this clear layer takes the presses meant for what lies under it, dialogs
  // included. The loading dialog and the video player are added later and stay above it.
  Node& blocker = kit::Layer(canvas, "EventMask");
  blocker.Add<Image>(nullptr, kClear).takesPresses = true;
  blocker.SetActive(false);
  main.mEventMask = blocker;
  AddLoadingDialog(canvas);
  AddVideoAdsPlayer(canvas);
  if (platform::Config::Current().debugPanel) BuildDebugPanel(canvas);
}

void BuildBackend(Node& backend) {
  backend.Add<Server2>();
  backend.Add<KorvelAnalytics>();
  backend.Add<ImageLoader>();
}

}  // namespace

void BuildGameScene(Node& root) {
  BuildBackend(root.AddChild("Backend"));
  BuildBoard(root);
  BuildSlotPocket(root);
  BuildCanvas(root.AddChild("Canvas"));

  auto& platform = root.AddChild("PlatformObjects").Add<PlatformObjects>();
  // Needs the finished canvas: BuildMainScreen makes TopBar and its Redeem button. The lookup goes
  // by node name, so a renamed node has to be renamed here too.
  platform.ShopImage_ = root.Descendant("TopBar")->Child("Redeem")->Child("Icon")->Get<Image>();
  BuildLoadingPage(root, platform);
}

}  // namespace pellora::content
