/*
 * Builds the rewards that fly across the screen and the atlas of pictures that show their values.
 * Shared helpers add the halo, the sparkling trail and the moving icon; Pictured and Plain combine
 * these with an effect class and a Currency to make a builder, while the counting coin, the word
 * and the count-up have builders of their own. RegisterFlights registers the atlas and the
 * builders. Several children are given fixed names and no handle to them is stored, so those names
 * are the way to find them.
 */
#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "engine/core/resources.h"
#include "engine/ui/particles.h"
#include "foundation/number_text.h"
#include "ui/dollar_effect.h"
#include "ui/minor_effects.h"

namespace pellora::content {
namespace {

using kit::Icon;

/// How one kind of reward looks in flight.
struct Currency {
  Icon icon;
  Color light;
  /// Coins flip over; anything else flutters.
  bool flips;
};

constexpr Currency kChips{Icon::Chip, kit::kGold, true};
constexpr Currency kCash{Icon::Cash, kit::kMint, false};
constexpr Currency kEnergy{Icon::Energy, Color::Hex(0x7fe3ff), false};

constexpr std::array kCoinValues{10, 20, 25, 50, 100, 200, 500};
/// In canvas units. Dozens fly at once after a long push, so they stay small.
constexpr float kIconSize = 64;
constexpr float kBigCoinSize = 104;

/// An icon with its value across its foot.
Sprite ValuePicture(const std::string& name, const char* art, float size, std::string value, TextStyle style) {
  // Wider and taller than the icon, to make room for the value. A size of 70 gives an area of 126
  // by 91, with the icon centred at (63, 35) and the text at a height of about 65, across the
  // icon's foot.
  const Vec2 area{size * 1.8f, size * 1.3f};
  // The copies taken here include the value and the style, but for art just the pointer is copied,
  // so art must outlive the painter. The callers pass string literals.
  return sprite::Painted("flight/" + name, area, [=](Painter& painter) {
    painter.Svg(art, Rect::Around({area.x / 2, size / 2}, Vec2(size)));
    painter.Text(value, {area.x / 2, size * 0.93f}, style);
  });
}

std::shared_ptr<const SpriteAtlas> MakeAtlas() {
  auto atlas = std::make_shared<SpriteAtlas>();
  for (const int value : kCoinValues) {
    // The suffix C, against D for cash below, keeps the two kinds apart in one map; without it,
    // equal values in both lists would overwrite each other. The key is written by NumberText and
    // the caption by LabelText, so captions can change their format without breaking lookups.
    const std::string name = NumberText(value) + "C";
    // Chips from 10 to 50 are drawn at 70 and those from 100 up at 82; the type is half of that,
    // 35 or 41.
    const float size = value < 100 ? 70 : 82;
    atlas->sprites[name] = ValuePicture(name, "icons/chip", size, "+" + LabelText(value), kit::Bold(size * 0.5f));
  }
  for (const float value : DollarEffect::kNotes) {
    const std::string name = NumberText(value) + "D";
    const float size = value < 0.5f ? 84 : 104;
    // Amounts below 1 get a pattern with two decimals, so that cents are shown in full.
    atlas->sprites[name] = ValuePicture(name, "icons/cash", size, "+$" + LabelText(value, value < 1 ? "0.00" : ""),
                                        kit::Bold(size * 0.38f, Color::Hex(0xeaffd8), Color::Hex(kit::kGreen.edge)));
  }
  atlas->sprites["energy"] = kit::IconSprite(Icon::Energy);
  return atlas;
}

/// Twinkles that burst out when they appear and then mark the path.
void AddTrail(Node& parent, Color light, int burst, float perSecond) {
  kit::Box(parent, "Trail", {0, 0}, Vec2(kIconSize * 0.6f))
      .Add<Particles>(Particles::Settings{.sprites = {kit::SparkleSprite()},
                                          .colors = {kWhite, light},
                                          .burst = burst,
                                          .rate = perSecond,
                                          .life = {0.3f, 0.55f},
                                          .size = {14, 32},
                                          .speed = {30, 150},
                                          .trail = true});
}

/// A deep amber halo, without which gold would be lost over the gold of the table.
void AddShade(Node& root, float size) {
  kit::Picture(root, "Shade", kit::GlowSprite(), {0, -4}, Vec2(size * 1.9f), Color::Hex(0xc2380a, 0.6f));
}

/// The child "animation": the bare icon, moving and sparkling.
void AddAnimation(Node& root, const Currency& currency, float size = kIconSize) {
  Node& animation = kit::Box(root, "animation");
  AddTrail(animation, currency.light, 4, 10);
  // Icons that do not flip are drawn a quarter larger: at the usual size a chip is 64 units wide
  // and cash or energy 80.
  Node& icon = kit::Picture(animation, currency.icon, {0, 0}, currency.flips ? size : size * 1.25f).node();
  currency.flips ? kit::Flip(icon, 0.5f) : kit::Sway(icon, 16, 0.5f);
}

// Adds the halo first, so that it lies behind whatever the caller adds next, and puts the
// CanvasGroup on the root before the effect. Returns the effect for callers that have fields to
// fill in.
template <class Effect>
Effect& AddFlight(Node& root, float size = kIconSize) {
  AddShade(root, size);
  root.Add<CanvasGroup>();
  return root.Add<Effect>();
}

template <class Effect>
Builder Pictured(const Currency& currency, const char* pictureName) {
  // The builder outlives this call, so it captures by value: the Currency is copied, while
  // pictureName stays a pointer and has to be a string literal or live as long.
  return [=](Node& root) {
    AddFlight<Effect>(root);
    AddTrail(root, currency.light, 0, 9);
    // A still picture beside the moving one in "animation". Its name is chosen by the caller,
    // whereas Plain leaves out both this picture and the extra trail.
    kit::Picture(root, pictureName, kit::IconSprite(currency.icon), {0, 0}, Vec2(kIconSize));
    AddAnimation(root, currency);
  };
}

template <class Effect>
Builder Plain(const Currency& currency) {
  return [=](Node& root) {
    AddFlight<Effect>(root);
    AddAnimation(root, currency);
  };
}

// Glow, rays, sparkles and chip all hang under the node "coin", so moving, scaling or hiding that
// one node affects the whole group. The separate "animation" child is not part of it.
void BuildCountingCoin(Node& root) {
  auto& effect = AddFlight<CoinEffectNew>(root, kBigCoinSize);
  Node& coin =
      kit::Picture(root, "coin", kit::GlowSprite(), {0, 0}, Vec2(kBigCoinSize * 2), kit::kGold.WithAlpha(0.6f)).node();
  kit::Rays(coin, {0, 0}, kBigCoinSize * 2.6f, kit::kGold.WithAlpha(0.7f));
  kit::Sparkles(coin, {0, 0}, Vec2(kBigCoinSize * 1.8f), 12);
  kit::Picture(coin, Icon::Chip, {0, 0}, kBigCoinSize);
  AddAnimation(root, kChips, kBigCoinSize * 0.8f);
  // Starts empty; the effect gets the label to write the score into. It sits half a coin, 52
  // units, below the middle, at the coin's lower edge.
  effect.mScore = kit::Label(root, "", kit::Bold(48), {0, -kBigCoinSize * 0.5f}, 260);
}

// Does not go through AddFlight, so it has no halo. The image is on the root itself, not on a
// child, which is why the root needs a size of its own.
void BuildWord(Node& root) {
  root.Add<CanvasGroup>();
  root.Add<FontsEffects>();
  root.SetSize(Vec2(kIconSize));
  root.Add<Image>(kit::IconSprite(Icon::Star));
}

void BuildCountUp(Node& root) {
  AddFlight<SpecialEffect>(root, kBigCoinSize);
  AddAnimation(root, kChips, kBigCoinSize);
  // SpecialEffect is handed no reference to this label, so the name "text" has to stay as it is
  // for code that looks it up.
  kit::Label(root, "", kit::Golden(52), {0, -kBigCoinSize * 0.7f}, 320).node().SetName("text");
}

}  // namespace

void RegisterFlights() {
  Resources<SpriteAtlas>::Register(Flight::kAtlas, MakeAtlas);
  Templates::Register("Prefabs/Effects/coinEffect", Pictured<CoinEffect>(kChips, "coin"));
  Templates::Register("Prefabs/Effects/coinEffectNew", BuildCountingCoin);
  Templates::Register("Prefabs/Effects/coinEffectNo", Plain<CoinEffectNo>(kChips));
  Templates::Register("Prefabs/Effects/dollarEffect", Pictured<DollarEffect>(kCash, "dollar"));
  Templates::Register("Prefabs/Effects/dollarEffectNo", Plain<DollarEffectNo>(kCash));
  // The still picture is named "coin" here as well, although it shows the energy icon. Renaming it
  // to suit the icon would break a lookup by that name.
  Templates::Register("Prefabs/Effects/energyEffect", Pictured<EnergyEffect>(kEnergy, "coin"));
  Templates::Register("Prefabs/Effects/fontEffect", BuildWord);
  Templates::Register("Prefabs/Effects/specialEffect", BuildCountUp);
}

}  // namespace pellora::content
