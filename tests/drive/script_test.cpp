/*
 * Feeds short scripts to a running game and checks the failure message, the clicks that arrive and
 * the state reported afterwards. The fixture starts the game, Run turns a script's exception into
 * text, and AddButton puts buttons on a canvas above the game's own.
 */
#include "drive/script.h"

#include <sstream>

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "support/game_test.h"

namespace pellora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ScriptTest : public GameTest {
 protected:
  ScriptTest() { Start(); }

  /// The script's failure; empty when there is none.
  std::string Run(const std::string& text) {
    // What the script prints is dropped. An exception of another kind than runtime_error is not
    // caught here and fails the test.
    std::istringstream script(text);
    std::ostringstream out;
    try {
      RunScript(*this, script, out);
      return {};
    } catch (const std::runtime_error& failure) {
      return failure.what();
    }
  }

  /// A labelled button on top of the game, which adds its name to `clicks`.
  Node& AddButton(const std::string& name, Vec2 position) {
    // The first call makes the canvas and later ones find it again, so the buttons are siblings
    // with paths such as "Top/Above".
    Node* canvas = Scene::Find("Top");
    if (!canvas) {
      canvas = &Scene::Create("Top");
      canvas->KeepAcrossScenes();
      canvas->Add<Canvas>().order = 1000;
    }
    Node& node = canvas->AddChild(name);
    node.SetAnchoredPosition(position);
    node.SetSize({100, 100});
    node.Add<Text>().text = name;
    node.Add<Button>().OnClick(node, [this, name] { clicks += name + ";"; });
    return node;
  }

  std::string clicks;
};

TEST_F(ScriptTest, RefusesAMalformedCommand) {
  for (const char* line : {"jump", "wait", "wait -1", "wait nan", "wait 1s", "wait 1 2", "tap 0.5", "tap 360 640",
                           "drag 0 0 1 1", "click", "type hello", "focus away", "skip inf", "shot", "state now"}) {
    // The empty first line shows that blank lines count towards the reported number.
    EXPECT_THAT(Run(std::string("\n") + line), testing::StartsWith("line 2: ")) << line;
  }
}

TEST_F(ScriptTest, PressesAndReportsOnlyWhatAPlayerCouldReach) {
  AddButton("Corner", {-270, 480});
  // These two share a place, and the one added later covers the other.
  AddButton("Below", {0, 0});
  AddButton("Above", {0, 0});
  AddButton("Hidden", {200, 0}).SetActive(false);
  AddButton("Outside", {2000, 0});

  EXPECT_EQ(Run("tap 0.125 0.125\nclick Top/Above"), "");
  EXPECT_THAT(Run("click Below"), HasSubstr("covered"));
  EXPECT_THAT(Run("click Hidden"), HasSubstr("hidden"));
  // Part of a name does not match, though "Below" alone and the full path "Top/Above" are both
  // understood.
  EXPECT_THAT(Run("click bove"), HasSubstr("no control"));
  EXPECT_EQ(clicks, "Corner;Above;");

  const GameState state = State();
  // The button added later comes first, ahead of Corner, which was added before it.
  EXPECT_EQ(state.buttons.at(0), "Top/Above");
  EXPECT_EQ(state.buttons.at(1), "Top/Corner");
  EXPECT_THAT(state.texts, testing::AllOf(Contains("Corner"), Not(Contains("Hidden")), Not(Contains("Outside"))));
}

TEST_F(ScriptTest, InTheBackgroundOnlyTheCalendarMoves) {
  const double gameTime = Time::Now();
  const double date = Calendar::UnixNow();
  // Waiting 10 seconds and skipping back 3 leaves the date 7 seconds on, while game time stands
  // still. The tap on the fourth line is what fails.
  EXPECT_THAT(Run("focus off\nwait 10\nskip -3\ntap 0.5 0.5"), HasSubstr("line 4: the game is in the background"));
  EXPECT_EQ(Time::Now(), gameTime);
  EXPECT_NEAR(Calendar::UnixNow(), date + 7, 0.01);
}

}  // namespace
}  // namespace pellora
