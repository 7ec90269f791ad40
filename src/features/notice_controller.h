#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/ui/text.h"
#include "features/horse_data.h"

namespace pellora {

/// The marquee of players who have cashed out. It asks for a new list whenever it has run through one.
class NoticeController final : public Component {
 public:
  static NoticeController* Singleton();
  /// Hides the end of a name.
  static std::string GetUserName(std::string_view name);
  static void DelayRequestHorseData(float seconds);

  void AddMessage(const HorseData::HorseItem& item);
  /// A line with colour markup.
  void AddMessage(std::string text);
  void SetNoticeVisible(bool visible);

  /// Its pivot is its left end.
  Ref<Text> m_TxtMsg;

 private:
  void Awake() override;
  void Start() override;
  void OnHorseData();
  Routine Scroll();

  bool mIsShowed = false;
  std::deque<std::string> m_MsgQueue;
  bool isScrolling = false;
};

}  // namespace pellora
