/*
 * Builds the round buttons of the main screen: two skills at the bottom edge and the offerwall at
 * the top. Each button's node also carries the component that runs it, and the builder fills that
 * component's fields with the parts it has to update. The finished skill nodes go into fields of
 * GameMain.
 */
#include "board/game_main.h"
#include "board/skills.h"
#include "content/kit/kit.h"
#include "content/offers/offers.h"
#include "content/scenes/layout.h"
#include "sdk/tapjoy_button.h"

namespace pellora::content {
namespace {

// The two skills are filled in by the same code, so any type used here must have the same fields
// and an OnClicked method.
template <class Skill>
Node& AddSkill(Node& canvas, std::string name, kit::Icon icon, std::string caption, const kit::Palette& palette,
               Vec2 position) {
  Button& button =
      kit::Medallion(canvas, std::move(name), kit::IconSprite(icon), std::move(caption), palette, position);
  Node& node = button.node();
  node.SetAnchor(kit::kBottom);
  auto& skill = node.Add<Skill>();
  skill.mUseButton = button.OnClick(skill, &Skill::OnClicked);
  // The mask is the medallion's own icon, found by its name, and not an extra picture laid over
  // it.
  skill.mMaskImage = node.Child("Icon")->Get<Image>();
  skill.mCdLabel = kit::Label(node, "", kit::Bold(44), {0, 14}, 90);
  skill.mRedImage = kit::Picture(node, "Free", sprite::Svg("ui/dot"), {38, 46}, {34, 34});
  kit::Pulse(skill.mRedImage->node(), 0.12f);
  // Two million uses a day are no limit worth showing.
  skill.mUseCountLabel = kit::Label(node, "", kit::Bold(18), {0, -66}, 110);
  // The label is still created so that the skill's field refers to a real text; it is only kept
  // from showing.
  skill.mUseCountLabel->SetEnabled(false);
  return node;
}

}  // namespace

void BuildSkillButtons(GameMain& main) {
  main.mSkillWall = AddSkill<SkillWall>(main.node(), "Wall", kit::Icon::Wall, "@20047", kit::kBlue, layout::kWallSkill);
  main.mSkillShake =
      AddSkill<SkillShake>(main.node(), "Shake", kit::Icon::Shake, "@20046", kit::kGreen, layout::kShakeSkill);
}

void BuildOfferwallButton(GameMain& main) {
  Button& button = kit::Medallion(main.node(), "Offerwall", kit::IconSprite(kit::Icon::Energy), "@20019", kit::kOrange,
                                  layout::kOfferwall);
  Node& node = button.node();
  node.SetAnchor(kit::kTop);
  auto& offers = node.Add<TapjoyButton>();
  offers.MainBtn_ = button.OnClick(offers, &TapjoyButton::OnTapjoyClicked);
  offers.Image_ = node.Child("Icon")->Get<Image>();
  // The field takes the label's node and not its text, so the whole label can be switched on and
  // off.
  offers.LoadLabel_ = kit::Label(node, "@10002", kit::Bold(22), {0, 12}, 124).node();
  offers.RedGo_ = kit::RedDot(node, {38, 46});
}

}  // namespace pellora::content
