/*
 * Builds the game's templates and screens and checks what a player would meet in them: texts,
 * pictures, buttons and touch sizes. One suite repeats this for three languages, and another
 * presses buttons and counts faults. Both go through Stage, which launches a gallery picture on an
 * empty data folder, runs the given check and quits, so one screen leaves nothing for the next.
 * Sprites are remembered by name for the length of a test and painted once.
 */
#include <set>

#include "content/kit/kit.h"
#include "drive/gallery.h"
#include "engine/core/resources.h"
#include "engine/core/utf8.h"
#include "engine/gfx/mesh.h"
#include "platform/desktop/stand_in_screen.h"
#include "support/game_test.h"
#include "tables/advert_texts.h"
#include "tables/strings_template.h"

namespace pellora {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Looks over objects for what a player would see as broken. An unset reference shows as a callback that throws.
class Audit : public GameTest {
 protected:
  // Hidden nodes are checked too unless a check exempts them. Buttons and controls that are not
  // interactable are skipped, since a press on them is not expected to work.
  void Inspect(Node& root) {
    root.Walk([this](Node& node) {
      SCOPED_TRACE(node.Path());
      if (const auto* text = node.Get<Text>()) InspectText(*text);
      if (const auto* image = node.Get<Image>()) InspectImage(*image);
      if (const auto* mesh = node.Get<MeshRenderer>()) InspectSprite(mesh->material.picture);
      if (const auto* button = node.Get<Button>(); button && button->interactable) {
        EXPECT_FALSE(button->clicked.Empty()) << "a button is bound to nothing";
      }
      // The shorter side counts, so a wide but low control still fails.
      if (const auto* control = node.Get<Control>(); control && control->interactable) {
        EXPECT_GE(std::min(node.Size().x, node.Size().y), kit::kTouchSize) << "too small to touch";
      }
    });
  }

  // An unset sprite passes here; InspectImage decides whether that is a fault. One non-zero byte
  // is enough, so a plain black picture passes through its alpha.
  void InspectSprite(const Sprite& sprite) {
    if (!sprite || !mPainted.insert(sprite->name).second) return;
    const Bitmap picture = sprite->Paint(24, 24);
    EXPECT_TRUE(std::ranges::any_of(picture.pixels, [](uint8_t byte) { return byte != 0; })) << sprite->name;
  }

  /// Runs `check` at the moment of a picture of the gallery, on a fresh install.
  void Stage(const gallery::Picture& picture, const Action& check) {
    // Declared first so that the folder outlives the run, which has quit by the time it is
    // removed.
    const TempFolder data;
    const Settings common = settings;
    settings.dataFolder = data.Path();
    // Earlier stages have moved the calendar on, so it is set back to the common start. If it
    // stands 90 seconds late, the skip is -90.
    Skip(kDefaultNow - UnixNow());
    EXPECT_TRUE(gallery::Stage(*this, picture));
    check();
    EXPECT_EQ(Application::Faults(), 0);
    Driver::Quit();
    settings = common;
  }

 private:
  // A node name that begins with '@' is a key into the strings table; other names are free. A line
  // break is the one character allowed without a glyph.
  static void InspectText(const Text& text) {
    const std::string& name = text.node().Name();
    EXPECT_TRUE(!name.starts_with('@') || StringsTemplate::Tem(name)) << "no such text key";
    EXPECT_FALSE(text.Overflows()) << text.text;
    for (const char32_t character : utf8::Decode(text.Plain())) {
      EXPECT_TRUE(character == '\n' || Font::Has(character)) << "no glyph in " << text.text;
    }
  }

  // An image without a sprite passes if it is tinted, as a plain area of colour, or if it is not
  // shown. A sprite that is set gets painted even when its image is hidden.
  void InspectImage(const Image& image) {
    const bool shown = image.Enabled() && image.node().ActiveInHierarchy();
    EXPECT_TRUE(image.sprite || image.color != kWhite || !shown) << "a picture is missing";
    InspectSprite(image.sprite);
  }

  std::set<std::string> mPainted;
};

class AuditInEachLanguage : public Audit, public testing::WithParamInterface<const char*> {
 protected:
  // Set while the fixture is built, before the test body launches or stages anything.
  AuditInEachLanguage() { Set("language", GetParam()); }
};

TEST_P(AuditInEachLanguage, EveryTemplateBuildsWhole) {
  Launch();
  for (const std::string& path : Templates::Paths()) {
    Node& built = *Instantiate(path, Scene::Find("Canvas"));
    Inspect(built);
    built.DestroyNow();
  }
  // This also reaches sprites that no template uses; those painted above are skipped by name.
  for (const std::string& path : Resources<SpriteData>::Paths()) InspectSprite(Resources<SpriteData>::Load(path));
}

TEST_P(AuditInEachLanguage, EveryScreenHoldsItsSampleData) {
  for (const auto& [name, picture] : gallery::Pictures()) {
    SCOPED_TRACE(name);
    Stage(picture, [this] {
      for (Node* top : Scene::TopLevel()) Inspect(*top);
    });
  }
}

TEST_P(AuditInEachLanguage, EveryAdvertIsMarkedAndEveryStandInSpeaksThePlayersLanguage) {
  Launch();
  const bool english = std::string_view(GetParam()) == "en";
  for (const char* name :
       {"RewardedVideo", "KorvelVideo", "Interstitial", "Banner", "NativeAdvert", "Offerwall", "Consent", "Login"}) {
    SCOPED_TRACE(name);
    Node& built = *Instantiate(std::string(platform::desktop::StandInScreen::kFolder) + name);
    // The words are copied out because the node is destroyed before they are checked.
    std::vector<std::string> shown;
    for (const Text* text : built.GetInChildren<Text>()) shown.push_back(text->Plain());
    built.DestroyNow();

    const bool advert = std::string_view(name) != "Consent" && std::string_view(name) != "Login";
    if (advert) {
      EXPECT_THAT(shown, Contains(AdvertWords("mark")));
    }
    for (const std::string& text : shown) {
      // The search below is case-sensitive, so the text is lowered first. The lambda takes an
      // unsigned char because std::tolower is undefined for negative values, which bytes of UTF-8
      // can be.
      std::string lower = text;
      std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
      EXPECT_THAT(lower, Not(AnyOf(HasSubstr("placeholder"), HasSubstr("would"), HasSubstr("sample"))));
      for (const AdvertText& row : AdvertTexts()) {
        // A row that reads the same in English and German proves nothing when it shows up, so it
        // is left out, for Portuguese as well.
        if (!english && row.english != row.german) {
          EXPECT_NE(text, row.english);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Content, AuditInEachLanguage, testing::Values("en", "de", "pt"),
                         [](const auto& info) { return info.param; });

/// Each press takes a launch, so the screens are shared out among tests that can run side by side.
class ButtonAudit : public Audit, public testing::WithParamInterface<size_t> {};
constexpr size_t kShares = 8;

TEST_P(ButtonAudit, EveryButtonOfEveryScreenCanBePressed) {
  std::set<std::string> pressed;
  size_t place = 0;
  for (const auto& [name, picture] : gallery::Pictures()) {
    // Hands out neighbouring pictures by their place. Of 20 pictures, places 0 to 2 give 0 and go
    // to share 0, while 3 and 4 give 1. The place must advance even for pictures that are skipped.
    if (place++ * kShares / gallery::Pictures().size() != GetParam()) continue;
    // Goes round again as long as the last launch pressed something new. A picture with three new
    // buttons is staged four times, the last time finding none.
    for (bool pressedOne = true; std::exchange(pressedOne, false);) {
      Stage(picture, [&] {
        for (const std::string& button : State().buttons) {
          // Noted before the click, so a button that fails is not tried again. The set spans the
          // pictures of this share, so a button they have in common is pressed once.
          if (!pressed.insert(button).second) continue;
          SCOPED_TRACE(button);
          Click(button);
          Wait(0.5);
          EXPECT_EQ(Application::Faults(), 0);
          pressedOne = true;
          break;
        }
      });
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Share, ButtonAudit, testing::Range<size_t>(0, kShares));

}  // namespace
}  // namespace pellora
