/*
 * Runs a cycle: a delayed request to the server, an event when the list has arrived, a queue of
 * formatted lines, and a routine that scrolls them one after another. When the queue is empty the
 * routine hides the strip and schedules the next request. isScrolling keeps a second routine from
 * starting while one is at work on the shared text.
 */
#include "features/notice_controller.h"

#include <algorithm>

#include "backend/server2.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "foundation/event_center.h"
#include "foundation/g.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "tables/strings_template.h"

namespace pellora {
namespace {

/// Canvas units: where a line starts, and the left end of the strip.
constexpr float kBeginX = 500;
constexpr float kLeftX = -400;
/// A line of width w takes (w + kBeginX - kLeftX) / kPace seconds.
constexpr float kPace = 120;
/// Seconds before the first request, and the range of those before each further one.
constexpr float kFirstDelay = 3;
constexpr float kShortestPause = 3.5f;
constexpr float kLongestPause = 6.5f;

RunLocal<Ref<NoticeController>> gSingleton;

}  // namespace

NoticeController* NoticeController::Singleton() { return gSingleton->Get(); }

// Counts code points, not bytes, so that no letter is cut in half. "abcd" becomes "abc*", "abcdef"
// becomes "abc***", and a name of 20 letters keeps its first 12.
std::string NoticeController::GetUserName(std::string_view name) {
  const std::u32string letters = utf8::Decode(name);
  const size_t length = letters.size();
  if (length <= 1) return "Guest_***";
  if (length <= 4) return utf8::Encode(letters.substr(0, length - 1)) + "*";
  return utf8::Encode(letters.substr(0, std::min<size_t>(length - 3, 12))) + "***";
}

void NoticeController::DelayRequestHorseData(float seconds) {
  G::Instance()->Delay(seconds, [] { Server2::Singleton()->GetHorseRaceData(); });
}

void NoticeController::Awake() {
  *gSingleton = this;
  // Registered in Awake, so the listener is in place before Start schedules the first request.
  EventCenter::GetInstance().StartListening(EventCenter::kRefreshHorseData, *this, [this](Object*) { OnHorseData(); });
}

void NoticeController::Start() {
  SetNoticeVisible(false);
  DelayRequestHorseData(kFirstDelay);
}

void NoticeController::SetNoticeVisible(bool visible) {
  mIsShowed = visible;
  // Hides by scale and leaves the node active.
  node().SetLocalScale(visible ? 1 : 0);
}

void NoticeController::OnHorseData() {
  // Drops lines that have not been shown yet. The one on screen has left the queue already and
  // scrolls to its end.
  m_MsgQueue.clear();
  for (const HorseData::HorseItem& item : HorseData::Instance().HorseList()) AddMessage(item);
}

void NoticeController::AddMessage(const HorseData::HorseItem& item) {
  // A name from the host can neither open a tag nor break the line.
  std::u32string name = utf8::Decode(GetUserName(item.UserName));
  std::ranges::replace(name, U'<', U'‹');
  std::ranges::replace(name, U'\n', U' ');
  std::string line = Format(
      "<color=#0aff0a>{0}</color> <color=#ffcc5d>{1}</color> <color=#ffcc5d>{2}</color> <color=#0aff0a>+${3}</color>",
      StringsTemplate::Text("@20107"), utf8::Encode(name), StringsTemplate::Text("@20108"), item.CashMoney);
  Logger::Log(line);
  AddMessage(std::move(line));
}

void NoticeController::AddMessage(std::string text) {
  if (!mIsShowed) SetNoticeVisible(true);
  m_MsgQueue.push_back(std::move(text));
  // A running Scroll looks at the queue again after its current line and picks this one up itself.
  if (!isScrolling) StartRoutine(Scroll());
}

Routine NoticeController::Scroll() {
  isScrolling = true;
  while (!m_MsgQueue.empty()) {
    m_TxtMsg->text = std::move(m_MsgQueue.front());
    m_MsgQueue.pop_front();
    const float distance = m_TxtMsg->PreferredWidth() + kBeginX - kLeftX;
    const float duration = distance / kPace;

    Node& line = m_TxtMsg->node();
    line.SetLocalPosition({kBeginX, line.LocalPosition().y, line.LocalPosition().z});
    tween::LocalMoveX(line, -distance, duration).With(Ease::Linear);
    co_await Seconds(duration);
    // Gives the tween one more frame to reach its end before the next line resets the position.
    co_await NextFrame();
  }
  // Nothing is awaited between finding the queue empty and this line, so no message can slip in
  // unseen; a later one starts a new routine.
  isScrolling = false;
  SetNoticeVisible(false);
  DelayRequestHorseData(Random::Range(kShortestPause, kLongestPause));
}

}  // namespace pellora
