/*
 * Builds the node trees of the desktop adverts and service screens, and registers their builders
 * as templates. A builder calls Begin to put a canvas and a screen component on the root, then
 * lays out pictures, words and buttons with the kit helpers. Where a screen changes while it is
 * up, the builder stores the nodes concerned in the component's fields and binds the buttons to
 * its methods, so what happens after building is decided there. The adverts take their creatives
 * from constant lists; interstitials, banners and native cards step through theirs with the
 * counters in Next, which outlive the screens.
 */
#include "content/stand_ins/stand_ins.h"

#include <fmt/format.h>

#include <map>
#include <span>

#include "content/kit/kit.h"
#include "content/scenes/layout.h"
#include "engine/core/resources.h"
#include "engine/core/run_local.h"
#include "foundation/number_text.h"
#include "platform/desktop/desktop_login.h"
#include "platform/desktop/desktop_offerwall.h"
#include "tables/advert_texts.h"

namespace pellora::content {
namespace {

using kit::Icon;
using namespace platform::desktop;

constexpr Color kSlate = Color::Hex(0x16263f);
constexpr Color kMist = Color::Hex(0xb4c8e6);
/// Canvas orders: adverts that sit among the game's parts, and screens that cover it.
constexpr int kInline = 2;
// Higher than kInline, so that a covering screen also lies over a banner or native card that is
// still up.
constexpr int kCovering = 3;
/// Seconds that a banner keeps one advert, as the mediation's refresh does.
constexpr float kBannerRefresh = 30;

std::string Say(std::string_view key) { return AdvertWords(key); }

/// What one house advert promotes: a machine's picture (1 to 12) or an emoji, and the key of its headline, whose
/// line is the key + "_line".
struct Creative {
  std::string_view key;
  // Zero means that there is no machine picture; the builders test for this and draw the emoji
  // instead.
  int machine = 0;
  std::string_view emoji = {};
};

// The keys and emojis are literals, so the string views in these constants stay valid for the
// whole program.
constexpr Creative kGoldRush{"gold_rush", 4}, kMachines{"machines", 12}, kInterstellar{"interstellar", 7},
    kSakura{"sakura", 1}, kFever{"fever", 0, "🔥"}, kPiggy{"piggy", 0, "🐷"}, kArena{"arena", 0, "🏆"},
    kSlot{"slot", 0, "🎰"};

/// What each network's video shows, and what the interstitials, banners and native cards take turns with.
constexpr Creative kMediatedVideo[] = {kGoldRush, kFever, kMachines};
constexpr Creative kKorvelVideo[] = {kPiggy, kArena, kSlot};
constexpr Creative kInterstitials[] = {kInterstellar, kPiggy, kSakura, kArena, kSlot};
constexpr Creative kBanners[] = {kGoldRush, kFever, kMachines, kPiggy};
constexpr Creative kNatives[] = {kSakura, kFever, kInterstellar, kArena, kGoldRush};

/// The next of a list, in turn. Not from the run's random source, which the game's draws rely on.
template <size_t N>
const Creative& Next(const Creative (&list)[N]) {
  // One counter for each list, found by the list's address, so interstitials do not move the
  // banners on. A new counter starts at 0 and is raised after use: the five interstitials come as
  // 0, 1, 2, 3, 4 and then 0 again. The result refers into the list itself, which BuildBanner
  // relies on to work out an index.
  static RunLocal<std::map<const void*, size_t>> shown;
  return list[(*shown)[list]++ % N];
}

// The number is padded to two digits, so machine 4 loads "Sprites/Background/stage04".
Sprite MachineSprite(int machine) {
  return Resources<SpriteData>::Load(FormatInvariant("Sprites/Background/stage{0:D2}", machine));
}

/// The creative's picture, about `size` high.
void Illustrate(Node& parent, const Creative& creative, Vec2 position, float size) {
  // Machine pictures keep a proportion of 400 to 520, so a size of 480 gives a width of about 369.
  // An emoji is drawn at 0.6 of the size, here 288.
  if (creative.machine > 0) {
    kit::Picture(parent, "Machine", MachineSprite(creative.machine), position, {size * 400 / 520, size});
  } else {
    kit::Hero(parent, sprite::Emoji(creative.emoji), position, size * 0.6f);
  }
}

// Call this first in a builder: the returned component is what the buttons are bound to. Screens
// with no state of their own use the default, StandInScreen.
template <class Screen = StandInScreen>
Screen& Begin(Node& root, int order) {
  root.Add<Canvas>().order = order;
  return root.Add<Screen>();
}

/// The sign that every advert carries.
void Mark(Node& parent, Vec2 position, float height = 38) {
  // Width and type follow from the height, so the sign keeps its shape at any size: a height of 30
  // makes it 96 wide, with words of size 18.6 in a space of 87.
  Node& mark =
      kit::Picture(parent, "AdMark", kit::RoundedSprite(), position, {height * 3.2f, height}, kit::kGold).node();
  kit::Label(mark, Say("mark"), kit::Bold(height * 0.62f, kSlate, kit::kGold), {0, 0}, height * 2.9f);
}

/// A full screen of another app; returns its top edge.
Node& Cover(Node& root) {
  // The ground takes presses, so that a touch beside the buttons does not reach the game
  // underneath.
  kit::Layer(root, "Ground").Add<Image>(nullptr, kSlate).takesPresses = true;
  kit::Glow(root, {0, 120}, 1100, Color::Hex(0x2f7fd0, 0.6f));
  return kit::Edge(root, "Top", kit::kTop);
}

Button& CloseButton(Node& top) {
  // BuildInterstitial puts its countdown at this same position and size, so change both together.
  return kit::RoundButton(top, "CloseStandIn", Icon::Close, kit::kGrey, {296, -62}, 88);
}

/// The game's name along the bottom of a full-screen advert.
void Signature(Node& root) {
  Node& bottom = kit::Edge(root, "Bottom", kit::kBottom);
  kit::Picture(bottom, "Strip", kit::RoundedSprite(), {0, 70}, {660, 84}, Color::Hex(0x0d1829));
  kit::Picture(bottom, Icon::Chip, {-284, 70}, 56);
  // Both lines start at x = -246, since a label is placed by its middle: -6 - 480 / 2 here and -96
  // - 300 / 2 below. A change of width needs a change of x to keep them flush.
  kit::Label(bottom, Say("tagline"), kit::Bold(28), {-6, 86}, 480).horizontal = Text::Align::Start;
  kit::Label(bottom, "★★★★★", kit::Golden(24), {-96, 52}, 300).horizontal = Text::Align::Start;
}

/// A creative over the middle of a full screen: picture, headline and line.
Node& Pitch(Node& parent, std::string name, const Creative& creative) {
  // Picture and words share one box, so that BuildVideo can use the whole pitch as a slide.
  Node& pitch = kit::Box(parent, std::move(name));
  Illustrate(pitch, creative, {0, 210}, 480);
  kit::Paragraph(pitch, Say(creative.key), {0, -120}, {640, 130}, kit::Golden(54));
  // The key is copied into a string because a string_view cannot be joined with +.
  kit::Paragraph(pitch, Say(std::string(creative.key) + "_line"), {0, -245}, {600, 100}, kit::Prose(32, kMist));
  return pitch;
}

void BuildVideo(Node& root, std::span<const Creative> creatives) {
  auto& video = Begin<VideoScreen>(root, kCovering);
  Node& top = Cover(root);
  Mark(top, {-268, -62});
  // Collect, further down, calls the same method, so any difference between leaving early and
  // collecting has to be made inside OnClickClose.
  CloseButton(top).OnClick(video, &VideoScreen::OnClickClose);
  video.progress = root.Add<Slider>();
  video.progress->fill = kit::Bar(top, {0, -132}, {660, 20}, kit::kOrange);

  // The timer and the slides are children of this layer, so they are shown and hidden with it,
  // while the close button and the progress bar stay outside.
  video.playing = kit::Layer(root, "Playing");
  Node& timer = kit::Picture(kit::Edge(*video.playing, "Top", kit::kTop), "Timer", kit::RoundedSprite(), {10, -62},
                             {330, 60}, Color::Hex(0x0d1829))
                    .node();
  // The pattern is stored apart from the label, which starts empty, because the words have to be
  // made anew as the time runs down.
  video.countdownPattern = Say("video_reward_in");
  video.countdown = kit::Label(timer, "", kit::Bold(30), {0, 0}, 300);
  auto& slides = video.playing->Add<Slides>();
  // The slides share the video's length equally: with three creatives each has a third of it. The
  // division needs a list that is not empty.
  slides.period = VideoScreen::kLength / static_cast<float>(creatives.size());
  // Without this the first creative could come round again after the last one's turn.
  slides.loops = false;
  for (size_t i = 0; i < creatives.size(); ++i)
    slides.slides.push_back(Pitch(*video.playing, fmt::format("Slide{}", i + 1), creatives[i]));

  video.finished = kit::Layer(root, "Finished");
  kit::Rays(*video.finished, {0, 200}, 760);
  kit::Hero(*video.finished, sprite::Emoji("🎁"), {0, 200}, 270);
  kit::Label(*video.finished, Say("video_earned"), kit::Golden(60), {0, -60}, 640);
  kit::Button(*video.finished, "Collect", Icon::Check, Say("video_collect"), kit::kGreen, {0, -200}, {480, 108})
      .OnClick(video, &VideoScreen::OnClickClose);
  Signature(root);

  video.question = kit::Layer(root, "Question");
  // Dims the video and takes the presses, so that the buttons behind cannot be used while the
  // question is open.
  video.question->Add<Image>(nullptr, Color::Hex(0x000000, 0.6f)).takesPresses = true;
  Node& box = kit::Frame(*video.question, "Box", {0, 0}, {620, 470});
  kit::Label(box, Say("video_leave_title"), kit::Bold(46), {0, 140}, 540);
  kit::Paragraph(box, Say("video_leave_text"), {0, 50}, {520, 100}, kit::Prose(30));
  kit::Button(box, "KeepWatching", Say("video_resume"), kit::kGreen, {0, -64}, {440, 100})
      .OnClick(video, &VideoScreen::OnClickKeepWatching);
  kit::Button(box, "LeaveVideo", Say("video_leave"), kit::kGrey, {0, -172}, {440, 88})
      .OnClick(video, &VideoScreen::OnClickLeave);
  // Hidden from the start; the screen holds the layer in order to show it when it is needed.
  video.question->SetActive(false);
}

void BuildInterstitial(Node& root) {
  auto& screen = Begin<InterstitialScreen>(root, kCovering);
  Node& top = Cover(root);
  Mark(top, {-268, -62});
  // The close button and the greyed face share one place. The screen is given both nodes, so that
  // it can show one or the other as the countdown runs.
  screen.close = CloseButton(top).OnClick(screen, &InterstitialScreen::OnClickClose).node();
  // Where the close button will be: its face, greyed, with the seconds left.
  screen.waiting = kit::Picture(top, "Waiting", kit::Recolored("ui/round", kit::kGrey), {296, -62}, {88, 88},
                                Color::Hex(0xffffff, 0.55f))
                       .node();
  screen.countdown = kit::Label(*screen.waiting, "", kit::Bold(40), {0, 2}, 60);

  const Creative& creative = Next(kInterstitials);
  Pitch(root, "Creative", creative);
  kit::Button(root, "PlayNow", Say("play"), kit::kGreen, {0, -400}, {480, 112})
      .OnClick(screen, &InterstitialScreen::OnClickAdvert);
  Signature(root);
}

void BuildBanner(Node& root) {
  Begin(root, kInline);
  // The bar is 6 lower than the space kept for it. With its middle at kHeight / 2 + 3 above the
  // bottom edge, that leaves 3 free below and 3 above.
  constexpr float kHeight = layout::kBannerHeight - 6;
  constexpr float kWidth = 690;
  // From the left: the mark, the picture, the headline, and the button.
  constexpr float kPictureX = -kWidth / 2 + 128;
  // With a width of 690 the picture's middle is at -217 and the headline runs from -189 to 227.
  // The button begins at 237, so 10 stay free between them.
  constexpr float kHeadlineLeft = kPictureX + 28;
  constexpr float kHeadlineRight = kWidth / 2 - 118;
  Node& bar = kit::Picture(root, "Bar", kit::RoundedSprite(), {0, kHeight / 2 + 3}, {kWidth, kHeight}, kSlate).node();
  bar.SetAnchor(kit::kBottom);
  // Presses on the bar stop here and do not fall through to the game's parts behind it.
  bar.Get<Image>()->takesPresses = true;

  auto& slides = bar.Add<Slides>();
  slides.period = kBannerRefresh;
  // Each showing starts at another advert.
  const Creative& first = Next(kBanners);
  // Next returns an element of kBanners itself, so the difference of the addresses is its index. A
  // copy would break this.
  const size_t start = static_cast<size_t>(&first - kBanners);
  for (size_t i = 0; i < std::size(kBanners); ++i) {
    // Wraps round the list, so that all the adverts get a slide whatever the start: from 1 the
    // order is 1, 2, 3, 0.
    const Creative& creative = kBanners[(start + i) % std::size(kBanners)];
    Node& slide = kit::Box(bar, fmt::format("Advert{}", i + 1));
    if (creative.machine > 0) {
      kit::Picture(slide, "Machine", MachineSprite(creative.machine), {kPictureX, 0}, {kHeight * 0.77f, kHeight});
    } else {
      kit::Emoji(slide, creative.emoji, {kPictureX, 0}, kHeight - 6);
    }
    kit::Label(slide, Say(creative.key), kit::Bold(24), {(kHeadlineLeft + kHeadlineRight) / 2, 0},
               kHeadlineRight - kHeadlineLeft)
        .horizontal = Text::Align::Start;
    Node& cta = kit::Picture(slide, "Play", kit::RoundedSprite(), {kWidth / 2 - 58, 0}, {100, kHeight - 10},
                             Color::Hex(0x3fc41c))
                    .node();
    kit::Label(cta, Say("play_short"), kit::Bold(22), {0, 0}, 90);
    slides.slides.push_back(slide);
  }
  // Put on the bar and not on a slide, so the sign stays in view while the adverts change.
  Mark(bar, {-kWidth / 2 + 54, 0}, 30);
}

void BuildNativeAdvert(Node& root) {
  Begin(root, kInline);
  constexpr Vec2 kSize{620, 176};
  Node& card = kit::Picture(root, "Card", kit::RoundedSprite(), {0, -400}, kSize, kSlate).node();
  card.Get<Image>()->takesPresses = true;
  const Creative& creative = Next(kNatives);
  if (creative.machine > 0) {
    kit::Picture(card, "Machine", MachineSprite(creative.machine), {-236, 0}, {118, 154});
  } else {
    kit::Emoji(card, creative.emoji, {-236, 0}, 120);
  }
  Mark(card, {-100, 56}, 30);
  kit::Label(card, Say("sponsored"), kit::Prose(22, kMist), {50, 56}, 180).horizontal = Text::Align::Start;
  const auto left = [](Text& text) { text.horizontal = Text::Align::Start; };
  left(kit::Label(card, Say(creative.key), kit::Bold(30), {42, 14}, 380));
  left(kit::Paragraph(card, Say(std::string(creative.key) + "_line"), {12, -46}, {320, 64}, kit::Prose(22, kMist)));
  Node& cta = kit::Picture(card, "Play", kit::RoundedSprite(), {234, -42}, {120, 60}, Color::Hex(0x3fc41c)).node();
  kit::Label(cta, Say("play_short"), kit::Bold(24), {0, 0}, 108);
}

void BuildQuestion(Node& root, std::string_view emoji, std::string headline, std::string text, std::string yes,
                   std::string no) {
  // The base component is enough here, as the two buttons just report an answer and nothing on the
  // screen changes.
  auto& screen = Begin(root, kCovering);
  Cover(root);
  kit::Hero(root, sprite::Emoji(emoji), {0, 200}, 280);
  kit::Label(root, std::move(headline), kit::Bold(58), {0, -40}, 640);
  kit::Paragraph(root, std::move(text), {0, -145}, {620, 150}, kit::Prose(30, kMist));
  kit::Button(root, "Accept", std::move(yes), kit::kBlue, {0, -290}, {540, 104})
      .OnClick(screen, &StandInScreen::Accept);
  kit::Button(root, "Decline", std::move(no), kit::kGrey, {0, -410}, {540, 92})
      .OnClick(screen, &StandInScreen::Decline);
}

void AddOffer(OfferwallScreen& page, int row, std::string_view emoji, std::string_view task, const Offer& offer) {
  // Rows count from 1. Rows 1, 2 and 3 lie at 134, -62 and -258; a step of 196 with cards 176 high
  // leaves gaps of 20.
  Node& card = kit::Card(page.node(), "Offer" + NumberText(row), {0, 330 - 196 * row}, {660, 176}, kit::kBlue);
  kit::Emoji(card, emoji, {-256, 2}, 104);
  kit::Paragraph(card, Say(task), {-40, 30}, {300, 84}, kit::Bold(30)).horizontal = Text::Align::Start;
  // Any type other than "chips" gets the energy icon, so a new kind of reward needs a case here.
  kit::Picture(card, offer.type == "chips" ? Icon::Chip : Icon::Energy, {-162, -42}, 56);
  kit::Label(card, "+" + LabelText(offer.value, "N0"), kit::Golden(40), {-14, -42}, 220).horizontal =
      Text::Align::Start;
  Button& finish = kit::Button(card, "Finish", Say("offer_go"), kit::kGreen, {218, 0}, {186, 92});
  // The offer is captured by value because the parameter refers to a temporary of the caller,
  // which is gone by the time of the click. The page and the button are captured by reference, as
  // they belong to the same screen.
  finish.OnClick(page, [&page, &finish, offer] {
    // Switched off before the event goes out, so that one offer cannot be reported twice by
    // further clicks.
    finish.interactable = false;
    kit::Caption(finish).text = Say("offer_done");
    page.finished(offer);
  });
}

void BuildOfferwall(Node& root) {
  auto& page = Begin<OfferwallScreen>(root, kCovering);
  Node& top = Cover(root);
  Mark(top, {-268, -62});
  // Closing counts as Accept, whether or not an offer was finished; the rewards are reported
  // separately through the page's finished event.
  CloseButton(top).OnClick(page, &StandInScreen::Accept);
  kit::Hero(root, sprite::Emoji("🎁"), {0, 490}, 160);
  kit::Label(root, Say("offers_title"), kit::Golden(58), {0, 380}, 640);
  kit::Paragraph(root, Say("offers_line"), {0, 306}, {600, 64}, kit::Prose(30, kMist));
  AddOffer(page, 1, "📋", "offer_survey", {"chips", 5000, 0.05});
  AddOffer(page, 2, "⛏️", "offer_machine", {"energy", 40, 0.1});
  AddOffer(page, 3, "🍓", "offer_level", {"chips", 25000, 0.4});
  kit::Paragraph(root, Say("offers_footer"), {0, -420}, {600, 90}, kit::Prose(28, kMist));
}

/// The login service's own colours: its blue, its page, its ink and its grey.
constexpr Color kServiceBlue = Color::Hex(0x1b6fe0);
constexpr Color kServicePage = Color::Hex(0xf0f2f5);
constexpr Color kServiceInk = Color::Hex(0x1c1e21);
constexpr Color kServiceGrey = Color::Hex(0x65676b);

TextStyle ServiceType(float size, Color color = kServiceInk, Typeface face = Typeface::Body) {
  return {.size = size, .color = color, .face = face};
}

/// The picture of a profile that has none of its own: a head and shoulders on a grey disc.
Sprite AvatarSprite() {
  // The path closes with an arc of the disc's own radius, 63, so that the shoulders roughly follow
  // the rim.
  return sprite::Painted("stand_ins/avatar", {128, 128}, [](Painter& painter) {
    painter.Shapes(
        "<circle cx='64' cy='64' r='63' fill='#c9ccd1'/>"
        "<circle cx='64' cy='50' r='24' fill='#ffffff'/>"
        "<path d='M20 112 C26 82 44 74 64 74 C84 74 102 82 108 112 A63 63 0 0 1 20 112 Z' fill='#ffffff'/>");
  });
}

/// One thing that the game asks to read, with a tick before it.
void Permission(Node& sheet, std::string_view key, float y) {
  // The tick ends at x = -210 and the words start at -186. The callers place the rows 70 apart,
  // which leaves 26 between ticks 44 high.
  Node& tick = kit::Picture(sheet, "Tick", kit::RoundedSprite(), {-232, y}, {44, 44}, kServiceBlue).node();
  kit::Picture(tick, Icon::Check, {0, 0}, 30);
  kit::Label(sheet, Say(key), ServiceType(30), {54, y}, 480).horizontal = Text::Align::Start;
}

/// The login service's consent step, as its app shows it over the game: who signs in, what the game may read, and
/// the two answers.
void BuildLogin(Node& root) {
  auto& screen = Begin(root, kCovering);
  // Has its own ground in place of Cover, because the page wears the service's colours; it must
  // take the presses just the same.
  kit::Layer(root, "Ground").Add<Image>(nullptr, kServicePage).takesPresses = true;
  Node& top = kit::Edge(root, "Top", kit::kTop);
  kit::Picture(top, "Header", nullptr, {0, -60}, {760, 120}, kServiceBlue);
  kit::Label(top, Say("login_service"), ServiceType(48, kWhite, Typeface::Display), {0, -62}, 600);

  Node& sheet = kit::Picture(root, "Sheet", kit::RoundedSprite(), {0, -20}, {650, 920}).node();
  const std::string name = DesktopLogin::kProfileName;
  kit::Picture(sheet, "Avatar", AvatarSprite(), {0, 330}, {150, 150});
  // Overlaps the lower right corner of the avatar, which reaches to x = 75 and down to y = 255.
  kit::Picture(sheet, Icon::Chip, {56, 276}, 64);
  kit::Label(sheet, name, ServiceType(40, kServiceInk, Typeface::Display), {0, 200}, 560);
  kit::Label(sheet, Say("login_asks"), ServiceType(30, kServiceGrey), {0, 132}, 560);
  Permission(sheet, "login_profile", 56);
  Permission(sheet, "login_email", -14);
  Permission(sheet, "login_friends", -84);
  kit::Picture(sheet, "Rule", nullptr, {0, -142}, {570, 2}, Color::Hex(0xdadde1));

  std::string invitation = Say("login_continue");
  // Puts the first name into the sentence. A name without a space goes in whole, since find then
  // gives npos and substr takes everything. The text of "login_continue" must contain {0} in each
  // language, because replace throws std::out_of_range when given npos.
  invitation.replace(invitation.find("{0}"), 3, name.substr(0, name.find(' ')));
  kit::Button(sheet, "Accept", std::move(invitation), kit::kBlue, {0, -214}, {560, 104})
      .OnClick(screen, &StandInScreen::Accept);
  kit::Button(sheet, "Decline", Say("login_cancel"), kit::kGrey, {0, -328}, {560, 92})
      .OnClick(screen, &StandInScreen::Decline);
  kit::Paragraph(sheet, Say("login_promise"), {0, -416}, {560, 64}, ServiceType(24, kServiceGrey));
}

}  // namespace

void RegisterStandIns() {
  // The full template name is StandInScreen::kFolder followed by the name given here, so both
  // parts have to agree with what a caller asks for.
  const auto add = [](const char* name, Builder builder) {
    Templates::Register(std::string(StandInScreen::kFolder) + name, std::move(builder));
  };
  // The two videos differ just in the list that they show, which the lambda supplies, as a builder
  // receives nothing but the root.
  add("RewardedVideo", [](Node& root) { BuildVideo(root, kMediatedVideo); });
  add("KorvelVideo", [](Node& root) { BuildVideo(root, kKorvelVideo); });
  add("Interstitial", BuildInterstitial);
  add("Banner", BuildBanner);
  add("NativeAdvert", BuildNativeAdvert);
  add("Offerwall", BuildOfferwall);
  // The words are looked up inside the lambda, so they are fetched when the screen is built and
  // not at registration.
  add("Consent", [](Node& root) {
    BuildQuestion(root, "🛡️", Say("consent_title"), Say("consent_text"), Say("consent_agree"),
                  Say("consent_decline"));
  });
  add("Login", BuildLogin);
}

}  // namespace pellora::content
