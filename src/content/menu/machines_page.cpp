/*
 * Builds the menu's page of machines: a carousel with one cell per scene, a title ribbon, and a
 * play and a buy button that share one place. BuildMachinesPage creates the nodes and hands them
 * to the carousel and to GameMain through their fields. The cells come from a template that the
 * carousel knows by name alone, so RegisterMachineShop has to run before a cell is asked for. Two
 * dialogs belong to the page, one for a purchase that fails and one that offers a machine.
 */
#include "board/carousel_controller.h"
#include "board/cell_controller.h"
#include "board/game_main.h"
#include "content/kit/kit.h"
#include "content/menu/menu.h"
#include "engine/core/resources.h"
#include "engine/gfx/canvas_pass.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "tables/scene_tables.h"
#include "ui/scene_dialogs.h"

namespace pellora::content {
namespace {

using kit::Icon;

constexpr char kCell[] = "Prefabs/Scroll/Cell";
const Vec2 kPictureSize{400, 520};
const Vec2 kActionSize{400, 108};
// Play and Buy both stand at this height and have the same size, so one covers the other unless it
// is hidden.
constexpr float kActionY = -346;

void BuildCell(Node& root) {
  root.SetSize(kPictureSize);
  auto& cell = root.Add<CellController>();
  root.Add<Button>().OnClick(cell, &CellController::OnBtnDown);
  // The frame is 434 by 554, which leaves a border of 17 around the picture of 400 by 520.
  // PaintCellsAhead repeats these sizes, so they have to change together.
  kit::Frame(root, "Frame", {0, -2}, kPictureSize + 34.0f);
  kit::Picture(root, "bg", Resources<SpriteData>::Load("Sprites/Background/stage01"), {0, 0}, kPictureSize);
  kit::Picture(root, "locked", kit::IconSprite(Icon::Lock), {0, 0}, {150, 150});
}

void BuildFailBuySceneDialog(Node& root) {
  auto& dialog = root.Add<FailBuySceneDialog>();
  Node& panel = kit::Panel(root, "@20032", {580, 620});
  kit::Hero(panel, kit::IconSprite(Icon::Lock), {0, 134}, 160);
  kit::Label(panel, "@10022", kit::Prose(36), {0, 6}, 480);
  // The two amounts lie at the same position, each in a box of its own, so that one can be hidden
  // together with its icon while the other shows.
  dialog.mCoinLabel = kit::Amount(kit::Box(panel, "less_coin"), Icon::Chip, {0, -74}, 380);
  dialog.mCashLabel = kit::Amount(kit::Box(panel, "less_dollar"), Icon::Cash, {0, -74}, 380);
  kit::Button(panel, "Ok", "@10046", kit::kGreen, {0, -208}).OnClick(dialog, &FailBuySceneDialog::OnCloseClicked);
}

/// Shows the machine that its dialog offers.
class MachineOffer final : public Component {
 public:
  Ref<Image> picture;
  Ref<Text> name, price;

 private:
  void Start() override {
    // The index is read when the component starts, because the builder that adds the dialog has no
    // index to go by yet.
    const int index = node().Get<UnLockSceneDialog>()->mUnlockIndex;
    const SceneTemplate* scene = SceneTemplate::OfScene(index);
    // For an index without a scene the dialog keeps what it was built with: the first stage's
    // picture and an empty name and price.
    if (!scene) return;
    // The number has at least two digits: index 3 loads stage03 and index 12 loads stage12.
    picture->sprite = Resources<SpriteData>::Load(FormatInvariant("Sprites/Background/stage{0:D2}", index));
    name->text = scene->SceneName;
    price->text = LabelText(scene->unlockNum);
  }
};

void BuildUnlockSceneDialog(Node& root) {
  auto& dialog = root.Add<UnLockSceneDialog>();
  Node& panel = kit::Panel(root, "@20007", {580, 760});
  auto& offer = root.Add<MachineOffer>();
  offer.picture = kit::Hero(panel, Resources<SpriteData>::Load("Sprites/Background/stage01"), {0, 104}, 360);
  // The rays are found by name under the hero's parent. They are made larger than the picture of
  // 360 so that they show around it.
  offer.picture->node().Parent()->Child("Rays")->SetSize({540, 540});
  offer.name = kit::Label(panel, "", kit::Golden(50), {0, -146}, 480);
  auto& buy = kit::Button(panel, "Buy", Icon::Chip, "", kit::kGreen, {0, -266}, kActionSize);
  offer.price = kit::Caption(buy.OnClick(dialog, &UnLockSceneDialog::OnClickBuy));
  kit::CloseButton(panel).OnClick(dialog, &DialogBase::OnClickClose);
}

}  // namespace

/// The carousel builds its cells when the menu first opens, so the pictures of the cells that it opens on, the
/// player's machine and its neighbours, are painted ahead here. All of them would not fit the atlas at once.
void PaintCellsAhead() {
  // The sprites and sizes must be those that the cells really draw, or the painting ahead gains
  // nothing.
  CanvasList quads{{.sprite = sprite::Svg("ui/panel", {70, 70, 70, 70}), .detail = kPictureSize + 34.0f},
                   {.sprite = kit::IconSprite(Icon::Lock), .detail = {150, 150}}};
  const int shown = PUtils::GetSelectSceneIndex();
  // With machine 5 selected this takes 4, 5 and 6; with machine 1 it takes 1 and 2, since numbers
  // start at 1. It ends at the first number that has no scene, so the last machine gets only its
  // left neighbour.
  for (int index = std::max(1, shown - 1); index <= shown + 1 && SceneTemplate::OfScene(index); ++index) {
    quads.push_back({.sprite = Resources<SpriteData>::Load(FormatInvariant("Sprites/Background/stage{0:D2}", index)),
                     .detail = kPictureSize});
  }
  CanvasPass::Warm(std::move(quads));
}

void BuildMachinesPage(GameMain& main, Node& area) {
  PaintCellsAhead();
  kit::Rays(area, {0, 130}, 980, kit::kGold.WithAlpha(0.45f));
  Node& view = kit::Box(area, "CarouselController", {0, 130}, {720, 580});
  auto& scroll = view.Add<ScrollView>();
  auto& carousel = view.Add<CarouselController>();
  scroll.content = carousel._panel = kit::Box(view, "Panel");
  scroll.bounded = false;
  scroll.dragBegan.Add(carousel, &CarouselController::StartDrag);
  scroll.dragEnded.Add(carousel, &CarouselController::EndDrag);

  carousel._scroll = scroll;
  carousel._scrollRT = view;
  carousel._center = kit::Box(view, "Center");
  // This is the name under which RegisterMachineShop registers BuildCell, not a node.
  carousel._cell = kCell;
  carousel._carouselType = CarouselController::Type::iCarouselTypeScaledLinear;
  // A cell's place is its scene's number, so the row must not wrap round.
  carousel._shouldLoop = false;
  carousel._totalCells = static_cast<int>(SceneTemplate::Dic().size());
  carousel._cellGap = -40;
  carousel._scaleSpeed = 12;
  carousel._focusCenterVelocityThreshold = 260;
  // PaintCellsAhead works around this same index. If the two differed, the pictures painted ahead
  // would not be those that the page opens on.
  carousel.SetDefaultSceneIndex(PUtils::GetSelectSceneIndex());
  main.mCarouseControl = carousel;

  carousel._title = kit::Ribbon(area, "", {0, -222}, 560);
  auto& play = kit::Button(area, "Play", "@10051", kit::kGreen, {0, kActionY}, kActionSize);
  // One press does two things, registered in this order: it selects the scene, then goes back from
  // the menu.
  carousel._entry = play.OnClick(main, &GameMain::OnClickSelectScene).OnClick(main, &GameMain::OnClickMenuBack).node();
  auto& buy = kit::Button(area, "Buy", Icon::Chip, "", kit::kOrange, {0, kActionY}, kActionSize);
  carousel._buyScene = buy.OnClick(carousel, &CarouselController::OnBuyBtnClicked);
  carousel._scenePrice = kit::Caption(buy);
  // The button is built with a chip icon. The cash icon is laid exactly over it, at the same
  // position and width, so that the carousel can show the one that fits the price's currency.
  Node& chip = *buy.node().Child("Icon");
  carousel._imgBuyCoin = chip;
  carousel._imgBuyDollar = kit::Picture(buy.node(), Icon::Cash, chip.AnchoredPosition(), chip.Size().x).node();
}

void RegisterMachineShop() {
  Templates::Register(kCell, BuildCell);
  kit::RegisterDialog("FailBuySceneDialog", BuildFailBuySceneDialog);
  kit::RegisterDialog("UnLockSceneDialog", BuildUnlockSceneDialog);
}

}  // namespace pellora::content
