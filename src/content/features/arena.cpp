/*
 * Builds the arena's ranking pages for today and yesterday, its rules page and its list rows, and
 * also the arena button and the marquee that go straight onto a canvas. BuildRanking lays out what
 * the two ranking pages share and returns Slots, into which BuildToday and BuildYesterday put
 * their own headline and footer. The builders create many labels empty and hand them to the
 * components, along with the nodes to be switched. RegisterArena registers the pages and rows by
 * name; the two Add functions are called directly.
 */
#include "content/features/arena.h"

#include "content/kit/kit.h"
#include "content/scenes/layout.h"
#include "features/arena_dialogs.h"
#include "features/notice_controller.h"
#include "foundation/local_language.h"
#include "foundation/number_text.h"

namespace pellora::content {
namespace {

using kit::Icon;

// Also the row size given to the scroll list, so rows and list agree on the height.
const Vec2 kRowSize{664, 84};
/// The columns of a row, from its middle.
constexpr float kRankX = -282;
constexpr float kNameX = -76;
constexpr float kPointsX = 110;
constexpr float kPrizeX = 268;
/// Canvas units above and below the list of a page.
constexpr float kListTop = 330;
constexpr float kListBottom = 280;

/// What the player's own row is called until the player has a name. The hosts name players, so the text table has
/// no row for it.
std::string YouText() {
  // Languages other than German and Portuguese fall back to the English word.
  switch (LocalLanguage::Current()) {
    case Language::German: return "Du";
    case Language::Portuguese: return "Você";
    default: return "You";
  }
}

void BuildRow(Node& root, const kit::Palette& palette) {
  root.SetAnchor(kit::kTop);
  root.SetPivot(kit::kTop);
  root.SetSize(kRowSize);
  auto& row = root.Add<ArenaDialog_Item>();
  kit::Card(root, "Card", {0, 0}, kRowSize, palette);
  // The three medals lie on top of each other in one spot, so the row component has to choose
  // which is seen. Their order matches the podium in BuildRules: orange for first place, grey for
  // second, red for third.
  for (const kit::Palette& metal : {kit::kOrange, kit::kGrey, kit::kRed}) {
    row.medals.emplace_back(
        kit::Picture(root, "Medal", kit::Recolored("ui/round", metal), {kRankX, 0}, {72, 72}).node());
  }
  // Made after the medals, so that the number lies over them.
  row.Rank_ = kit::Label(root, "", kit::Bold(36), {kRankX, 2}, 84);

  kit::Picture(root, "Mount", kit::RoundedSprite(), {-196, 2}, {68, 68}, kit::kLilac);
  row.Headpic_ = kit::Picture(root, "Picture", sprite::Emoji("🙂"), {-196, 2}, {56, 56});
  row.Name_ = kit::Label(root, "", kit::Bold(30), {kNameX, 2}, 156);
  row.Name_->horizontal = Text::Align::Start;
  // The language is read once, when the row is built; a later change of language does not reach
  // this text.
  row.YouText_ = YouText();
  row.TrophyNum_ = kit::Label(root, "", kit::Golden(30), {kPointsX, 2}, 196);
  row.Dollar_ = kit::Label(root, "", kit::Bold(32, kit::kMint), {kPrizeX, 2}, 104);
}

/// The lines of a page, from its edges, that today's and yesterday's fill differently.
struct Slots {
  // Holds references to nodes that belong to the page's tree, so it is meant for use while the
  // page is being built, not for keeping.
  Node& page;
  Node& headline;
  Node& footer;
};

Slots BuildRanking(ArenaPage& dialog, std::string title) {
  Node& page = kit::Page(dialog.node(), std::move(title));
  Node& top = kit::Edge(page, "Top", kit::kTop);
  kit::RoundButton(top, "Rules", Icon::Help, kit::kBlue, {300, -56}, 88).OnClick(dialog, &ArenaPage::OnQuestClicked);
  dialog.CoinLabel_ = kit::Amount(top, Icon::Chip, {-140, -178}, 350);
  dialog.DollarLabel_ = kit::Amount(top, Icon::Cash, {200, -178}, 260);
  const auto column = [&top](std::string text, float x) {
    // The y is measured from the top edge: 18 - 330 = -312, which puts the headings 18 units above
    // the list.
    kit::Label(top, std::move(text), kit::Bold(22, kit::kLilac), {x, 18 - kListTop}, 110);
  };
  column("@10024", kRankX);
  // Names start at the left of their label, which spans -154 to 2, while this heading is centred.
  // Moving it 36 to the left brings it over the start of the names.
  column("@10025", kNameX - 36);
  column("@10026", kPointsX);
  column("@10027", kPrizeX);

  Node& well = kit::Well(page, "Ranking", {0, 0}, {0, 0});
  well.Stretch();
  // The list ends 16 units from the sides, 280 above the bottom edge and 330 below the top one, so
  // its height follows the screen. The offsets have to be set after Stretch, since they count from
  // the stretched edges.
  well.SetOffsets({16, kListBottom}, {-16, -kListTop});
  dialog.SvContent_ = kit::ScrollList(well, {0, 0}, kRowSize, 0);
  dialog.SvContent_->Parent()->Stretch({0, 4});

  Node& bottom = kit::Edge(page, "Bottom", kit::kBottom);
  dialog.OwnGo_ = kit::Card(bottom, "Own", {0, 218}, {688, 104}, kit::kGreen);
  return {page, kit::Box(top, "Headline", {0, -260}), kit::Box(bottom, "Footer", {0, 94})};
}

void BuildToday(Node& root) {
  auto& dialog = root.Add<ArenaDialog>();
  const Slots slots = BuildRanking(dialog, "@10023");
  kit::BackButton(slots.page).OnClick(dialog, &ArenaDialog::OnReturnClicked);
  // Ends at -130 + 120 = -10, and the timer starts at 130 - 120 = 10, so the two stay 20 units
  // apart however long either text is.
  kit::Label(slots.headline, "@10028", kit::Prose(32), {-130, 0}, 240).horizontal = Text::Align::End;
  dialog.TimerLabel_ = kit::Label(slots.headline, "", kit::Golden(40), {130, 0}, 240);
  dialog.TimerLabel_->horizontal = Text::Align::Start;

  auto& watch = kit::Button(slots.footer, "Watch", Icon::Video, "", kit::kGreen, {0, 0}, {460, 108});
  dialog.FreeBtn_ = watch.OnClick(dialog, &ArenaDialog::OnFreeClicked).node();
  // The button is made without a caption, and the dialog keeps the empty label to fill in.
  dialog.RewardNumLabel_ = kit::Caption(watch);
}

void BuildYesterday(Node& root) {
  using Dialog = ArenaYesterdayDialog;
  auto& dialog = root.Add<Dialog>();
  const Slots slots = BuildRanking(dialog, "@10021");
  dialog.TimeLabel_ = kit::Label(slots.headline, "", kit::Bold(34), {0, 0}, 660);
  // Ok and Claim share this size and the same position, so they cover each other if both are
  // active. The dialog keeps both nodes to switch between them.
  const Vec2 size{380, 108};
  dialog.OkBtn_ =
      kit::Button(slots.footer, "Ok", "@10046", kit::kBlue, {0, 0}, size).OnClick(dialog, &Dialog::OnOkClicked).node();
  auto& claim = kit::Button(slots.footer, "Claim", Icon::Cash, "@10050", kit::kGreen, {0, 0}, size);
  dialog.ClaimBtn_ = claim.OnClick(dialog, &Dialog::OnClainClicked).node();
}

void BuildRules(Node& root) {
  auto& dialog = root.Add<ArenaInfoDialog>();
  Node& page = kit::Page(root, "@10018");
  kit::Hero(page, sprite::Emoji("🏆"), {0, 380}, 190);

  struct Place {
    int rank;
    float x;
    float height;
    kit::Palette palette;
  };
  // Listed from left to right as on a podium: second, first, third.
  for (const Place& place : {Place{2, -196, 140, kit::kGrey}, {1, 0, 180, kit::kOrange}, {3, 196, 116, kit::kRed}}) {
    // Adding half the height to 90 puts the feet of the three steps on one line. Second place, 140
    // high, is centred at 160 and reaches from 90 to 230.
    Node& step = kit::Card(page, "Place", {place.x, 90 + place.height / 2}, {190, place.height}, place.palette);
    kit::Label(step, LabelText(place.rank), kit::Bold(44), {0, place.height / 2 - 34}, 100);
    // The prize is asked from ArenaData, so this page has no figures of its own to keep in step.
    // It is placed 36 above the foot of the step, whatever the step's height.
    kit::Label(step, "$" + LabelText(ArenaData::GetReward(place.rank)), kit::Bold(42, kit::kMint),
               {0, 36 - place.height / 2}, 150);
  }

  Node& board = kit::Frame(page, "Rules", {0, -210}, {672, 580});
  Text& rules = kit::Paragraph(board, "@10029", {0, 0}, {570, 490}, kit::Prose(30));
  rules.horizontal = Text::Align::Start;
  rules.lineSpacing = 1.4f;
  kit::BackButton(page).OnClick(dialog, &DialogBase::OnClickClose);
}

}  // namespace

// The two item templates differ in palette alone. They are rows for the list, yet they are
// registered through the same call as the dialogs.
void RegisterArena() {
  kit::RegisterDialog("ArenaDialog", BuildToday);
  kit::RegisterDialog("ArenaYesterdayDialog", BuildYesterday);
  kit::RegisterDialog("ArenaInfo", BuildRules);
  kit::RegisterDialog("Sub/ArenaItem0", [](Node& root) { BuildRow(root, kit::kPink); });
  kit::RegisterDialog("Sub/ArenaItem1", [](Node& root) { BuildRow(root, kit::kViolet); });
}

void AddArenaButton(Node& canvas) {
  Button& button = kit::Medallion(canvas, "Arena", sprite::Emoji("🏆"), "", kit::kViolet, layout::kArena);
  Node& node = button.node();
  node.SetAnchor(kit::kTop);
  auto& arena = node.Add<ArenaButton>();
  button.OnClick(arena, &ArenaButton::OnClicked);
  arena.TimeLabel_ = kit::Caption(button);
  Node& badge = kit::Picture(node, "Rank", kit::Recolored("ui/round", kit::kRed), {38, 40}, {50, 50}).node();
  arena.RankLabel_ = kit::Label(badge, "", kit::Bold(24), {0, 1}, 40);
  // The badge leaves the label just 40 units, so a rank with many digits needs to shrink to fit.
  arena.RankLabel_->minScale = 0.3f;
}

void AddMarquee(Node& canvas) {
  Node& strip =
      kit::Picture(canvas, "Marquee", nullptr, {0, layout::kMarqueeRow}, {720, 26}, Color::Hex(0x14042e, 0.85f)).node();
  strip.SetAnchor(kit::kTop);
  // Clips the text to the strip: the line is 1200 units wide, the strip 720.
  strip.Add<Mask>();
  Text& line = kit::Label(strip, "", kit::Prose(21), {0, 0}, 1200);
  // With the pivot at its left edge, the line's x is where the text begins, whatever its width, so
  // the controller can place it without knowing the width.
  line.node().SetPivot({0, 0.5f});
  line.horizontal = Text::Align::Start;
  line.markup = true;
  strip.Add<NoticeController>().m_TxtMsg = line;
}

}  // namespace pellora::content
