#pragma once

#include "engine/scene/component.h"

namespace pellora {

/// Schedules a week of reminders whenever the game goes to the background, and cancels them when it returns.
class Notifications final : public Component {
 private:
  void OnApplicationFocus(bool focused) override;
};

}  // namespace pellora
