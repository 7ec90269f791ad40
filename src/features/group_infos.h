#pragma once

#include "engine/ui/text.h"

namespace pellora {

/// Writes the rule of the help page that says how fast energy refills in the player's config group.
class GroupInfos final : public Component {
 public:
  Ref<Text> Info_Time_Rec_Label_;

 private:
  void Start() override;
};

}  // namespace pellora
