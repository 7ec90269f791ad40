/*
 * Builds the page that covers the game while it starts: wallpaper, a logo with floating prizes,
 * and a progress bar with a note under it. Wallpaper and note are made once for Android and once
 * for iOS and handed to PlatformObjects, while the LoadingPage component gets the bar.
 */
#include "board/loading_page.h"

#include "board/small_components.h"
#include "content/kit/kit.h"
#include "content/scenes/scenes.h"

namespace pellora::content {
namespace {

/// A prize that floats around the big coin.
void Floater(Node& parent, Sprite sprite, Vec2 position, float size, float period) {
  Image& picture = kit::Picture(parent, "Floater", std::move(sprite), position, Vec2(size));
  picture.keepAspect = true;
  // The sway's period is 1.3 times the bob's, for example 2.21 against 1.7, so the two motions
  // drift out of step and the float doesn't look mechanical.
  kit::Sway(kit::Bob(picture.node(), 10, period), 12, period * 1.3f);
}

void BuildLogo(Node& parent) {
  const Sprite chip = kit::IconSprite(kit::Icon::Chip);
  const Sprite cash = kit::IconSprite(kit::Icon::Cash);
  kit::Rays(parent, {0, 190}, 1100, kit::kGold.WithAlpha(0.35f));
  kit::Hero(parent, chip, {0, 190}, 300);
  Floater(parent, cash, {-230, 290}, 140, 1.7f);
  Floater(parent, chip, {-220, 90}, 100, 2.1f);
  Floater(parent, sprite::Emoji("🍒"), {-100, 420}, 96, 1.9f);
  Floater(parent, chip, {130, 420}, 84, 1.5f);
  Floater(parent, sprite::Emoji("💎"), {240, 290}, 104, 2.3f);
  Floater(parent, cash, {226, 100}, 120, 1.8f);
  kit::Label(parent, "PELLORA", kit::Golden(136), {0, -70}, 680);
  kit::Sparkles(parent, {0, -70}, {600, 140}, 8);
}

}  // namespace

void BuildLoadingPage(Node& root, PlatformObjects& platform) {
  // A canvas of its own keeps it above the dialogs that open while the game starts.
  Node& page = root.AddChild("LoadingPage");
  page.Add<Canvas>().order = 1;
  // Loops over pointers because it assigns the two fields themselves. Each wallpaper takes
  // presses, so whichever is shown keeps them from reaching the game underneath.
  for (Ref<Node>* background : {&platform.LoadingBGAndroid_, &platform.LoadingBGiOS_}) {
    *background = kit::Layer(page, "Wallpaper");
    (*background)->Add<Image>(sprite::Svg("ui/wallpaper")).takesPresses = true;
  }
  BuildLogo(page);

  Node& bottom = kit::Edge(page, "Bottom", kit::kBottom);
  auto& bar = bottom.Add<Slider>();
  bar.fill = kit::Bar(bottom, {0, 280}, {520, 48}, kit::kOrange);
  kit::Label(bottom, "@10002", kit::Bold(34), {0, 216}, 400);
  // Both notes stand at the same position and would overprint if they were shown together.
  platform.TextAndroid_ = kit::Paragraph(bottom, "@20027", {0, 70}, {660, 80}, kit::Prose(22, kit::kLilac)).node();
  platform.TextIOS_ = kit::Paragraph(bottom, "@10019", {0, 70}, {660, 80}, kit::Prose(22, kit::kLilac)).node();

  page.Add<LoadingPage>().progressBar = bar;
}

}  // namespace pellora::content
