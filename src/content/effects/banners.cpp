/*
 * Builds the festive banners, such as the one for a jackpot, from a constant table.
 * RegisterBanners registers one template per row, and BuildBanner turns a row into nodes. The work
 * is split over two nodes: the root carries EffectDrop, while its child "Banner" carries
 * BannerShow, which sets the child's scale, opacity and sideways shift every frame from its own
 * age. The confetti is built switched off, and BannerShow turns it on.
 */
#include <algorithm>

#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/particles.h"
#include "ui/effect_drop.h"

namespace pellora::content {
namespace {

struct Banner {
  const char* name;
  const char* title;
  // The ribbon takes the whole palette; dark also tints the shade behind the banner, and edge
  // outlines the title.
  kit::Palette palette;
  /// Emoji: the one in the middle, and those to its left and right.
  const char* hero;
  const char* left;
  const char* right;
  /// Against the usual size.
  float scale = 1;
};

// The registered builders hold references to these rows, so the array has to live as long as the
// program does. Rows without a last number keep the scale of 1.
constexpr std::array kBanners{
    Banner{"collectionEffect", "@20099", kit::kBlue, "🏆", "⭐", "⭐"},
    Banner{"fruitEffect", "@20100", kit::kGreen, "🍉", "🍇", "🍊"},
    Banner{"giftEffect", "@20101", kit::kViolet, "🎁", "🎈", "🎉"},
    Banner{"jackpotEffect", "@20102", kit::kRed, "👑", "💎", "💰", 1.25f},
    Banner{"sweetEffect", "@20103", kit::kPink, "🍓", "🍒", "🍋"},
};

constexpr float kWidth = 440;
/// Seconds into a banner's life at which it has swollen to full size and throws its confetti.
constexpr float kPopTime = 0.7f;
// Used for the fade-in and the fade-out alike.
constexpr float kFadeSeconds = 0.14f;

/// Swells a banner as it rises, keeps it within the screen's sides, and fades it out as its life ends.
class BannerShow final : public Component {
 public:
  BannerShow(float scale, Node& confetti) : mScale(scale), mConfetti(confetti) {}

 private:
  void LateUpdate() override {
    mAge += Time::UnscaledDelta();
    // Stays 0 until the last 0.14 seconds before kEntranceSeconds, then climbs to 1. With 0.07
    // seconds left it is 0.5.
    const float leaving = std::clamp(1 - (Flight::kEntranceSeconds - mAge) / kFadeSeconds, 0.0f, 1.0f);
    // The argument is -0.7 at birth, 0 at 0.245 seconds, 1 at 0.595 and 1.3 at kPopTime, so Eased
    // is also called with values outside 0 to 1.
    const float swell = Eased(Ease::OutBack, 2 * mAge / kPopTime - 0.7f);
    // A swell of 0 gives 0.4 of the banner's scale and a swell of 1 gives all of it; leaving adds
    // up to 0.15 more. For the jackpot's 1.25 that means 0.5, then 1.25, then about 1.44 at the
    // end.
    node().SetLocalScale(mScale * (0.4f + 0.6f * swell + 0.15f * leaving));
    // The first term passes 1 after the fade-in, but the second never does, so the smaller of the
    // two stays in range without a clamp.
    node().Get<CanvasGroup>()->alpha = std::min(mAge / kFadeSeconds, 1 - leaving);
    mConfetti->SetActive(mAge >= kPopTime);

    const float x = node().Parent()->LocalPosition().x;
    // Half the room left beside the banner, with a tenth added to its width for the swelling: 484
    // units at the usual scale, 605 for the jackpot. The floor of 0 centres a banner too wide for
    // the canvas and keeps the lower bound of the clamp from exceeding the upper.
    const float reach = std::max(0.0f, (Screen::kCanvasWidth - kWidth * mScale * 1.1f) / 2);
    // The position is relative to the parent, so the parent's x is taken off again. With a reach
    // of 118 and a parent at 300, the child moves by -182 and shows at 118.
    node().SetAnchoredPosition({std::clamp(x, -reach, reach) - x, 0});
  }

  float mScale;
  Ref<Node> mConfetti;
  float mAge = 0;
};

Node& AddConfetti(Node& parent) {
  // Painted white, so that the tints listed for the particles show true.
  const Sprite strip = sprite::Painted("banner/confetti", {20, 11}, [](Painter& painter) {
    painter.Shapes(R"(<rect x="1" y="1" width="18" height="9" rx="3" fill="#ffffff"/>)");
  });
  Node& confetti = kit::Box(parent, "Confetti", {0, 50}, {kWidth * 0.5f, 40});
  confetti.Add<Particles>(Particles::Settings{
      .sprites = {strip, strip, kit::SparkleSprite()},
      .colors = {kit::kGold, kit::kMint, kWhite, Color::Hex(kit::kPink.base), Color::Hex(kit::kBlue.light)},
      .burst = 70,
      .life = {0.7f, 1.1f},
      .size = {16, 30},
      .speed = {260, 720},
      .heading = {5, 175},
      .spin = {-600, 600},
      .gravity = 1100});
  // Left active, the burst would go off as soon as the banner appeared, while it is still small
  // and faint.
  confetti.SetActive(false);
  return confetti;
}

void BuildBanner(Node& root, const Banner& banner) {
  root.Add<CanvasGroup>();
  auto& effect = root.Add<EffectDrop>();
  Node& show = kit::Box(root, "Banner");
  // BannerShow fetches this group from its own node every frame, so it must exist here. Starting
  // at 0 keeps the banner from flashing at full strength before the first update.
  show.Add<CanvasGroup>().alpha = 0;

  kit::Picture(show, "Shade", kit::GlowSprite(), {0, 50}, {680, 560}, Color::Hex(banner.palette.dark, 0.9f));
  kit::Rays(show, {0, 70}, 540, kit::kGold.WithAlpha(0.7f));
  // AddConfetti runs before the component is added, since its result is an argument. Called at
  // this point, it also puts the confetti after the rays and before the emoji among the children.
  show.Add<BannerShow>(banner.scale, AddConfetti(show));
  kit::Sway(kit::Emoji(show, banner.left, {-112, 78}, 96).node(), 14, 0.7f);
  kit::Sway(kit::Emoji(show, banner.right, {112, 78}, 96).node(), -14, 0.7f);
  effect.mSprite = kit::Emoji(show, banner.hero, {0, 108}, 150);
  kit::Pulse(effect.mSprite->node(), 0.05f, 0.45f);

  effect.text = kit::Ribbon(show, banner.title, {0, -10}, kWidth, banner.palette);
  // The whole style is replaced here, so the outline colour has to be set afterwards or it would
  // be lost.
  effect.text->style = kit::Golden(54);
  effect.text->style.outlineColor = Color::Hex(banner.palette.edge);
  kit::Sparkles(show, {0, 50}, {kWidth, 220}, 14);
}

}  // namespace

void RegisterBanners() {
  for (const Banner& banner : kBanners) {
    // The lambda captures a reference to the table row itself, not to anything local to the loop,
    // so it remains valid after this function returns.
    Templates::Register(std::string("Prefabs/Effects/") + banner.name,
                        [&banner](Node& root) { BuildBanner(root, banner); });
  }
}

}  // namespace pellora::content
