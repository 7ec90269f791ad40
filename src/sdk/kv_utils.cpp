/*
 * Routes messages from the native layer to sound, events and unlocked keys, and keeps the click
 * debounce. Native_Callback splits a message and gives it to Handle; what Handle does not know
 * goes to one replaceable delegate. Everything shared lives in gState, including the key that
 * PlayGetFreeRewardVideo stores and later video messages refer to. The accessors return references
 * into that state, so callers subscribe to or assign the stored object itself.
 */
#include "sdk/kv_utils.h"

#include <filesystem>
#include <map>

#include "engine/core/run_local.h"
#include "engine/engine.h"
#include "engine/storage/prefs.h"
#include "foundation/kv_sound_2d.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/split.h"
#include "sdk/mopub_helper.h"

namespace pellora {
namespace {

using Code = KVActionCodes;

struct State {
  /// Real seconds since the run began.
  std::map<std::string, double> lastClicks;
  // A key with no entry counts as locked.
  std::map<std::string, bool> getFreeUnlocked;
  // Video messages carry no key of their own, so this one is used for them.
  std::string lastGetFreeKey;
  KVUtils::OnActionCallbackDelegate unhandled;
  Event<> interstitialStart, interstitialStop, interstitialFail, parentControl;
  Event<int> adsClick;
  KVUtils::RewardVideoEvent videoRewarded, videoStart, videoClose;
};
RunLocal<State> gState;

// Silences by volume, so what is playing runs on unheard.
void PauseSound() { Audio::SetListenerVolume(0); }

void ResumeSound() {
  // A player who muted the game must not get the sound back after an advert.
  if (!KVSound2D::Mute()) Audio::SetListenerVolume(1);
}

/// Returns whether the action is one that is handled here.
bool Handle(int action, int tag, const std::string& value) {
  State& state = *gState;
  // A copy, because a listener may start another video and so replace the stored key while the
  // event still refers to it.
  const std::string key = state.lastGetFreeKey;
  switch (action) {
    // Counts as handled although nothing happens, which keeps it from the delegate.
    case Code::_ACTION_BACK_WITH_NOTIFICATION: break;
    case Code::ACTION_VOID_CONFIRM_QUIT: Application::Quit(); break;
    case Code::_ACTION_VOID_CALLBACK_PAUSE_SOUND: PauseSound(); break;
    case Code::_ACTION_VOID_CALLBACK_RESUME_SOUND: ResumeSound(); break;
    case Code::_ACTION_VOID_CALLBACK_CB_SHOWPARENTCONTROL: state.parentControl(); break;
    case Code::_ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL: state.interstitialFail(); break;
    case Code::_ACTION_VOID_CALLBACK_ADCOLONY_REWARD:
      // Set before the event, so a listener that asks IsGetFreeUnlocked already gets true.
      state.getFreeUnlocked[key] = true;
      state.videoRewarded(key, tag);
      break;
    case Code::_ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_START:
      PauseSound();
      state.videoStart(key, tag);
      break;
    case Code::_ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_STOP:
      ResumeSound();
      state.videoClose(key, tag);
      break;
    case Code::_ACTION_VOID_CALLBACK_INTERSTITIAL_START:
      PauseSound();
      state.interstitialStart();
      break;
    case Code::_ACTION_VOID_CALLBACK_INTERSTITIAL_STOP:
      ResumeSound();
      state.interstitialStop();
      break;
    case Code::_ACTION_VOID_CALLBACK_ADS_CLICK:
      // A value that is no integer raises no event, yet the message counts as handled.
      if (const auto kind = ParseInt32(value)) state.adsClick(*kind);
      break;
    default: return false;
  }
  return true;
}

}  // namespace

void KVUtils::Native_Callback(std::string_view param) {
  const std::vector<std::string> pieces = SplitText(param, ACTION_MESSAGE_SEPARATOR);
  // A value that itself holds the separator gives more than three pieces, so the message is
  // dropped.
  if (pieces.size() != 3) return;
  const auto tag = ParseInt32(pieces[0]);
  const auto action = ParseInt32(pieces[2]);
  if (!tag || !action) return Logger::Error("KVUtils: the tag or the action of a native message is no integer");
  // The delegate gets the tag and the value but not the action's code.
  if (!Handle(*action, *tag, pieces[1]) && gState->unhandled) gState->unhandled(*tag, pieces[1]);
}

KVUtils::OnActionCallbackDelegate& KVUtils::last_callback_delegate() { return gState->unhandled; }
Event<>& KVUtils::onInterstitialStart() { return gState->interstitialStart; }
Event<>& KVUtils::onInterstitialStop() { return gState->interstitialStop; }
Event<>& KVUtils::onInterstitialFail() { return gState->interstitialFail; }
Event<int>& KVUtils::onAdsClick() { return gState->adsClick; }
Event<>& KVUtils::OnChartboostParentControlCallback() { return gState->parentControl; }
KVUtils::RewardVideoEvent& KVUtils::OnGetFreeRewardVideoCallback() { return gState->videoRewarded; }
KVUtils::RewardVideoEvent& KVUtils::OnGetFreeRewardVideoStart() { return gState->videoStart; }
KVUtils::RewardVideoEvent& KVUtils::OnGetFreeRewardVideoClose() { return gState->videoClose; }

// Looking up an unknown key adds it as false, which changes no later answer.
bool KVUtils::IsGetFreeUnlocked(const std::string& key) { return gState->getFreeUnlocked[key]; }
void KVUtils::SetGetFreeUnlocked(const std::string& key, bool value) { gState->getFreeUnlocked[key] = value; }
void KVUtils::ClearGetFreeUnlocked() { gState->getFreeUnlocked.clear(); }
std::string KVUtils::GetLastRewardVideoLockKey() { return gState->lastGetFreeKey; }

// False as long as there is no helper.
bool KVUtils::IsGetFreeRewardVideoReady() { return MoPubHelper::Instance() && MoPubHelper::Instance()->IsAdLoaded(); }

void KVUtils::PlayGetFreeRewardVideo(const std::string& key, bool) {
  gState->lastGetFreeKey = key;
  SetGetFreeUnlocked(key, true);
}

bool KVUtils::CanClick(const std::string& key, float t) {
  const double now = Time::SinceStartup();
  // try_emplace leaves an existing time alone, so `first` tells a new key, whose click is accepted
  // at once.
  const auto [last, first] = gState->lastClicks.try_emplace(key, now);
  // A refused click does not move the stored time. With t = 3, clicks at 10, 12 and 14 seconds are
  // accepted, refused and accepted; one at exactly 13 would be refused.
  if (!first && now - last->second <= t) return false;
  last->second = now;
  return true;
}

std::string KVUtils::GetWritableFolderPath(std::string_view folder) {
  std::string path = Application::DataFolder().string() + '/' + std::string(folder);
  // Does nothing when the folder is already there.
  std::filesystem::create_directories(path);
  return path;
}

// Just reads: a key that was never stored counts as 1, and asking does not clear it.
bool KVUtils::IsFirstRunAfterInstall() { return Prefs::GetInt("isFirstRunAfterInstall", 1) == 1; }

KVUtils& KVUtils::SharedInstance() {
  static KVUtils instance;
  return instance;
}

}  // namespace pellora
