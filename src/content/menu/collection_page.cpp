/*
 * Builds the collection page in code: a shelf of fruits and a scroll list, both in the same area.
 * Cards and dialogs are not built here at once but registered by name as builder functions, so
 * RegisterCollectionLevels() has to run before those names are looked up. Each builder creates its
 * widgets and stores them in the fields of the component that drives them. The shelf refreshes
 * itself on every update and hides once level data exists.
 */
#include <array>

#include "content/kit/kit.h"
#include "content/looks/piece_sprites.h"
#include "content/menu/menu.h"
#include "engine/core/resources.h"
#include "features/collect_cards.h"
#include "features/collection_data.h"
#include "foundation/compatible.h"
#include "foundation/number_text.h"
#include "ui/collect_dialogs.h"

namespace pellora::content {
namespace {

using kit::Icon;

/// The four items of each collection level, after its name: vegetables, weapons, vehicles and so on.
constexpr std::array<std::array<const char*, CollectData::kSlots>, 12> kItems{{
    {"🥕", "🍆", "🌽", "🥦"},
    {"🗡️", "🏹", "🛡️", "⚔️"},
    {"🐎", "🚂", "🛶", "🛞"},
    {"⛏️", "🔨", "🧨", "💎"},
    {"🍲", "🫖", "🏺", "🍯"},
    {"🚙", "🚚", "🏍️", "🛩️"},
    {"🛸", "🛰️", "🚁", "🤖"},
    {"🧪", "🧫", "🪨", "☄️"},
    {"🍾", "🧴", "🥤", "🧃"},
    {"🍔", "🌭", "🍕", "🍩"},
    {"🧰", "📦", "💰", "🗝️"},
    {"⚗️", "🔮", "🍷", "🍶"},
}};

/// Shows which fruits the player holds. It stands in for the cards while there are no levels.
class FruitShelf final : public Component {
 public:
  // Each picture's node carries its fruit's name, which Update() uses as the key for the lookup.
  std::vector<Ref<Image>> fruits;
  Ref<Image> bar;
  Ref<Text> count;

 private:
  void Update() override {
    // A scale of 0 hides the shelf without switching its node off, so later updates can show it
    // again if the level data becomes empty.
    node().SetLocalScale(CollectData::Singleton().LevelData.empty() ? 1 : 0);
    const CollectionData& collection = CollectionData::Singleton();
    for (const auto& fruit : fruits) {
      const bool held = collection.HasMatchObject(fruit->node().Name());
      fruit->mode = held ? CanvasQuad::Mode::Normal : CanvasQuad::Mode::Silhouette;
      fruit->color = held ? kWhite : Color::Hex(0x4a2a94);
    }
    // The cast forces a float division, so a partly filled collection gives a fraction rather than
    // a whole number.
    bar->fillAmount = static_cast<float>(collection.ItemTypes()) / CollectionData::TOTAL_ITEM_NUM;
    count->text = Format("{0}/{1}", collection.ItemTypes(), CollectionData::TOTAL_ITEM_NUM);
  }
};

void BuildFruitShelf(Node& area) {
  Node& board = kit::Frame(area, "Fruits", {0, 0}, {680, 820});
  // Update() uses bar and count without a null check, so both must be set before the first update.
  auto& shelf = board.Add<FruitShelf>();
  kit::Label(board, "@20036", kit::Prose(30), {0, 346}, 590);
  shelf.bar = kit::Bar(board, {0, 284}, {560, 48}, kit::kPink);
  shelf.count = kit::Label(board, "", kit::Bold(30), {0, 284}, 200);
  Node& well = kit::Well(board, "Shelf", {0, -64}, {600, 600});
  for (int i = 0; const std::string& name : Compatible::FruitNames()) {
    // Six columns, 96 apart, fill from the top left. Index 0 lands at (-240, 240); index 7 is
    // column 1, row 1, at (-144, 144). The division is on integers, so the row changes after every
    // sixth fruit.
    const Vec2 position{96 * (i % 6) - 240, 240 - 96 * (i / 6)};
    shelf.fruits.emplace_back(kit::Picture(well, name, looks::FruitSprite(name), position, {82, 78}));
    ++i;
  }
}

DetailNodeOpen::Slot BuildSlot(Node& face, float x) {
  Node& well = kit::Well(face, "Slot", {x, -4}, {142, 168});
  // The not-found label and the number share one spot, so showing both would draw one over the
  // other.
  return {
      .mItemImage = kit::Emoji(well, "❓", {0, 22}, 92),
      .mItemNoFound = kit::Label(well, "@20040", kit::Prose(22, kit::kLilac), {0, -56}, 128).node(),
      .mItemNum = kit::Label(well, "", kit::Bold(32), {0, -56}, 120),
      .mItemEnough = kit::Picture(well, "Enough", kit::IconSprite(Icon::Check), {48, 60}, {44, 44}, kit::kMint).node()};
}

DetailNodeOpen& BuildOpenFace(Node& card) {
  Node& face = kit::Layer(card, "Open");
  auto& open = face.Add<DetailNodeOpen>();
  open.mTop = kit::Box(face, "Top", {0, 112});
  for (int level = 1; level <= CollectData::MAX_LEVEL; ++level) {
    // Level 5 sits in the middle: level 1 is at -216 and level 9 at 216, so the row is centred for
    // nine levels. Another maximum needs another offset.
    Node& star = kit::Box(*open.mTop, "L" + NumberText(level), {54 * (level - 5), 0});
    const Sprite picture = kit::IconSprite(Icon::Star);
    kit::Picture(star, "noStar", picture, {0, 0}, {46, 46}, kit::kInk).mode = CanvasQuad::Mode::Silhouette;
    // The bright star is added after the dark one and is slightly larger, so it covers it; hiding
    // it reveals the empty star.
    kit::Picture(star, "STAR", picture, {0, 0}, {48, 48});
  }
  // std::exchange hands over the current x and then moves it on by 152, so the first four slots
  // land at -228, -76, 76 and 228, evenly about the middle.
  for (float x = -228; auto& slot : open.mSlots) slot = BuildSlot(face, std::exchange(x, x + 152));
  // Both buttons get the same position, so they are alternatives and one should be visible at a
  // time. The handler is auto because it is a pointer to a member of DetailNodeOpen.
  const auto button = [&](const char* name, const char* caption, const kit::Palette& palette, auto handler) {
    return &kit::Button(face, name, caption, palette, {0, -148}, {300, 88}).OnClick(open, handler).node();
  };
  open.mBonusBtn = button("Bonus", "@10060", kit::kBlue, &DetailNodeOpen::OnBonusClicked);
  open.mUpgradeBtn = button("Upgrade", "@20003", kit::kGreen, &DetailNodeOpen::OnUpgradeClicked);
  return open;
}

// The open and closed faces are two layers on one card, and DetailNode receives both, so it can
// switch between them without rebuilding the card.
void BuildCard(Node& root) {
  root.SetAnchor(kit::kTop);
  // The list puts its cards a little right of its middle.
  Node& card = kit::Card(root, "Card", {-15, -24}, {660, 430});
  auto& detail = root.Add<DetailNode>();
  detail.mItemName = kit::Label(card, "", kit::Golden(44), {0, 170}, 560);
  detail.detailNodeOpen = BuildOpenFace(card);

  Node& face = kit::Layer(card, "Closed");
  auto& closed = face.Add<DetailNodeClose>();
  closed.mainImage = kit::Emoji(face, "❓", {0, 10}, 190);
  closed.mainImage->color = Color::Hex(0x8878a8);
  kit::Picture(face, Icon::Lock, {70, -40}, 96);
  closed.unlockDesc = kit::Label(face, "", kit::Prose(32), {0, -146}, 600);
  detail.detailNodeClose = closed;
}

void BuildBonusDialog(Node& root) {
  auto& dialog = root.Add<BonusDialog>();
  Node& panel = kit::Panel(root, "", {580, 580});
  // The panel is made with an empty title because the text is filled in through mTitle. This
  // relies on kit::Panel() naming a child "Ribbon" and placing a Text in it even then.
  dialog.mTitle = panel.Child("Ribbon")->GetInChildren<Text>().at(0);
  dialog.mIcon = kit::Hero(panel, sprite::Emoji("❓"), {0, 104}, 170);
  dialog.mDesc = kit::Paragraph(panel, "", {0, -60}, {480, 110}, kit::Prose(36));
  kit::Button(panel, "Ok", "@10046", kit::kGreen, {0, -188}).OnClick(dialog, &BonusDialog::OnCloseClicked);
}

void BuildUpgradeDialog(Node& root) {
  auto& dialog = root.Add<UpgradeDialog>();
  Node& panel = kit::Panel(root, "@20026", {580, 600}, kit::kOrange);
  kit::Hero(panel, kit::IconSprite(Icon::Star), {0, 108}, 190);
  dialog.mDesc = kit::Paragraph(panel, "", {0, -70}, {480, 110}, kit::Prose(36));
  kit::Button(panel, "Ok", "@10046", kit::kGreen, {0, -198}).OnClick(dialog, &DialogBase::OnClickClose);
}

}  // namespace

void BuildCollectionPage(Node& area) {
  BuildFruitShelf(area);
  Node& cards = kit::ScrollList(area, {0, 0}, {720, 0}, 0);
  // The list is created with a height of 0, and stretching applies to the parent because cards
  // itself is the content handed to Challeng.
  cards.Parent()->Stretch();
  area.Add<Challeng>().mContent = cards;
}

void RegisterCollectionLevels() {
  for (size_t level = 0; level < kItems.size(); ++level) {
    for (size_t slot = 0; slot < kItems[level].size(); ++slot) {
      // Indices start at 0 but names at 1, padded to two digits: level 0, slot 0 becomes "0101"
      // and level 11, slot 3 becomes "1204". The lambda copies the pointer to a string literal,
      // which stays valid however late the sprite is made.
      Resources<SpriteData>::Register(FormatInvariant("Sprites/Background/{0:D2}{1:D2}", level + 1, slot + 1),
                                      [emoji = kItems[level][slot]] { return sprite::Emoji(emoji); });
    }
  }
  Templates::Register("Prefabs/Scroll/DetailNode", BuildCard);
  kit::RegisterDialog("BonusDialog", BuildBonusDialog);
  kit::RegisterDialog("UpgradeDialog", BuildUpgradeDialog);
}

}  // namespace pellora::content
