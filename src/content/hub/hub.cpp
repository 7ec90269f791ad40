/*
 * Builds the hub: a full page with the two balances, three pages side by side in a sideways scroll
 * view, dots and arrows to move between them, and two tips. BuildHub adds the TaskDialog and
 * passes it to the other builders, which store their widgets in its fields. BuildPages has to run
 * before BuildPagination, whose arrows use the scroll view stored in hub.view2.
 */
#include "content/hub/hub.h"

#include <algorithm>

#include "content/kit/kit.h"
#include "features/task_dialog.h"
#include "platform/config.h"

namespace pellora::content {
namespace {

using kit::Icon;

// The page list in BuildPages and the spacing of the dots are written out for three pages, so they
// have to change with this number.
constexpr int kPages = 3;
const Vec2 kPageSize{720, 915};

void BuildPages(TaskDialog& hub, Node& body, Vec2 position) {
  Node& view = kit::Box(body, "Pages", position, kPageSize);
  // Clips the content, which is three pages wide, to the one page in view.
  view.Add<Mask>();
  // Positions within the content count from the top of its first page's middle line.
  const float firstPage = 0.5f / kPages;
  Node& content = kit::Box(view, "Content", {0, 0}, {kPageSize.x * kPages, kPageSize.y});
  // The pivot is the middle of the first page, 1/6 of the way across 2160 units, so at position 0
  // that page fills the view.
  content.SetPivot({firstPage, 0.5f});
  hub.scvContent = content;

  auto& scroll = view.Add<ScrollView>();
  scroll.content = content;
  scroll.horizontal = true;
  scroll.vertical = false;
  hub.view2 = view.Add<ScrollView2>();
  hub.view2->ItemWidth = kPageSize.x;
  hub.view2->ItemCount = kPages;
  hub.view2->Content = content;

  const auto page = [&](std::string name, float place) -> Node& {
    // With the anchor at the first page's middle, the pages lie at x = 0, 720 and 1440, each hung
    // half its height below the content's top.
    Node& panel = kit::Box(content, std::move(name), {kPageSize.x * place, -kPageSize.y / 2}, kPageSize);
    panel.SetAnchor({firstPage, 1});
    return panel;
  };
  hub.panelRedeem = page("RedeemPage", 0);
  hub.panelCoin = page("CoinPage", 1);
  hub.panelScene = page("ScenePage", 2);
  BuildRedeemPage(hub, *hub.panelRedeem);
  BuildCoinShop(hub, *hub.panelCoin);
  BuildSceneShop(hub, *hub.panelScene);
}

void BuildPagination(TaskDialog& hub, Node& body, Vec2 position) {
  Node& row = kit::Box(body, "Pagination", position);
  hub.pagination1 = row.Add<Pagination>();
  for (int i = 0; i < kPages; ++i) {
    // Gives x = -56, 0 and 56, which is centred for three dots.
    Node& dot = kit::Box(row, "Dot", {56 * (i - 1), 0});
    kit::Picture(dot, "Off", kit::Recolored("ui/round", kit::kGrey), {0, 0}, {26, 26}, kit::kLilac);
    auto& toggle = dot.Add<Toggle>();
    toggle.mark = kit::Picture(dot, "On", kit::Recolored("ui/round", kit::kOrange), {0, 0}, {40, 40}).node();
    // The dots only show the current page; moving is left to the arrows and to scrolling.
    toggle.interactable = false;
    toggle.SetOn(i == 0);
    toggle.group = row;
    hub.pagination1->toggles.emplace_back(toggle);
  }

  ScrollView2& view = *hub.view2;
  for (const int step : {-1, 1}) {
    auto& arrow = kit::RoundButton(row, step < 0 ? "Previous" : "Next", Icon::Back, kit::kViolet, {150 * step, 0}, 68);
    // The index is read at the time of the press. The clamp makes the ends hold: Next on page 2
    // selects 2 again, and Previous on page 0 selects 0.
    arrow.OnClick(view, [&view, step] { view.SelectItem(std::clamp(view.SelectedItemIndex + step, 0, kPages - 1)); });
    // Next is the Back icon mirrored. This relies on the icon's node being called "Icon".
    if (step > 0) arrow.node().Child("Icon")->SetLocalScale({-1, 1, 1});
  }
}

/// A note below the title bar, which a press anywhere puts away.
Node& BuildTip(TaskDialog& hub, Node& page, std::string name, std::string text) {
  Node& tip = kit::Layer(page, std::move(name));
  tip.Add<Image>(nullptr, Color::Hex(0x10032a, 0.6f));
  tip.Add<Button>().OnClick(hub, &TaskDialog::HideTip).reacts = false;
  Node& note = kit::Card(tip, "Note", {0, -220}, {660, 200}, kit::kBlue);
  note.SetAnchor(kit::kTop);
  kit::Emoji(note, "💡", {-258, 4}, 90);
  kit::Paragraph(note, std::move(text), {50, 4}, {500, 156}, kit::Prose(30));
  tip.SetActive(false);
  return tip;
}

void BuildHub(Node& root) {
  auto& hub = root.Add<TaskDialog>();
  Node& page = kit::Page(root, "@10055");
  kit::BackButton(page).OnClick(hub, &DialogBase::OnClickClose);
  auto& tipButton = kit::RoundButton(page, "Tip", Icon::Help, kit::kBlue, {-60, -56}, 88);
  tipButton.OnClick(hub, &TaskDialog::ShowTip).node().SetAnchor(kit::kTopRight);

  // Lowered by half the header, so that the body is centred in the room below it.
  Node& body = kit::Box(page, "Body", {0, -kit::kPageHeader / 2});
  hub.chipsLabel = kit::Amount(body, Icon::Chip, {-134, 518}, 372);
  hub.dollarsLabel = kit::Amount(body, Icon::Cash, {212, 518}, 256);
  BuildPages(hub, body, {0, 6});
  BuildPagination(hub, body, {0, -492});
  if (platform::Config::Current().hostIsLocal) kit::Label(body, "@10043", kit::Prose(24, kit::kLilac), {0, -552}, 680);

  // Built last, so that the tips lie over everything else on the page. BuildTip leaves them
  // hidden.
  hub.mTip = BuildTip(hub, page, "RedeemTip", "@20017");
  hub.ShopTip_ = BuildTip(hub, page, "ShopTip", "@20018");
}

}  // namespace

void RegisterHub() { kit::RegisterDialog("taskDialog", BuildHub); }

}  // namespace pellora::content
