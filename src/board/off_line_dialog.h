#pragma once

#include <cstdint>

#include "engine/ui/text.h"
#include "ui/dialog_base.h"

namespace pellora {

/// Turns time away into energy. The grant is silent: the game never opens the dialog that would offer it.
class OffLineDialog final : public DialogBase {
 public:
  /// Adds the time since the game went to the background to the stored total.
  static void AddTotalOfflineTime();
  /// Grants the energy of the stored total and clears it. Less than one unit's worth is kept, and the answer is false.
  static bool ShowDialog();

  /// Offers the energy of that many seconds.
  void Init(std::int64_t time);
  void OnClickReceive();
  /// Three times the energy, for a video.
  void OnClickWatch();
  void OnClickedClose() { OnClickReceive(); }

  Ref<Text> m_earnText, m_timeLabel;

 private:
  int m_earnNum = 0;
};

}  // namespace pellora
