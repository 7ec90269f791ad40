/*
 * Builds the coin and scene shops as square grids of cells. A Shelf adds the ShopPage to the hub's
 * panel; AddCell then appends one ShopItem with its controls and returns the window for the
 * picture, which either ShowLasVegas or AddTeaser fills. The Shelf is needed only while building,
 * and the hub keeps the ShopPage. The order of the calls sets each item's place, name and index.
 */
#include "content/hub/hub.h"
#include "content/kit/kit.h"
#include "content/looks/piece_sprites.h"
#include "features/task_dialog.h"
#include "foundation/number_text.h"

namespace pellora::content {
namespace {

using kit::Icon;

/// A cell's colours, and the picture of an item that is not on sale yet.
struct Teaser {
  kit::Palette palette;
  std::string_view emoji;
};
// Three teasers and the Las Vegas cell fill the grid of two columns and two rows.
constexpr Teaser kCoinTeasers[] = {{kit::kBlue, "💎"}, {kit::kViolet, "🔮"}, {kit::kPink, "🍩"}};
// Nine teasers fill the grid of three columns and three rows.
constexpr Teaser kSceneTeasers[] = {
    {kit::kBlue, "🏝"}, {kit::kViolet, "🏰"}, {kit::kPink, "🎡"}, {kit::kViolet, "🌋"}, {kit::kPink, "🗼"},
    {kit::kBlue, "🚀"},    {kit::kPink, "🎠"},   {kit::kBlue, "🗻"}, {kit::kViolet, "🗽"},
};

/// Lays out square grids of cells below a page's title.
class Shelf {
 public:
  Shelf(Node& page, std::string title, int columns) : mPage(page.Add<ShopPage>()), mColumns(columns) {
    kit::Ribbon(page, std::move(title), {0, 400}, 480);
  }

  ShopPage& Page() const { return mPage; }

  /// Adds the next cell, and returns the room for its picture.
  Node& AddCell(const kit::Palette& palette) {
    // The number of items so far is the next cell's index, so each call must append exactly one
    // item, as it does below.
    const int index = static_cast<int>(mPage.shopItems.size());
    // Two columns give a pitch of 350 by 400 units, three about 233 by 267.
    const Vec2 pitch = Vec2(700, 800) / static_cast<float>(mColumns);
    // The integer division picks the row. Index 3 in two columns gives place (1.5, 1.5), so the
    // cell's middle is at x = 175, y = -258.
    const Vec2 place = Vec2(index % mColumns, index / mColumns) + 0.5f;
    const Vec2 size = pitch - 12.0f;
    Node& card = kit::Card(mPage.node(), "Item" + NumberText(index + 1),
                           {-350 + place.x * pitch.x, 342 - place.y * pitch.y}, size, palette);
    // Raised and shortened to leave room for the button row. In two columns the window ends at y =
    // -96 and the buttons start at -101.
    Node& window = kit::Well(card, "Window", {0, 42}, size - Vec2(28, 112));
    kit::Glow(window, {0, 10}, size.x * 0.85f, Color::Hex(palette.light, 0.7f));

    auto& item = card.Add<ShopItem>();
    AddControls(item, size, {0, 54 - size.y / 2});
    mPage.shopItems.emplace_back(item);
    return window;
  }

  // A teaser is a full cell with a ShopItem and controls of its own, so it counts in shopItems
  // like an item on sale.
  void AddTeaser(const Teaser& teaser) {
    Node& window = AddCell(teaser.palette);
    const Vec2 size = window.Size();
    kit::Emoji(window, teaser.emoji, {0, size.y * 0.15f}, size.y * 0.56f);
    kit::Picture(window, Icon::Lock, size / 2.0f - size.y * 0.14f, size.y * 0.22f + 8);
    // Two lines' room, for the languages whose words for it are long.
    const TextStyle style = kit::Bold(14 + size.y * 0.06f, kit::kLilac);
    kit::Paragraph(window, "@20069", {0, -size.y * 0.29f}, {size.x - 20, style.size * 2.4f}, style);
  }

 private:
  static void AddControls(ShopItem& item, Vec2 size, Vec2 row) {
    Node& card = item.node();
    // Two columns get the full 260 units, three about 193, so the buttons stay inside the narrower
    // card.
    const Vec2 buttonSize(std::min(size.x - 28, 260.0f), 78);
    // Both buy buttons call the same method, which is not told which of them was pressed.
    const auto buy = [&](std::string name, Icon icon) -> Button& {
      return kit::Button(card, std::move(name), icon, "", kit::kGreen, row, buttonSize).OnClick(item, &ShopItem::OnBuy);
    };

    // The toggle covers the whole card and is added before the buttons, so that they lie above it.
    item.toggle = kit::Box(card, "Select", {0, 0}, size).Add<Toggle>();
    Node& tick =
        kit::Picture(card, "Tick", kit::Recolored("ui/round", kit::kGreen), size / 2.0f - 44.0f, {72, 72}).node();
    kit::Picture(tick, Icon::Check, {0, 2}, 42);
    item.toggle->mark = tick;

    // The owned mark and both buy buttons share one row, so only one of the three should be
    // visible at a time.
    item.selctedGo = kit::Well(card, "Owned", row, buttonSize - Vec2(0, 8));
    kit::Label(*item.selctedGo, "", kit::Bold(34, kit::kMint), {0, 0}, buttonSize.x - 30);

    const Button& forChips = buy("Buy", Icon::Chip);
    item.buyGo = forChips.node();
    // The buttons are made with empty captions, and these labels take the prices.
    item.priceLabel = kit::Caption(forChips);
    const Button& forDollars = buy("BuyWithCash", Icon::Cash);
    item.buyMoneyGo = forDollars.node();
    item.priceMoneyLabel = kit::Caption(forDollars);
  }

  ShopPage& mPage;
  int mColumns;
};

void ShowLasVegas(Node& window) {
  const auto chip = [&window](std::string_view id, Vec2 position, float size) -> Node& {
    return kit::Picture(window, "Chip", looks::PieceSprite(id, looks::CoinSkin::LasVegas), position, Vec2(size)).node();
  };
  kit::Rays(window, {0, 24}, 280, kit::kGold.WithAlpha(0.6f));
  // The chips overlap, so they are added from back to front, ending with the large one in the
  // middle.
  chip("chip05", {-44, 72}, 104);
  chip("chip04", {44, 72}, 104);
  chip("chip02", {-86, 4}, 116);
  chip("chip03", {86, 4}, 116);
  kit::Pulse(chip("chip01", {0, 4}, 144), 0.03f, 1.6f);
  kit::Sparkles(window, {0, 24}, {260, 190});
  kit::Label(window, "Las Vegas", kit::Golden(42), {0, -100}, 280);
}

}  // namespace

void BuildCoinShop(TaskDialog& hub, Node& page) {
  Shelf shelf(page, "@20015", 2);
  // Comes first, so Las Vegas is "Item1" and the teasers follow as "Item2" to "Item4".
  ShowLasVegas(shelf.AddCell(kit::kOrange));
  for (const Teaser& teaser : kCoinTeasers) shelf.AddTeaser(teaser);
  hub.coinPage = shelf.Page();
}

void BuildSceneShop(TaskDialog& hub, Node& page) {
  Shelf shelf(page, "@10003", 3);
  for (const Teaser& teaser : kSceneTeasers) shelf.AddTeaser(teaser);
  hub.scenePage = shelf.Page();
}

}  // namespace pellora::content
