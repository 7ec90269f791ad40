/*
 * Builds two panels on the main node: the settings with their two switches, and a list that
 * explains the pieces of the game. Both come from TogglePanel, which stores the panel's root in a
 * field of GameMain and hides it. The handler given to the close button is meant to be the one
 * that also opens the panel, so GameMain needs a single method for each.
 */
#include "board/game_main.h"
#include "content/kit/kit.h"
#include "content/looks/piece_sprites.h"
#include "content/menu/menu.h"
#include "content/slots/slots.h"
#include "ui/widgets.h"

namespace pellora::content {
namespace {

/// A panel that one handler both opens and closes.
Node& TogglePanel(GameMain& main, Ref<Node>& root, std::string name, std::string title, Vec2 size,
                  void (GameMain::*toggle)()) {
  // The root is what gets shown and hidden. The returned panel is only its child, so callers add
  // content to it but must not use it to open or close.
  root = main.node().AddChild(std::move(name));
  root->SetActive(false);
  Node& panel = kit::Panel(*root, std::move(title), size, kit::kBlue);
  kit::CloseButton(panel).OnClick(main, toggle);
  return panel;
}

/// Returns its switch, which shows the stored setting `key`.
Button& AddSwitch(Node& panel, std::string name, std::string_view emoji, std::string caption, std::string key,
                  float y) {
  Node& row = kit::Well(panel, name + "Row", {0, y}, {480, 120});
  kit::Emoji(row, emoji, {-182, 2}, 72);
  kit::Label(row, std::move(caption), kit::Bold(38), {-26, 2}, 210).horizontal = Text::Align::Start;

  Button& button = kit::Hotspot(row, std::move(name), {152, 0}, {150, 100});
  // The side is 1 or -1 and puts the knob 36 to the right or left of the track's middle. A knob of
  // 80 then reaches 76 from the middle, 6 past the end of a track that is 140 long.
  const auto state = [&button](std::string stateName, const kit::Palette& palette, kit::Icon icon,
                               float side) -> Image& {
    Image& track = kit::Picture(button.node(), std::move(stateName), kit::Recolored("ui/bar", palette, {16, 0, 16, 0}),
                                {0, 0}, {140, 56});
    Node& knob =
        kit::Picture(track.node(), "Knob", kit::Recolored("ui/round", palette), {side * 36, -2}, {80, 80}).node();
    kit::Picture(knob, icon, {0, 2}, 42);
    return track;
  };
  auto& setting = button.node().Add<UISettingButton>();
  // Each knob stands out of its track, so the two states take turns.
  setting.openImage = state("On", kit::kGreen, kit::Icon::Check, 1);
  setting.closeImage = state("Off", kit::kGrey, kit::Icon::Close, -1);
  // The key only tells the switch which setting to show. The handler that changes it is attached
  // by the caller, so key and handler must concern the same setting.
  setting.configName = std::move(key);
  return button;
}

}  // namespace

void BuildSettingsPanel(GameMain& main) {
  Node& panel = TogglePanel(main, main.mSetting, "SettingsPanel", "@20000", {580, 420}, &GameMain::OnClickSetting);
  AddSwitch(panel, "Sound", "🔊", "@20002", "AUDIO_CONFIG", 52).OnClick(main, &GameMain::OnClickConfigAudio);
  AddSwitch(panel, "Vibration", "📳", "@20004", "SHAKE_CONFIG", -90).OnClick(main, &GameMain::OnClickConfigShake);
}

void BuildInfoPanel(GameMain& main) {
  Node& panel = TogglePanel(main, main.mInfoGo, "InfoPanel", "@10035", {640, 900}, &GameMain::OnClickInfo);
  float y = 314;
  const auto row = [&](Sprite picture, std::string text) {
    // The exchange yields the old height and lowers y for the next call: the rows stand at 314,
    // 204, 94 and so on down to -346 for the seventh. Wells of 102 at steps of 110 leave gaps of
    // 8, and the rows appear in the order of the calls.
    Node& well = kit::Well(panel, "Row", {0, std::exchange(y, y - 110)}, {560, 102});
    kit::Picture(well, "Icon", std::move(picture), {-216, 1}, {88, 84}).keepAspect = true;
    kit::Paragraph(well, std::move(text), {54, 1}, {416, 88}, kit::Prose(27)).horizontal = Text::Align::Start;
  };
  row(looks::PieceSprite("chip01"), "@10017");
  row(looks::PieceSprite("Dollar4"), "@20035");
  row(looks::PieceSprite("1_1"), "@20036");
  row(ReelSymbol(1), "@10020");
  row(looks::PieceSprite("Heart"), "@20051");
  row(looks::PieceSprite("Gift"), "@20052");
  row(looks::PieceSprite("Jackpot"), "@20053");
}

}  // namespace pellora::content
