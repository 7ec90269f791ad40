/*
 * Turns typed requests into the one text that a native action takes, and hands it on with the
 * action's code. Fields joins the parts with "|", while the Game Center and analytics requests use
 * commas. Overloads that take separate parts build the text and call the one-text overload. The
 * start-up advert also depends on a stored first-play flag and a debounce, and the common
 * notifications on the local clock.
 */
#include "sdk/kv_native_requests.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "foundation/split.h"
#include "foundation/stored.h"
#include "sdk/kv_utils.h"

namespace pellora {
namespace {

/// The fields of a request are joined by "|".
template <class... More>
std::string Fields(std::string_view first, const More&... more) {
  // The fold starts from `first`, so no bar leads the text: "id", '1', -2 and -1 give
  // "id|1|-2|-1". An empty field keeps its bar, which holds the later ones in place.
  return (std::string(first) + ... + fmt::format("|{}", more));
}

}  // namespace

void KVNativeRequests::SendEMail(Word toAddress, Word subject, Word content, Word attachment) {
  SendEMail(Fields(toAddress, subject, content, attachment));
}

void KVNativeRequests::FacebookUploadPhoto(Word photoFileName, Word description, Word facebookId) {
  // The id leads the text although it is the last parameter.
  CallAction_Void(ACTION_VOID_UPLOAD_PHOTO_FACEBOOK, Fields(facebookId, photoFileName, description));
}

void KVNativeRequests::SharePhoto(Word photoFileName, Word description, Word facebookId) {
  FacebookUploadPhoto(photoFileName, description, facebookId);
}

// The last two arguments are dropped. The id is empty, so the text begins with "|".
void KVNativeRequests::RichSharePhoto(Word photoFileName, Word description, Word, Word) {
  SharePhoto(photoFileName, description, {});
}

void KVNativeRequests::ShowMessageBox(Word titleAndMessage) { log::Info(titleAndMessage); }
void KVNativeRequests::ShowMessageBox(Word title, Word message) { ShowMessageBox(Fields(title, message)); }

void KVNativeRequests::ShowMessageBoxYesNo(Word titleAndMessage, int callbackTag,
                                           const OnActionCallbackDelegate& callback) {
  CallAction_Void_Callback(ACTION_VOID_CALLBACK_DIALOG_YESNO, callbackTag, titleAndMessage, callback);
}

void KVNativeRequests::ShowMessageBoxYesNo(Word title, Word message, int callbackTag,
                                           const OnActionCallbackDelegate& callback) {
  ShowMessageBoxYesNo(Fields(title, message), callbackTag, callback);
}

void KVNativeRequests::ShowAds(Word adsId, char adSize, int x, int y) {
  CallAction_Void(_ACTION_VOID_SHOW_ADS, Fields(adsId, adSize, x, y));
}

void KVNativeRequests::ShowChartboost(ChartboostLocation location) {
  // Sends the enumerator's number, so Startup goes out as "1".
  CallAction_Void(ACTION_VOID_CHARTBOOST, std::to_string(static_cast<int>(location)));
}

void KVNativeRequests::ChartboostParentControlPass(bool didPass) {
  CallAction_Void(_ACTION_VOID_CB_PARENTCONTROL_RESULT, didPass ? ACTION_RESULT_YES : ACTION_RESULT_NO);
}

void KVNativeRequests::ShowChartboostOnPlayButton() {
  constexpr char kFirstPlayKey[] = "isFirstPlay";
  constexpr float kDebounceSeconds = 3;
  static RunLocal<bool> asked;
  if (!KVUtils::CanClick("playClick", kDebounceSeconds)) return;
  // A flag that was never stored reads as 1. Returning here leaves `asked` false, so a later click
  // in the same run, once past the debounce, can still ask for the advert.
  if (Prefs::GetInt(kFirstPlayKey, 1) == 1) return setting::SetInt(kFirstPlayKey, 0);
  if (!std::exchange(*asked, true)) ShowChartboost(ChartboostLocation::Startup);
}

void KVNativeRequests::AddLocalNotification(Word notifiText, int waitSecond, bool clearAllNotifi, Word soundFileName) {
  // The braces turn the flag into 0 or 1, since fmt would write a bool as "true" or "false".
  CallAction_Void(_ACTION_VOID_LOCAL_NOTIFI_ADD, Fields(notifiText, waitSecond, int{clearAllNotifi}, soundFileName));
}

void KVNativeRequests::AddCommonLocalNotifications(Word morrowMsg, Word day357Msg, Word day468Msg) {
  constexpr int kNoon = 12, kEvening = 18;
  const DateTime now = Calendar::LocalNow();
  const auto add = [&now](Word texts, std::initializer_list<int> days, int hour) {
    const std::vector<std::string> choices = SplitText(texts, "|||");
    // Picked once for the whole group, so days 3, 5 and 7 carry the same text.
    const std::string& text = choices[Random::Range(0, static_cast<int>(choices.size()))];
    for (const int day : days) {
      // The day can pass the end of the month, as in 31 + 1, and FromLocal has to carry it over.
      // Minutes are left out, so at 14:35 the first text aims at tomorrow's 14:00.
      const double wait = Calendar::FromLocal({now.year, now.month, now.day + day, hour}) - Calendar::UnixNow();
      // Only the text for tomorrow asks to clear older notifications. It must be added first, or
      // it would clear the others of this set.
      AddLocalNotification(text, static_cast<int>(wait), day == 1, "notifi.mp3");
    }
  };
  add(morrowMsg, {1}, now.hour);
  add(day357Msg, {3, 5, 7}, kNoon);
  add(day468Msg, {4, 6, 8}, kEvening);
}

void KVNativeRequests::GameCenterSubmitScore(int score, Word category) {
  CallAction_Void(_ACTION_VOID_GAMECENTER_SUBMIT_SCORE, fmt::format("{},{}", score, category));
}

void KVNativeRequests::GameCenterSubmitAchievement(float percent, Word achievement) {
  CallAction_Void(_ACTION_VOID_GAMECENTER_SUBMIT_ACHIEVEMENT, fmt::format("{:.2f},{}", percent, achievement));
}

void KVNativeRequests::UmengEvent(Word eventId, const std::vector<std::string>& values) {
  // With no values the text still ends in the comma, as in "start,".
  CallAction_Void(ACTION_VOID_UMENG, fmt::format("{},{}", eventId, fmt::join(values, ",")));
}

}  // namespace pellora
