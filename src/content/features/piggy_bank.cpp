/*
 * Builds the piggy bank: the dialog that shows how full it is, the payout in which it bursts, the
 * small flying effect and the button on the canvas. The payout is a skeleton animation whose parts
 * share two moments, kBurst and kRest: the body rocks until the first, then the halves part while
 * the treasure grows between them. The drawing is cut into back, front and ear, which WholePig
 * stacks into one still picture and Bone hangs on separate joints so that they can move apart.
 */
#include "content/features/piggy_bank.h"

#include "content/kit/kit.h"
#include "content/scenes/layout.h"
#include "engine/animation/skeleton.h"
#include "features/pig.h"
#include "features/pig_dialogs.h"
#include "foundation/number_text.h"

namespace pellora::content {
namespace {

using kit::Icon;
using Keys = std::vector<Skeleton::Key>;

/// Seconds into the payout at which the bank breaks, and at which its halves have come to rest.
constexpr float kBurst = 1.3f;
constexpr float kRest = 1.8f;

/// The three parts are drawn in the same frame, so they fit together when laid on each other.
Sprite WholePig() {
  return sprite::Painted("pig/whole", {300, 260}, [](Painter& painter) {
    // Drawn from back to front, so the ear ends up on top.
    for (const char* part : {"pig/back", "pig/front", "pig/ear"}) painter.Svg(part);
  });
}

void BuildPigDialog(Node& root) {
  auto& dialog = root.Add<PigDialog>();
  Node& panel = kit::Panel(root, "@20044", {600, 700});
  kit::Hero(panel, WholePig(), {0, 152}, 240);
  dialog.barImage = kit::Bar(panel, {0, -6}, {460, 52}, kit::kPink);
  dialog.textPrecent = kit::Label(panel, "", kit::Bold(32), {0, -6}, 300);

  // Both messages are laid in the same place, as are the two buttons below. The dialog holds them
  // as pairs, recText with recBtn and noRecText with noRecBtn, and has to show one pair at a time.
  const auto say = [&panel](std::string text) {
    return &kit::Paragraph(panel, std::move(text), {0, -108}, {500, 124}, kit::Prose(32)).node();
  };
  dialog.recText = say("@20109");
  dialog.noRecText = say("@20045");
  auto& watch = kit::Button(panel, "Watch", Icon::Video, "@10047", kit::kGreen, {0, -242}, {380, 108});
  dialog.recBtn = watch.OnClick(dialog, &PigDialog::OnClickWatch).node();
  dialog.noRecBtn =
      kit::Button(panel, "Ok", "@10046", kit::kBlue, {0, -242}).OnClick(dialog, &DialogBase::OnClickClose).node();
  kit::CloseButton(panel).OnClick(dialog, &DialogBase::OnClickClose);
}

/// A bone at `joint`, carrying a part of the pig in its place.
Node& Bone(Node& parent, const std::string& part, Vec2 joint, Vec2 parentJoint = {0, 0}) {
  // The node sits at the joint, and the picture is shifted back by the same amount, so the part
  // turns about its joint yet rests where it was drawn. For the ear, the belly (0, -130), the
  // offset (72, 226) and the picture's (-72, -96) add up to (0, 0). A wrong parentJoint would pull
  // the parts out of line.
  Node& bone = kit::Box(parent, part, joint - parentJoint);
  // One and a half times the 300 by 260 frame of the drawing; all parts need the same factor to
  // fit together.
  kit::Picture(bone, "Part", sprite::Svg("pig/" + part), -joint, {450, 390});
  return bone;
}

/// It rocks harder and harder, crouches, and springs.
Keys BodyKeys() {
  // The inner braces make one key with default values, so the body starts from its rest pose.
  Keys keys{{}};
  for (int i = 1; i <= 7; ++i) {
    const auto step = static_cast<float>(i);
    // Each step is higher and tilts further, to the other side: step 1 is at 0.14 seconds with an
    // offset of 3 and an angle of 2.2, step 2 at 0.28 with 6 and -4.4, and step 7 at 0.98 with 21
    // and 15.4. The last step has to stay before the crouch at 1.2, since the keys are listed in
    // order of time.
    keys.push_back({.time = 0.14f * step, .offset = {0, 3 * step}, .angle = (i % 2 == 0 ? -2.2f : 2.2f) * step});
  }
  keys.push_back({.time = kBurst - 0.1f, .offset = {0, -30}, .scale = {1.18f, 0.8f}});
  keys.push_back({.time = kBurst, .offset = {0, 30}, .scale = {0.94f, 1.14f}});
  // Names no offset, angle or scale, so the body settles back into its rest pose.
  keys.push_back({.time = kRest, .ease = Ease::OutBack});
  return keys;
}

Keys HalfKeys(float side) {
  // The first key is the rest pose at kBurst, so the halves begin to part at that moment. A side
  // of -1 takes the back to x = -96 with an angle of 24; a side of 1 mirrors this for the front.
  return {{.time = kBurst}, {.time = kRest, .offset = {side * 96, -10}, .angle = -side * 24, .ease = Ease::OutBack}};
}

void BuildSkeleton(Node& content, PigReceiveDialog& dialog) {
  auto& skeleton = kit::Box(content, "skeleton", {0, -30}).Add<Skeleton>();
  // Built before the body, so the treasure lies behind the pig until the halves part.
  Node& treasure = kit::Box(skeleton.node(), "treasure", {0, 10});
  kit::Rays(treasure, {0, 60}, 900);
  kit::Glow(treasure, {0, 0}, 520);
  for (const Icon icon : {Icon::Chip, Icon::Cash}) {
    // Chips and notes are heaped on the same five spots. The dialog receives each heap as a
    // separate node, so that it can show the one that fits the prize.
    Node& hoard = kit::Box(treasure, icon == Icon::Chip ? "BankChips" : "BankNotes");
    for (const Vec2 at : {Vec2(-62, -104), Vec2(62, -104), Vec2(-32, -60), Vec2(36, -56), Vec2(0, -112)}) {
      kit::Picture(hoard, icon, at, 92);
    }
    (icon == Icon::Chip ? dialog.TreasureGold : dialog.TreasureDollar) = hoard;
  }
  kit::Sparkles(treasure, {0, 60}, {520, 420}, 20);
  // Scaled to nothing at kBurst and full size by kRest, in step with the halves moving aside.
  skeleton.Animate(treasure, {{.time = kBurst, .scale = {0, 0}}, {.time = kRest, .ease = Ease::OutBack}});

  const Vec2 belly{0, -130};
  Node& body = kit::Box(skeleton.node(), "body");
  Node& back = Bone(body, "back", belly);
  Node& front = Bone(body, "front", belly);
  // A child of the front half, so it travels and turns with that half on top of its own wiggle.
  // That is why belly is passed as the parent's joint.
  Node& ear = Bone(front, "ear", {72, 96}, belly);
  skeleton.Animate(body, BodyKeys());
  skeleton.Animate(back, HalfKeys(-1));
  skeleton.Animate(front, HalfKeys(1));
  skeleton.Animate(ear, {{}, {.time = 0.5f, .angle = 14}, {.time = kBurst, .angle = -16}, {.time = kRest}});
}

Node& BuildPrize(Node& content, Icon icon, const std::string& amount) {
  Node& prize = kit::Box(content, "Prize", {0, 190});
  kit::Picture(prize, icon, {0, 20}, 220);
  kit::Label(prize, "+" + amount, kit::Golden(84), {0, -100}, 420);
  // Starts at zero scale and is therefore unseen; nothing here enlarges it, so that is left to the
  // dialog. Both prizes are built at the same place.
  prize.SetLocalScale(0);
  return prize;
}

void BuildPigReceiveDialog(Node& root) {
  auto& dialog = root.Add<PigReceiveDialog>();
  Node& content = kit::Backdrop(root, {720, 900});
  BuildSkeleton(content, dialog);
  kit::Ribbon(content, "@20044", {0, 400}, 520);
  dialog.ImageDollar = BuildPrize(content, Icon::Cash, LabelText(PigReceiveDialog::kDollarPrize));
  dialog.ImageGold = BuildPrize(content, Icon::Chip, LabelText(PigReceiveDialog::kChipPrize, "N0"));
}

void BuildPigEffect(Node& root) {
  // The right side of an assignment is evaluated first, so the CanvasGroup is on the root before
  // PigEffect is added.
  root.Add<PigEffect>().mMaskCanvasGroup = root.Add<CanvasGroup>();
  kit::Picture(root, "animation", kit::IconSprite(Icon::Chip), {0, 30}, {48, 48});
}

}  // namespace

void RegisterPiggyBank() {
  kit::RegisterDialog("PigDialog", BuildPigDialog);
  kit::RegisterDialog("PigReceiveDialog", BuildPigReceiveDialog);
  Templates::Register("Prefabs/Effects/PigEffect", BuildPigEffect);
}

void AddPiggyBankButton(Node& canvas) {
  Button& button = kit::Medallion(canvas, "Pig", WholePig(), "", kit::kBlue, layout::kPiggyBank);
  Node& node = button.node();
  node.SetAnchor(kit::kTop);
  auto& pig = node.Add<Pig>();
  button.OnClick(pig, &Pig::OnClickButton);

  // The plate is the bar, under its percentage.
  pig.text = kit::Caption(button);
  // Relies on Medallion having made a child called "Plate"; if that name changes, this line has to
  // follow.
  pig.barImage = kit::Picture(*node.Child("Plate"), "Fill", kit::Recolored("ui/bar", kit::kPink, {16, 0, 16, 0}),
                              {0, 0}, {102, 26});
  pig.barImage->fill = Image::Fill::FromLeft;
  // The caption was made earlier, so without this the fill would come after it and hide the
  // percentage.
  pig.barImage->node().SetSiblingIndex(0);

  Node& hint = kit::Card(node, "Full", {22, 56}, {84, 40}, kit::kRed);
  kit::Label(hint, "@20098", kit::Bold(22), {0, 2}, 70);
  // Pulse gives back the node, so tips holds the whole "Full" card and its label can be shown or
  // hidden with it.
  pig.tips = kit::Pulse(hint, 0.1f, 0.7f);
}

}  // namespace pellora::content
