/*
 * Builds the "Info" page, a scrolling list of three boards: the rules, the prizes of the reels and
 * the special pieces. The prizes are asked from RLXMachine, so the page follows the machine's own
 * table. Positions inside a board count from its middle, those of the boards from the top of the
 * list.
 */
#include <array>

#include "content/dialogs/dialogs.h"
#include "content/kit/kit.h"
#include "content/looks/piece_sprites.h"
#include "content/slots/slots.h"
#include "features/group_infos.h"
#include "foundation/number_text.h"
#include "slots/rlx_machine.h"
#include "tables/strings_template.h"
#include "ui/notices.h"

namespace pellora::content {
namespace {

constexpr float kWidth = 672;

/// A board of the list whose top lies `top` units down.
Node& Section(Node& list, std::string name, float top, float height) {
  Node& frame = kit::Frame(list, std::move(name), {0, -top - height / 2}, {kWidth, height});
  frame.SetAnchor(kit::kTop);
  return frame;
}

// Unlike in Section, `top` counts upwards from the board's middle: 218 with a height of 40 puts
// the middle of the text at 198.
Text& Rule(Node& board, std::string text, float top, float height) {
  Text& rule = kit::Paragraph(board, std::move(text), {0, top - height / 2}, {kWidth - 100, height}, kit::Prose(27));
  rule.horizontal = rule.vertical = Text::Align::Start;
  rule.lineSpacing = 1.36f;
  return rule;
}

void BuildRules(Node& board, InfoDialog& page) {
  board.Add<GroupInfos>().Info_Time_Rec_Label_ = Rule(board, "", 218, 40);
  // The strings are looked up here because two of them are joined, and the result is no longer a
  // single id.
  const auto restWith = [&board](std::string_view lastRule) {
    return &Rule(board, StringsTemplate::Text("@10039") + "\n" + StringsTemplate::Text(lastRule), 181, 404).node();
  };
  // The two versions share one place and differ in their last rule, so a player's group decides
  // which is to be seen.
  page.ForGroupA_.emplace_back(restWith("@10040"));
  page.ForGroupB_.emplace_back(restWith("@10041"));
}

// Towers and fruits have a fixed text, answered as an id; the other kinds have their count put
// into the looked-up string.
std::string PrizeText(RLXMachine::Prize prize) {
  using Kind = RLXMachine::Prize::Kind;
  if (prize.kind == Kind::Tower) return "@20054";
  if (prize.kind == Kind::Fruit) return "@20055";
  return Format(StringsTemplate::Text(prize.kind == Kind::Coins ? "@20056" : "@20057"), prize.count);
}

void BuildReelPrizes(Node& board) {
  kit::Ribbon(board, "@10058", {0, 346}, 500, kit::kRed);
  float y = 250;
  // The seven rows run from 250 down to -278 in steps of 88. The last ends at -319, and the board
  // at -360, so there is no room for an eighth.
  for (const int value : {1, 4, 7, 3, 8, 5, 2}) {
    Node& row = kit::Well(board, "Prize", {0, y}, {590, 82});
    for (const float x : {-244.0f, -160.0f, -76.0f}) {
      Node& tile = kit::Picture(row, "Tile", kit::RoundedSprite(), {x, 1}, {78, 68}, Color::Hex(0xfffaf0)).node();
      kit::Picture(tile, "Symbol", ReelSymbol(value), {0, 0}, {72, 62});
    }
    kit::Label(row, PrizeText(RLXMachine::PrizeOf(value)), kit::Golden(34), {128, 0}, 304);
    y -= 88;
  }
}

void BuildSpecialPieces(Node& board) {
  kit::Ribbon(board, "@10044", {0, 206}, 500, kit::kBlue);
  const auto row = [&board](float y, std::string text, std::initializer_list<std::string_view> pieces) {
    Node& well = kit::Well(board, "Piece", {0, y}, {590, 100});
    // Centres the icons on -196 at 40 apart: four start at -256 and end at -136, while a single
    // one stands at -196 itself.
    float x = -196 - 20.0f * static_cast<float>(pieces.size() - 1);
    for (const std::string_view id : pieces) {
      kit::Picture(well, "Icon", looks::PieceSprite(id), {std::exchange(x, x + 40), 0},
                   Vec2(pieces.size() > 1 ? 64 : 84));
    }
    kit::Paragraph(well, std::move(text), {96, 0}, {364, 86}, kit::Prose(28)).horizontal = Text::Align::Start;
  };
  row(98, "@20051", {"Spade", "Heart", "Club", "Diamond"});
  row(-12, "@20052", {"Gift"});
  row(-122, "@20053", {"Jackpot"});
}

void BuildInfoPage(Node& root) {
  auto& dialog = root.Add<InfoDialog>();
  Node& page = kit::Page(root, "@10035");
  Node& list = kit::ScrollList(page, {0, 0}, {720, 0}, 1880);
  list.Parent()->Stretch();
  list.Parent()->SetOffsets({0, 0}, {0, -kit::kPageHeader});

  // A board must start below the end of the one before: 26 + 520 is 546, and the next begins at
  // 600. The last ends at 1824 of the list's 1880.
  BuildRules(Section(list, "Rules", 26, 520), dialog);
  BuildReelPrizes(Section(list, "ReelPrizes", 600, 720));
  BuildSpecialPieces(Section(list, "SpecialPieces", 1384, 440));
  kit::BackButton(page).OnClick(dialog, &InfoDialog::OnClickReturn);
}

}  // namespace

void RegisterInfoPage() { kit::RegisterDialog("Info", BuildInfoPage); }

}  // namespace pellora::content
