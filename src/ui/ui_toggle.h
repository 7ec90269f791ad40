#pragma once

#include <vector>

#include "engine/ui/controls.h"

namespace pellora {

class UIToggle;

/// The menu's tabs: exactly one is on, and it opens its page. Whenever the group is enabled, that is the machine tab.
class UIToggleGroup final : public Component {
 public:
  enum class Type { Machine, Cashout, Reedme, Collect };

  void OnToggle(UIToggle& selected);

  std::vector<Ref<UIToggle>> toggles;
  Ref<UIToggle> uIToggleSel;

 private:
  void OnEnable() override;
  void Start() override;
};

/// One tab, with its badge for new content. Bind its buttons to Toggle. Each image stands on an object below the
/// tab's, which is shown and hidden with all that it holds.
class UIToggle final : public Component {
 public:
  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);
  UIToggleGroup::Type Type() const { return type; }
  void Toggle();

  Ref<Button> onButton;
  Ref<Button> offButton;
  Ref<Image> onImage;
  Ref<Image> offImage;
  Ref<Image> newImageOn;
  Ref<Image> newImageOff;
  Event<UIToggle&> OnToggle;
  UIToggleGroup::Type type = UIToggleGroup::Type::Machine;

 private:
  void Start() override { ShowState(); }
  void Update() override;
  void ShowState();

  bool _isOn = false;
  bool _isNew = true;
};

}  // namespace pellora
