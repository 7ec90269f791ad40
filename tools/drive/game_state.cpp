#include "drive/game_state.h"

#include <nlohmann/json.hpp>

#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace pellora {
namespace {

/// A box in canvas units.
struct Bounds {
  static Bounds Of(const Node& node) {
    const Vec2 low = -node.Size() * node.Pivot();
    const Vec2 a = node.ToWorld(Vec3(low, 0));
    const Vec2 b = node.ToWorld(Vec3(low + node.Size(), 0));
    return {glm::min(a, b), glm::max(a, b)};
  }

  Bounds Within(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool Empty() const { return min.x > max.x || min.y > max.y; }

  Vec2 min;
  Vec2 max;
};

void CollectTexts(const Node& node, Bounds clip, std::vector<std::string>& texts) {
  const auto* group = node.Get<CanvasGroup>();
  if (!node.ActiveInHierarchy() || node.LocalScale().x == 0 || (group && group->alpha <= 0)) return;
  if (const auto* text = node.Get<Text>(); text && text->Enabled() && !Bounds::Of(node).Within(clip).Empty()) {
    if (std::string plain = text->Plain(); !plain.empty()) texts.push_back(std::move(plain));
  }
  if (node.Get<Mask>()) clip = clip.Within(Bounds::Of(node));
  for (const Node* child : node.Children()) CollectTexts(*child, clip, texts);
}

void ReadInterface(GameState& state) {
  const Vec2 corner = Screen::CanvasSize() / 2.0f;
  for (Node* top : Scene::TopLevel()) {
    if (!top->Get<Canvas>()) continue;
    CollectTexts(*top, {-corner, corner}, state.texts);
    // TODO(wire): state.dialogs, the TemplatePath of every active DialogBase in top->GetInChildren<DialogBase>()
  }
  for (const Input::Target& target : Input::Targets()) state.buttons.push_back(target.control->node().Path());
}

}  // namespace

GameState GameState::Read() {
  GameState state;
  // TODO(wire): state.energy, state.chips, state.dollars (rounded to cents) from PUtils
  // TODO(wire): state.group = Compatible::GetConfigGroup()
  // TODO(wire): state.won, state.lost, state.escaped from BoardTally
  // TODO(wire): state.spins (spins run by RLXMachine in this run), state.fever = HotMode::IsFoverMode
  if (const Node* board = Scene::Find("LevelOption")) {
    state.pieces = static_cast<int>(std::ranges::count_if(
        board->Children(), [](const Node* piece) { return piece->ActiveSelf() && piece->Name() != "destoryNode"; }));
  }
  ReadInterface(state);
  return state;
}

std::string GameState::Json() const {
  const nlohmann::ordered_json json = {
      {"energy", energy}, {"chips", chips},     {"dollars", dollars}, {"group", group}, {"pieces", pieces},
      {"won", won},       {"lost", lost},       {"escaped", escaped}, {"spins", spins}, {"fever", fever},
      {"dialogs", dialogs}, {"buttons", buttons}, {"texts", texts}};
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace pellora
