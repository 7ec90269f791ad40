#include "ui/ui_toggle.h"

#include "board/game_main.h"
#include "engine/storage/prefs.h"
#include "foundation/putils.h"

namespace pellora {
namespace {

void OpenPage(UIToggleGroup::Type type) {
  GameMain* main = GameMain::Singleton();
  if (!main) return;
  switch (type) {
    case UIToggleGroup::Type::Machine: return main->OnClickMenuMachine();
    case UIToggleGroup::Type::Cashout: return main->OnClickMenuCashout();
    case UIToggleGroup::Type::Reedme: return main->OnClickMenuRedeem();
    case UIToggleGroup::Type::Collect: return main->OnClickMenuCollect();
  }
}

}  // namespace

void UIToggleGroup::OnEnable() {
  for (const auto& toggle : toggles) {
    if (toggle->Type() != Type::Machine) continue;
    toggle->SetIsOn(true);
    OnToggle(*toggle);
    return;
  }
}

void UIToggleGroup::Start() {
  for (const auto& toggle : toggles) toggle->OnToggle.Add(*this, &UIToggleGroup::OnToggle);
}

void UIToggleGroup::OnToggle(UIToggle& selected) {
  uIToggleSel = selected;
  for (const auto& toggle : toggles) {
    if (toggle != uIToggleSel && toggle->IsOn()) toggle->SetIsOn(false);
  }
  OpenPage(selected.Type());
  Prefs::SetInt("MENU_TOGGLE", static_cast<int>(selected.Type()));
}

void UIToggle::SetIsOn(bool on) {
  _isOn = on;
  ShowState();
}

void UIToggle::Toggle() {
  if (_isOn) return;
  SetIsOn(true);
  OnToggle(*this);
}

void UIToggle::Update() {
  switch (type) {
    case UIToggleGroup::Type::Machine: _isNew = PUtils::IsMachineNew(); break;
    case UIToggleGroup::Type::Cashout: _isNew = PUtils::IsCashoutNew(); break;
    case UIToggleGroup::Type::Reedme: _isNew = PUtils::IsRedeemNew(); break;
    case UIToggleGroup::Type::Collect: _isNew = PUtils::IsCollectNew(); break;
  }
  ShowState();
}

void UIToggle::ShowState() {
  onButton->SetEnabled(_isOn);
  offButton->SetEnabled(!_isOn);
  onImage->node().SetActive(_isOn);
  offImage->node().SetActive(!_isOn);
  newImageOn->node().SetActive(_isNew && _isOn);
  newImageOff->node().SetActive(_isNew && !_isOn);
}

}  // namespace pellora
