#include "content/hub/hub.h"
#include "content/kit/kit.h"
#include "foundation/local_language.h"

namespace pellora::content {
namespace {

constexpr char kName[] = "TextMessage";
/// Above the game's own canvases.
constexpr int kOrder = 50;
constexpr float kSlideSeconds = 0.35f, kStaySeconds = 30;

/// What stands before the phone number and before the code. The sender words these, so the text table has neither.
std::pair<std::string, std::string> Wording() {
  switch (LocalLanguage::Current()) {
    case Language::German: return {"SMS an ", "Dein Pellora-Code ist "};
    case Language::Portuguese: return {"SMS para ", "Seu código Pellora é "};
    default: return {"Text message to ", "Your Pellora code is "};
  }
}

}  // namespace

void ShowTextMessage(const std::string& phone, const std::string& code) {
  if (Node* older = Scene::Find(kName)) older->DestroyNow();
  Node& root = Scene::Create(kName);
  auto& canvas = root.Add<Canvas>();
  canvas.order = kOrder;
  const Action dismiss = root.Guarded([&root] { root.Destroy(); });
  canvas.After(kStaySeconds, dismiss);

  // At the top, as a phone shows it: over the balances, left of the help and settings buttons, so that it covers none
  // of the top bar's buttons, nor the title of a dialog on the shortest screens.
  const Vec2 size(440, 104);
  constexpr float kFromTop = 8, kX = -60;
  Node& note =
      kit::Hotspot(kit::Edge(root, "Top", kit::kTop), "Note", {kX, size.y}, size).OnClick(root, dismiss).node();
  kit::Picture(note, "Paper", kit::RoundedSprite(), {0, 0}, size, Color::Hex(0xf6f3ff));
  kit::Emoji(note, "💬", {-180, 0}, 52);
  const auto line = [&note](std::string text, float textSize, Color color, float y) {
    const TextStyle style{.size = textSize, .color = color, .face = Typeface::Body};
    kit::Label(note, std::move(text), style, {28, y}, 360).horizontal = Text::Align::Start;
  };
  const auto [beforePhone, beforeCode] = Wording();
  line(beforePhone + phone, 22, Color::Hex(0x6b6488), 24);
  line(beforeCode + code, 28, kit::kInk, -16);
  tween::LocalMoveY(note, -kFromTop - size.y / 2, kSlideSeconds).With(Ease::OutBack);
}

}  // namespace pellora::content
