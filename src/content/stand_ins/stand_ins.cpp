#include "content/stand_ins/stand_ins.h"

#include "content/kit/kit.h"
#include "content/scenes/layout.h"
#include "foundation/number_text.h"
#include "platform/desktop/desktop_login.h"
#include "platform/desktop/desktop_offerwall.h"

namespace pellora::content {
namespace {

using kit::Icon;
using namespace platform::desktop;

constexpr Color kSlate = Color::Hex(0x16263f);
constexpr Color kMist = Color::Hex(0xb4c8e6);
/// Canvas orders: adverts that sit among the game's parts, and screens that cover it.
constexpr int kInline = 2;
constexpr int kCovering = 3;

template <class Screen = StandInScreen>
Screen& Begin(Node& root, int order) {
  root.Add<Canvas>().order = order;
  return root.Add<Screen>();
}

void Tag(Node& parent, Vec2 position, std::string text = "PLACEHOLDER") {
  Node& tag = kit::Picture(parent, "Tag", kit::RoundedSprite(), position, {250, 38}, kit::kGold).node();
  kit::Label(tag, std::move(text), {.size = 22, .color = kSlate}, {0, 0}, 226);
}

/// A full screen with a label at its top, which it returns.
Node& Cover(Node& root, std::string label) {
  kit::Layer(root, "Ground").Add<Image>(nullptr, kSlate).takesPresses = true;
  kit::Glow(root, {0, 120}, 1100, Color::Hex(0x2f7fd0, 0.6f));
  Node& top = kit::Edge(root, "Top", kit::kTop);
  Tag(top, {-210, -60}, std::move(label));
  return top;
}

Button& CloseButton(Node& top) {
  return kit::RoundButton(top, "CloseStandIn", Icon::Close, kit::kGrey, {296, -62}, 88);
}

void Pitch(Node& root, std::string_view emoji, std::string headline, std::string text) {
  kit::Hero(root, sprite::Emoji(emoji), {0, 200}, 280);
  kit::Label(root, std::move(headline), kit::Bold(58), {0, -40}, 640);
  kit::Paragraph(root, std::move(text), {0, -140}, {600, 100}, kit::Prose(30, kMist));
}

void BuildVideo(Node& root, std::string network) {
  auto& video = Begin<VideoScreen>(root, kCovering);
  CloseButton(Cover(root, "PLACEHOLDER AD")).OnClick(video, &VideoScreen::OnClickClose);
  Pitch(root, "🎬", "Rewarded video", "A video from " + network + " would play here. Closed early, it earns nothing.");
  video.progress = root.Add<Slider>();
  video.progress->fill = kit::Bar(root, {0, -270}, {520, 44}, kit::kBlue);
  video.playing = kit::Box(root, "Playing", {0, -390});
  video.countdown = kit::Label(*video.playing, "", kit::Bold(96), {0, 0}, 200);
  auto& collect = kit::Button(root, "Collect", Icon::Check, "Collect reward", kit::kGreen, {0, -390}, {460, 108});
  video.finished = collect.OnClick(video, &VideoScreen::OnClickClose).node();
}

void BuildInterstitial(Node& root) {
  auto& screen = Begin(root, kCovering);
  root.Add<Button>().OnClick(screen, &StandInScreen::Accept).reacts = false;
  CloseButton(Cover(root, "PLACEHOLDER AD")).OnClick(screen, &StandInScreen::Accept);
  Pitch(root, "📣", "Advert break", "A full-screen advert would show here. Tap anywhere to go back to the game.");
}

void BuildBanner(Node& root) {
  Begin(root, kInline);
  constexpr float kHeight = layout::kBannerHeight - 8;
  Node& bar = kit::Picture(root, "Bar", kit::RoundedSprite(), {0, kHeight / 2 + 3}, {420, kHeight}, kSlate).node();
  bar.SetAnchor(kit::kBottom);
  bar.Get<Image>()->takesPresses = true;
  kit::Label(bar, "Placeholder banner", kit::Prose(22, kMist), {0, 0}, 380);
}

void BuildNativeAdvert(Node& root) {
  Begin(root, kInline);
  Node& card = kit::Picture(root, "Card", kit::RoundedSprite(), {0, -400}, {600, 168}, kSlate).node();
  card.Get<Image>()->takesPresses = true;
  kit::Emoji(card, "🧩", {-210, 0}, 110);
  Tag(card, {0, 42}, "PLACEHOLDER AD");
  kit::Paragraph(card, "A native advert would show here.", {75, -24}, {400, 76}, kit::Prose(28, kMist)).horizontal =
      Text::Align::Start;
}

void BuildQuestion(Node& root, std::string_view emoji, std::string headline, std::string text, std::string yes,
                   std::string no) {
  auto& screen = Begin(root, kCovering);
  Cover(root, "PLACEHOLDER");
  Pitch(root, emoji, std::move(headline), std::move(text));
  kit::Button(root, "Accept", std::move(yes), kit::kBlue, {0, -290}, {540, 104})
      .OnClick(screen, &StandInScreen::Accept);
  kit::Button(root, "Decline", std::move(no), kit::kGrey, {0, -410}, {540, 92})
      .OnClick(screen, &StandInScreen::Decline);
}

void AddOffer(OfferwallScreen& page, int row, std::string_view emoji, std::string task, const Offer& offer) {
  Node& card = kit::Card(page.node(), "Offer" + NumberText(row), {0, 430 - 196 * row}, {660, 176}, kit::kBlue);
  kit::Emoji(card, emoji, {-256, 2}, 104);
  kit::Label(card, std::move(task), kit::Bold(30), {-40, 36}, 300).horizontal = Text::Align::Start;
  kit::Picture(card, offer.type == "chips" ? Icon::Chip : Icon::Energy, {-162, -28}, 56);
  kit::Label(card, "+" + LabelText(offer.value, "N0"), kit::Golden(40), {-14, -28}, 220).horizontal =
      Text::Align::Start;
  Button& finish = kit::Button(card, "Finish", "Finish", kit::kGreen, {218, 0}, {186, 92});
  finish.OnClick(page, [&page, &finish, offer] {
    finish.interactable = false;
    kit::Caption(finish).text = "Done";
    page.finished(offer);
  });
}

void BuildOfferwall(Node& root) {
  auto& page = Begin<OfferwallScreen>(root, kCovering);
  CloseButton(Cover(root, "PLACEHOLDER")).OnClick(page, &StandInScreen::Accept);
  kit::Label(root, "Sample offers", kit::Bold(58), {0, 420}, 640);
  AddOffer(page, 1, "📋", "Answer a survey", {"chips", 5000, 0.05});
  AddOffer(page, 2, "🎮", "Try another game", {"energy", 40, 0.1});
  AddOffer(page, 3, "🏰", "Reach level 10", {"chips", 25000, 0.4});
  kit::Paragraph(root, "Rewards arrive about ten seconds after you close this page.", {0, -330}, {600, 100},
                 kit::Prose(30, kMist));
}

}  // namespace

void RegisterStandIns() {
  const auto add = [](const char* name, Builder builder) {
    Templates::Register(std::string(StandInScreen::kFolder) + name, std::move(builder));
  };
  add("RewardedVideo", [](Node& root) { BuildVideo(root, "the mediation"); });
  add("KorvelVideo", [](Node& root) { BuildVideo(root, "the Korvel network"); });
  add("Interstitial", BuildInterstitial);
  add("Banner", BuildBanner);
  add("NativeAdvert", BuildNativeAdvert);
  add("Offerwall", BuildOfferwall);
  add("Consent", [](Node& root) {
    BuildQuestion(root, "🛡️", "Personalised adverts?",
                  "The mediation would ask for your consent here. Nothing is collected.", "Agree", "Decline");
  });
  add("Login", [](Node& root) {
    BuildQuestion(root, "🙂", "Log in", "Facebook would ask who you are here. Nobody is contacted.",
                  std::string("Continue as ") + DesktopLogin::kProfileName, "Cancel");
  });
}

}  // namespace pellora::content
