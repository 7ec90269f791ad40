/*
 * Takes a snapshot of the running game and prints it as JSON. The numbers come from the game's own
 * counters; the interface is read from the scene, by walking down each canvas for texts that can
 * be seen and by asking the input for controls that can be pressed. Reading changes nothing in the
 * game.
 */
#include "drive/game_state.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "board/board_tally.h"
#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "foundation/compatible.h"
#include "foundation/putils.h"
#include "slots/hot_mode.h"
#include "ui/dialog_base.h"

namespace pellora {
namespace {

constexpr double kCentsPerDollar = 100;

/// A box in canvas units.
struct Bounds {
  // Takes two opposite corners to world space. A node of 100 by 40 with its pivot in the middle
  // runs from (-50, -20) to (50, 20) before that. A negative scale swaps the corners, which min
  // and max put right.
  static Bounds Of(const Node& node) {
    const Vec2 low = -node.Size() * node.Pivot();
    const Vec2 a = node.ToWorld(Vec3(low, 0));
    const Vec2 b = node.ToWorld(Vec3(low + node.Size(), 0));
    return {glm::min(a, b), glm::max(a, b)};
  }

  // Boxes that lie apart give a minimum above the maximum, which is what Empty looks for: 0 to 10
  // within 20 to 30 gives 20 to 10. Boxes that just touch are not empty.
  Bounds Within(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool Empty() const { return min.x > max.x || min.y > max.y; }

  Vec2 min;
  Vec2 max;
};

// Visits a parent before its children, which gives the order from back to front. `clip` is a copy,
// so a mask narrows it for its own subtree and not for its siblings.
void CollectTexts(const Node& node, Bounds clip, std::vector<std::string>& texts) {
  const auto* group = node.Get<CanvasGroup>();
  // Leaves out the whole subtree, since children of a hidden, flattened or transparent node cannot
  // be seen either.
  if (!node.ActiveInHierarchy() || node.LocalScale().x == 0 || (group && group->alpha <= 0)) return;
  if (const auto* text = node.Get<Text>(); text && text->Enabled() && !Bounds::Of(node).Within(clip).Empty()) {
    if (std::string plain = text->Plain(); !plain.empty()) texts.push_back(std::move(plain));
  }
  if (node.Get<Mask>()) clip = clip.Within(Bounds::Of(node));
  for (const Node* child : node.Children()) CollectTexts(*child, clip, texts);
}

void ReadInterface(GameState& state) {
  // The canvas has its origin in the middle, so the screen reaches half its size each way.
  const Vec2 corner = Screen::CanvasSize() / 2.0f;
  for (Node* top : Scene::TopLevel()) {
    if (!top->Get<Canvas>()) continue;
    CollectTexts(*top, {-corner, corner}, state.texts);
    for (const DialogBase* dialog : top->GetInChildren<DialogBase>()) {
      const Node& node = dialog->node();
      // A dialog on its way out still has an active node, but no longer counts as open.
      if (!node.ActiveInHierarchy() || dialog->IsHiding()) continue;
      state.dialogs.push_back(node.TemplatePath().empty() ? node.Name() : node.TemplatePath());
    }
  }
  for (const Input::Target& target : Input::Targets()) state.buttons.push_back(target.control->node().Path());
}

}  // namespace

GameState GameState::Read() {
  GameState state;
  state.energy = PUtils::GetCanDragNumber();
  state.chips = PUtils::GetStarNumber();
  // Rounds to whole cents, as a float such as 7.35f is 7.3499999 when widened: 735 / 100 gives
  // 7.35.
  state.dollars = std::round(PUtils::GetUSDNumber() * kCentsPerDollar) / kCentsPerDollar;
  state.group = Compatible::GetConfigGroup();
  state.pieces = BoardTally::Pieces();
  state.won = BoardTally::Get().won;
  state.lost = BoardTally::Get().lost;
  state.escaped = BoardTally::Get().escaped;
  state.spins = PUtils::GetSlotNumCache();
  state.fever = HotMode::Runs();
  ReadInterface(state);
  return state;
}

std::string GameState::Json() const {
  const nlohmann::ordered_json json = {{"energy", energy}, {"chips", chips}, {"dollars", dollars}, {"group", group},
                                       {"pieces", pieces}, {"won", won},     {"lost", lost},       {"escaped", escaped},
                                       {"spins", spins},   {"fever", fever}, {"dialogs", dialogs}, {"buttons", buttons},
                                       {"texts", texts}};
  // The indent of -1 keeps it on one line. Bytes that are not valid UTF-8 are replaced, where the
  // default would throw and lose the whole state.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace pellora
