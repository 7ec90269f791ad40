/*
 * Builds the page that shows the fruit as nine rows of four cells. The dialog receives only the
 * grid's node, so the cells are told apart by node names: the row's number, then group and place
 * as in "2_3", with the count in "num_Text".
 */
#include "content/hub/hub.h"
#include "content/kit/kit.h"
#include "content/looks/piece_sprites.h"
#include "features/challeng_dialog.h"
#include "foundation/number_text.h"

namespace pellora::content {
namespace {

constexpr int kGroups = 9, kPlaces = 4;

void AddCell(Node& row, const std::string& fruit, float x) {
  kit::Picture(row, "Tile", kit::RoundedSprite(), {x, 2}, {148, 90}, Color::Hex(0xffe9d6));
  Node& cell = kit::Picture(row, fruit, looks::FruitSprite(fruit), {x, 2}, {83, 78}).node();
  Text& count = kit::Label(cell, "", kit::Bold(30), {34, -25}, 72);
  count.horizontal = Text::Align::End;
  count.node().SetName("num_Text");
}

void BuildFruitGrid(Node& root) {
  auto& dialog = root.Add<ChallengDialog>();
  Node& page = kit::Page(root, "@20104");
  kit::BackButton(page).OnClick(dialog, &ChallengDialog::OnCloseClicked);

  Node& grid = kit::Box(page, "Grid", {0, -kit::kPageHeader / 2});
  dialog.contentItem = grid;
  kit::Label(grid, "@20036", kit::Prose(30), {0, 532}, 660);
  for (int group = 1; group <= kGroups; ++group) {
    // Rows step down by 118 units, from y = 438 for group 1 to -506 for group 9.
    Node& row = kit::Card(grid, NumberText(group), {0, 556 - 118 * group}, {656, 116}, kit::kPink);
    for (int place = 1; place <= kPlaces; ++place) {
      // Subtracting 2.5 centres the four places, at x = -237, -79, 79 and 237.
      AddCell(row, FormatInvariant("{0}_{1}", group, place), 158 * (static_cast<float>(place) - 2.5f));
    }
  }
}

}  // namespace

void RegisterFruitGrid() { kit::RegisterDialog("ChallengDialog", BuildFruitGrid); }

}  // namespace pellora::content
