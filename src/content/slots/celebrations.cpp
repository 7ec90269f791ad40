/*
 * Registers the celebration overlays and the labels that go with wins, each as a builder under a
 * template name. BuildOverlay makes the common scene of dimmed table, rays, fountains, confetti
 * and headline, and an Overlay value sets what differs between wins. It adds Entrance last, which
 * fades the layer in and springs the headline up when it wakes.
 */
#include "content/kit/kit.h"
#include "content/slots/slots.h"
#include "engine/ui/particles.h"
#include "slots/win_font_effect.h"

namespace pellora::content {
namespace {

using kit::Icon;

/// Fades a layer in as it wakes, and lets its headline spring up.
class Entrance final : public Component {
 public:
  explicit Entrance(Node& headline) : mHeadline(headline) {}

 private:
  void Awake() override {
    auto& group = node().Add<CanvasGroup>();
    group.alpha = 0;
    // Both tweens are unscaled, so the entrance runs at full speed even when game time is slowed
    // or stopped.
    tween::Fade(group, 1, 0.25f).Unscaled();
    mHeadline->SetLocalScale(0.2f);
    // OutBack overshoots the final scale a little before settling, which gives the spring. The end
    // value is 1 whatever the headline's scale was before.
    tween::Scale(*mHeadline, 1, 0.5f).With(Ease::OutBack).Unscaled();
  }

  Ref<Node> mHeadline;
};

// The sprites come by value: both fountains are given the same list, and each moves its own copy
// into its settings.
void Fountain(Node& root, Vec2 position, Vec2 heading, std::vector<Sprite> sprites) {
  kit::Box(root, "Fountain", position, {40, 20})
      .Add<Particles>(Particles::Settings{.sprites = std::move(sprites),
                                          .burst = 14,
                                          .rate = 12,
                                          .life = {1.2f, 1.8f},
                                          .size = {36, 76},
                                          .speed = {420, 820},
                                          .heading = heading,
                                          .gravity = 900});
}

// Headings are angles in degrees with 90 pointing up, so 250 to 290 lets the pieces fall from the
// top edge within 20 degrees of straight down.
void Confetti(Node& root) {
  Node& sky = kit::Edge(root, "Confetti", kit::kTop);
  sky.Add<Particles>(Particles::Settings{
      .sprites = {sprite::Svg("slots/confetti"), kit::SparkleSprite()},
      .colors = {kit::kGold, Color::Hex(0xff5fb0), Color::Hex(0x4fd4ff), Color::Hex(0x8cf050), kWhite},
      .rate = 36,
      .life = {2.5f, 4},
      .size = {16, 30},
      .speed = {160, 340},
      .heading = {250, 290},
      .spin = {-400, 400},
      .gravity = 40});
}

struct Overlay {
  const char* title;
  const char* emoji;
  kit::Palette palette;
  /// Of the headline, and how much the table behind it is darkened.
  float height;
  float dimming;
};

void BuildOverlay(Node& root, const Overlay& look) {
  root.Stretch();
  kit::Layer(root, "Dim").Add<Image>(nullptr, Color::Hex(0x10032a, look.dimming));
  const Vec2 centre{0, look.height};
  kit::Rays(root, centre, 1000, kit::kGold.WithAlpha(0.75f));
  // The chip is listed twice to make it the more common prize beside the star.
  const std::vector prizes{kit::IconSprite(Icon::Chip), kit::IconSprite(Icon::Chip), kit::IconSprite(Icon::Star)};
  // The two fountains lean apart: the left one throws between 85 and 140 degrees, the right one
  // between 40 and 95, so they overlap only around straight up.
  Fountain(root, centre + Vec2(-80, 0), {85, 140}, prizes);
  Fountain(root, centre + Vec2(80, 0), {40, 95}, prizes);
  Confetti(root);

  // Built after the dimming, rays and particles, so the headline is drawn over them.
  Node& headline = kit::Box(root, "Headline", centre);
  kit::Sway(kit::Emoji(headline, look.emoji, {0, 140}, 210).node(), 7, 1.1f);
  Node& banner = kit::Box(headline, "Banner");
  // The enlargement belongs on this child, because Entrance brings the headline itself to scale 1
  // and would undo it there. The ribbon's 430 units show as 688.
  banner.SetLocalScale(1.6f);
  Text& title = kit::Ribbon(banner, look.title, {0, -10}, 430, look.palette);
  title.style = kit::Golden(60);
  kit::Pulse(banner, 0.03f, 0.6f);
  kit::Sparkles(headline, {0, 30}, {620, 260}, 14);
  root.Add<Entrance>(headline);
}

// Takes the base class, so both win effects share one layout. The labels start empty.
void BuildLabels(WinFontEffect& labels) {
  labels.coinLabel = kit::Label(labels.node(), "", kit::Golden(140), {0, -90}, 560);
  labels.cashLabel = kit::Label(labels.node(), "", kit::Bold(90, kit::kMint), {0, -220}, 560);
}

}  // namespace

void RegisterCelebrations() {
  // The fields are title, emoji, palette, headline height and dimming, so this one stands 110
  // above the middle over a table darkened by 0.62.
  Templates::Register("Win/BigWin", [](Node& root) { BuildOverlay(root, {"@20012", "💰", kit::kPink, 110, 0.62f}); });
  // The jackpot's prize is its long push, so this one stands high and leaves the table in view.
  Templates::Register("Win/MageWin", [](Node& root) { BuildOverlay(root, {"@20013", "👑", kit::kRed, 270, 0.12f}); });
  Templates::Register("Win/FreeSpin", [](Node& root) { BuildOverlay(root, {"@20105", "🎰", kit::kBlue, 110, 0.3f}); });
  Templates::Register("Prefabs/Effects/bigwinEffect", [](Node& root) { BuildLabels(root.Add<BigwinFontEffect>()); });
  Templates::Register("Prefabs/Effects/magewinEffect", [](Node& root) { BuildLabels(root.Add<MagewinFontEffect>()); });
}

}  // namespace pellora::content
