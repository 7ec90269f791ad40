#pragma once

#include <cstdint>

#include "engine/ui/text.h"

namespace pellora {

/// Writes the time that is left of the arena's day on a label, once a second.
class ArenaCountdown {
 public:
  /// Starts afresh from the host's last word. `ended` runs when the time runs out, but not if it was out already: the
  /// host would be asked again at once, and again for each such answer.
  void Restart(const Object& owner, Text& label, Action ended = {});
  void Stop() { Timer_.Stop(); }

 private:
  /// False when the time is out.
  bool Show() const;

  Ref<Text> mLabel;
  Timer Timer_;
  /// In Unix seconds.
  int64_t EndTimeStamp_ = 0;
};

/// The main screen's way into the arena, with the player's rank and the time left.
class ArenaButton final : public Component {
 public:
  void OnClicked();

  Ref<Text> RankLabel_, TimeLabel_;

 private:
  void Awake() override;
  void Start() override;
  void OnDateUpdate();

  ArenaCountdown mCountdown;
};

}  // namespace pellora
