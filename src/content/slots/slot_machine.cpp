/*
 * Builds the slot machine at the top of the screen: a case with three masked reels, a ring of
 * lamps, a win flash and the tip that slides in beside it. ReelMachine, ReelShow and RLXMachine
 * all sit on the case's node. ReelMachine announces starts, stops and matches, and ReelShow turns
 * these into sound and light. Each frame it picks one of three lamp patterns from the time left to
 * flash and whether the reels are spinning.
 */
#include <cmath>

#include "board/game_main.h"
#include "content/kit/kit.h"
#include "content/scenes/scenes.h"
#include "content/slots/slots.h"
#include "engine/animation/reel_machine.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "slots/rlx_machine.h"
#include "ui/ui_effect.h"

namespace pellora::content {
namespace {

constexpr int kSymbols = 8;
const Vec2 kCaseSize{420, 190};
const Vec2 kReelSize{114, 144};
constexpr float kReelPitch = 120;
/// Seconds that a win flashes.
constexpr float kFlashTime = 3;

/// The machine's own light and sound: its lamps idle, chase while the reels turn and blink on a win.
class ReelShow final : public Component {
 public:
  explicit ReelShow(ReelMachine& machine) : mMachine(machine) {
    // A new spin ends the flash of the last win at once. The whirr started here goes on until the
    // finished event stops it.
    machine.started.Add(*this, [this] {
      mFlashLeft = 0;
      mWhirr.Play(Audio::Load("Audio/reel_spin"), 1, true);
    });
    machine.reelFinished.Add(*this, [this](int) { mClunk.PlayOneShot(Audio::Load("Audio/reel_stop")); });
    machine.middleMatch.Add(*this, [this] { mFlashLeft = kFlashTime; });
    machine.finished.Add(*this, [this] { mWhirr.Stop(); });
  }

  /// In order around the case.
  std::vector<Ref<Image>> lamps;
  Ref<CanvasGroup> flash;

 private:
  // Needs flash to be set before the first frame, which BuildSlotMachine does right after adding
  // the component.
  void Update() override {
    mFlashLeft = std::max(0.0f, mFlashLeft - Time::Delta());
    const bool won = mFlashLeft > 0;
    // Of every 0.3 seconds the light is on for 0.17 and off for 0.13. At zero the result is false,
    // but then won is false as well.
    const bool blink = std::fmod(mFlashLeft, 0.3f) > 0.13f;
    flash->node().SetActive(won);
    flash->alpha = blink ? 1 : 0.45f;

    const auto step = static_cast<int64_t>(Time::Now() * (mMachine->Spinning() ? 14 : 2));
    // Without a win every third lamp is lit, and the pattern moves on one lamp per step: at step 4
    // lamps 1, 4, 7 and so on are on. The difference soon turns negative, which is harmless
    // because only a remainder of 0 counts. The 24 lamps divide evenly by 3, so the ring has no
    // seam.
    for (int64_t i = 0; const auto& lamp : lamps) lamp->SetEnabled(won ? blink : (i++ - step) % 3 == 0);
  }

  Ref<ReelMachine> mMachine;
  AudioSource mWhirr;
  AudioSource mClunk;
  float mFlashLeft = 0;
};

Reel& BuildReel(Node& machine, int index) {
  // Reels 0, 1 and 2 stand at x = -120, 0 and 120, which leaves 6 units between drums 114 wide.
  const Vec2 position{kReelPitch * static_cast<float>(index - 1), 0};
  Node& drum =
      kit::Picture(machine, "Reel" + std::to_string(index + 1), sprite::Svg("slots/drum"), position, kReelSize).node();
  // Cuts the strip off at the drum's outline; otherwise symbols above and below the window would
  // show over the case.
  drum.Add<Mask>();
  auto& reel = kit::Layer(drum, "Strip").Add<Reel>();
  reel.spacing = 92;
  for (int value = 1; value <= kSymbols; ++value) {
    const Sprite symbol = ReelSymbol(value);
    reel.items.push_back(
        {kit::Picture(reel.node(), std::to_string(value), symbol, {0, 0}, symbol->size).node(), value});
  }
  // At rest it shows three different prizes, so that it never looks like a win.
  reel.position = std::array{6.0f, 0.0f, 1.0f}[index];
  kit::Layer(drum, "Shade").Add<Image>(sprite::Svg("slots/drum_shade"));
  return reel;
}

void BuildLamps(Node& machine, ReelShow& show) {
  constexpr int kPerRow = 12;
  for (int i = 0; i < 2 * kPerRow; ++i) {
    const float side = i < kPerRow ? 1 : -1;
    // The first 12 lamps run left to right along the top, from x = -165 to 165. For the rest the
    // sign flips both coordinates, so lamp 12 lies at (165, -83), right under lamp 11, and the row
    // runs back to the left. That keeps the chase going round the case.
    const Vec2 position = side * Vec2(-165 + 30 * (i % kPerRow), 83);
    kit::Picture(machine, "Bulb", sprite::Svg("slots/bulb"), position, {14, 14});
    // Only the lamp is switched, and the bulb under it stays visible when the light is off.
    show.lamps.emplace_back(kit::Picture(machine, "Lamp", sprite::Svg("slots/lamp"), position, {34, 34}));
  }
}

CanvasGroup& BuildFlash(Node& machine) {
  Node& flash = kit::Layer(machine, "Flash");
  kit::Picture(flash, "Line", sprite::Svg("slots/win_line"), {0, 0}, {400, 140});
  kit::Sparkles(flash, {0, 0}, kCaseSize, 24);
  flash.SetActive(false);
  return flash.Add<CanvasGroup>();
}

}  // namespace

void BuildSlotMachine(GameMain& main) {
  // The backboard takes the same share of every screen, so the reels stand at a fraction of its height.
  Node& node = kit::Picture(main.node(), "AllReels", sprite::Svg("slots/case"), {0, 0}, kCaseSize).node();
  node.SetAnchor({0.5f, 0.836f});
  auto& machine = node.Add<ReelMachine>();
  for (int index = 0; index < 3; ++index) machine.reels.emplace_back(BuildReel(node, index));

  auto& show = node.Add<ReelShow>(machine);
  BuildLamps(node, show);
  // Built after the reels and lamps, so the win line and sparkles are drawn over them.
  show.flash = BuildFlash(node);

  auto& tip = main.node().AddChild("SlotTip").Add<UIEffect_Slot>();
  tip.autoReverse = false;
  // Takes row 0 on the left; the drop counters use rows 1 to 3 below it.
  tip.mText = DressSlideInTip(tip, Side::Left, 0, sprite::Emoji("🎰"), "");
  node.Add<RLXMachine>().getSlotTip = tip;
}

}  // namespace pellora::content
