/*
 * Declares the requests to the native layer, together with the codes and texts they use. Each
 * wrapper packs its arguments into one text and calls one of the CallAction functions, which do
 * nothing here or return an empty text. Yes-or-no questions go through Confirms, which takes that
 * empty text as no. Some device queries skip this path and return a constant, and the plain
 * message boxes go to the log.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "sdk/kv_action_codes.h"

namespace pellora {

/// The part of KVUtils that asks things of the maker's native layer. This game's layer takes no requests: they are
/// dropped, callbacks never run, and every question is answered with the empty text, no or 0.
class KVNativeRequests : public KVActionCodes {
 public:
  using OnActionCallbackDelegate = std::function<void(int tag, const std::string& value)>;
  using Word = std::string_view;

  // The position of an enumerator is what ShowChartboost sends, from 0 for Default to 3 for
  // LevelComplete, so reordering them changes the request.
  enum class ChartboostLocation { Default, Startup, HomeScreen, LevelComplete };

  // Confirms accepts just "Y"; "O" or an empty answer counts as no.
  static constexpr Word ACTION_RESULT_YES = "Y", ACTION_RESULT_NO = "N", ACTION_RESULT_OK = "O";
  // The sizes are digit characters and not numbers: '1' is written as "1" into the request, where
  // an int made from it would read 49.
  static constexpr char ADSIZE_BANNER = '1', ADSIZE_IAB_MRECT = '2', ADSIZE_IAB_BANNER = '3';
  static constexpr char ADSIZE_IAB_LEADERBOARD = '4', ADSIZE_BANNER_AUTO = '5';
  // The numbers repeat on both axes: -1 is left for x but top for y, so a value has meaning only
  // together with its axis.
  static constexpr int ADPOS_X_LEFT = -1, ADPOS_X_CENTER = -2, ADPOS_Y_TOP = -1, ADPOS_Y_BOTTOM = -2;
  static constexpr int ADWH_AUTO = 0, ADWH_FULLSCREEN = -1;
  // Here -1 is right and bottom, the opposite of ADPOS above, so the two sets can't be exchanged.
  static constexpr int MOREGAME_BUTTON_POS_X_RIGHT = -1, MOREGAME_BUTTON_POS_Y_BOTTOM = -1;
  static constexpr char MOREGAME_TEXT_HIDE = '0', MOREGAME_TEXT_COLOR_WHITE = '1', MOREGAME_TEXT_COLOR_BLACK = '2';
  // Orientations are texts, as the answers of CallAction_Retstr are. An empty answer equals none
  // of them, not even "0" for unknown.
  static constexpr Word DEVICE_ORIENTATION_UNKNOWN = "0";
  static constexpr Word DEVICE_ORIENTATION_FACEUP = "1", DEVICE_ORIENTATION_FACEDOWN = "2";
  static constexpr Word DEVICE_ORIENTATION_LandscapeLeft = "3", DEVICE_ORIENTATION_LandscapeRight = "4";
  static constexpr Word DEVICE_ORIENTATION_Portrait = "5", DEVICE_ORIENTATION_PortraitUpsideDown = "6";

  // Every request ends in one of these three.
  static void CallAction_Void(int /*actiontype*/, Word /*param*/ = {}) {}
  // The callback is not stored, so nothing that it captures is kept alive by this call.
  static void CallAction_Void_Callback(int /*actiontype*/, int /*tag*/, Word, const OnActionCallbackDelegate&) {}
  // The empty text is what makes each Confirms question false and each text query below empty.
  static std::string CallAction_Retstr(int /*actiontype*/, Word /*param*/ = {}) { return {}; }

  // Sharing and mail
  static void OpenURL(Word url) { CallAction_Void(ACTION_VOID_OPENURL, url); }
  // Expects the fields already joined in the order address, subject, content, attachment; the
  // overload with four parameters does that.
  static void SendEMail(Word allInOne) { CallAction_Void(ACTION_VOID_SENDMAIL, allInOne); }
  static void SendEMail(Word toAddress, Word subject, Word content, Word attachment);
  static void FacebookUploadPhoto(Word photoFileName, Word description, Word facebookId);
  static void SharePhoto(Word photoFileName, Word description, Word facebookId);
  static void RichSharePhoto(Word photoFileName, Word description, Word URL, Word hashTag);

  // Message boxes. The plain ones are written to the log.
  static void ShowMessageBox(Word titleAndMessage);
  static void ShowMessageBox(Word title, Word message);
  // The game must not wait for the callback before it goes on, because no answer comes.
  static void ShowMessageBoxYesNo(Word titleAndMessage, int callbackTag, const OnActionCallbackDelegate& callback);
  static void ShowMessageBoxYesNo(Word title, Word message, int callbackTag, const OnActionCallbackDelegate& callback);

  // Adverts
  static void ShowAds(Word adsId, char adSize, int x, int y);
  static void HideAds() { CallAction_Void(_ACTION_VOID_HIDE_ADS); }
  static void PrepareAdsFullScreen(Word id) { CallAction_Void(_ACTION_VOID_PREPARE_ADS_FULLSCREEN, id); }
  static void ShowAdsFullScreen() { CallAction_Void(_ACTION_VOID_SHOW_ADS_FULLSCREEN); }
  static bool IsAdsVisible() { return Confirms(_ACTION_RETSTR_ADS_VISIBLE); }
  static bool IsAdsReallyVisible() { return Confirms(_ACTION_RETSTR_ADS_REALLY_VISIBLE); }
  static bool IsInterstitialReady() { return Confirms(ACTION_RETSTR_INTERSTITIAL_READY); }
  // A layout that reserves room for the banner by this size reserves none.
  static Vec2 GetAdsRealSize(char /*adSize*/) { return {0, 0}; }
  static void ShowChartboost(ChartboostLocation location);
  // Sends "Y" or "N".
  static void ChartboostParentControlPass(bool didPass);
  /// Asks for the start-up advert once a run, but not on the very first play.
  static void ShowChartboostOnPlayButton();

  // The application and the device
  static std::string GetThisAppVerName() { return CallAction_Retstr(ACTION_RETSTR_GET_THISAPP_VERSION_NAME); }
  // Check for the empty text before building a path: "" + "/shot.png" would point at the root
  // folder.
  static std::string GetTemporaryFolderPath() { return CallAction_Retstr(ACTION_RETSTR_TEMPORARY_PATH); }
  static std::string GetDeviceType() { return CallAction_Retstr(ACTION_RETSTR_GET_DEVICE_TYPE); }
  static std::string GetPlatformStoreName() { return CallAction_Retstr(_ACTION_RETSTR_GET_PLATFORM_STORE_NAME); }
  static std::string GetVantrixStyleDeviceType() { return CallAction_Retstr(_ACTION_RETSTR_GET_VANTRIX_STYLE_DEVICE); }
  static std::string GetDeviceOSFullname() { return CallAction_Retstr(_ACTION_RETSTR_GET_DEVICE_OS_FULLNAME); }
  static std::string GetDeviceUID() { return CallAction_Retstr(ACTION_RETSTR_GET_UDID); }
  // With 0, a test for a minimum version above 0 fails.
  static float GetDeviceOSVersion() { return 0; }
  // False whatever the connection is, so it does not show that the device is offline.
  static bool IsNetworkAvailable() { return Confirms(_ACTION_RETSTR_CHECK_NETWORK_AVAILABLE); }
  static bool IsWifiNetworkAvailable() { return Confirms(_ACTION_RETSTR_CHECK_WIFI_AVAILABLE); }
  static bool IsIPhone() { return false; }
  static bool IsIPad() { return false; }
  static bool IsIPhone5() { return false; }
  static bool IsIosLowPerformanceDevice() { return false; }
  static bool IsIosLowPerformanceDeviceIPad2() { return false; }
  static bool IsIosLowPerformanceDeviceIPad2Mini1() { return false; }
  static bool IsIosRetina() { return false; }
  static bool HasIDFA() { return false; }
  // 1 and not 0, so that multiplying or dividing by the scale leaves a size as it is.
  static int getIOSDisplayScaleTimes() { return 1; }

  // Notifications
  static void RegisterNotification() { CallAction_Void(ACTION_VOID_REGISTER_NOFITIFCATION); }
  static void ClearAllLocalNotifications() { CallAction_Void(_ACTION_VOID_LOCAL_NOTIFI_CLEARALL); }
  // `waitSecond` counts from now. `clearAllNotifi` travels as 0 or 1 within the same request.
  static void AddLocalNotification(Word notifiText, int waitSecond, bool clearAllNotifi, Word soundFileName);
  /// Each text holds alternatives joined by "|||", of which one is picked.
  static void AddCommonLocalNotifications(Word morrowMsg, Word day357Msg, Word day468Msg);

  // Game Center, analytics and haptics
  static void GameCenterLogin() { CallAction_Void(_ACTION_VOID_GAMECENTER_LOGIN); }
  static void GameCenterShowLeaderBoard() { CallAction_Void(_ACTION_VOID_GAMECENTER_SHOW_LEADERBOARD); }
  static void GameCenterShowAchievement() { CallAction_Void(_ACTION_VOID_GAMECENTER_SHOW_ACHIEVEMENT); }
  // Joined as "score,category", without the "|" of the other requests.
  static void GameCenterSubmitScore(int score, Word category);
  // The percentage is written with two decimals, so 12.5 becomes "12.50".
  static void GameCenterSubmitAchievement(float percent, Word achievement);
  static void UmengEvent(Word eventId, const std::vector<std::string>& values = {});
  static void PlayUIImpactFeedback(int /*type*/) {}

 private:
  // Compares the whole answer, so "Yes" or "y" would count as no.
  static bool Confirms(int actiontype) { return CallAction_Retstr(actiontype) == ACTION_RESULT_YES; }
};

}  // namespace pellora
