#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "sdk/kv_files.h"
#include "sdk/kv_maths.h"
#include "sdk/kv_native_requests.h"
#include "sdk/kv_scene.h"
#include "sdk/kv_texts.h"

namespace pellora {

/// The maker's utility class: messages from the Android layer, the click debounce and the writable folder. Its bases
/// hold the operations that it shares with the maker's other games and that this one does not call.
class KVUtils : public KVNativeRequests, public KVTexts, public KVFiles, public KVScene, public KVMaths {
 public:
  /// Carries the get-free key and whether the video was rewarded.
  using RewardVideoEvent = Event<const std::string&, int>;

  static constexpr char ACTION_MESSAGE_SEPARATOR[] = "#$#";

  /// Handles a message of the form "tag#$#value#$#action". Any other text is ignored.
  static void Native_Callback(std::string_view param);
  /// Receives the messages whose action is not handled here.
  static OnActionCallbackDelegate& last_callback_delegate();

  // What those messages raise.
  static Event<>& onInterstitialStart();
  static Event<>& onInterstitialStop();
  static Event<>& onInterstitialFail();
  static Event<int>& onAdsClick();
  static Event<>& OnChartboostParentControlCallback();
  static RewardVideoEvent& OnGetFreeRewardVideoCallback();
  static RewardVideoEvent& OnGetFreeRewardVideoStart();
  static RewardVideoEvent& OnGetFreeRewardVideoClose();

  // The get-free keys that a reward video has unlocked in this run.
  static bool IsGetFreeUnlocked(const std::string& key);
  static void SetGetFreeUnlocked(const std::string& key, bool value);
  static void ClearGetFreeUnlocked();
  static bool IsGetFreeRewardVideoReady();
  /// Remembers the key and unlocks it; no video plays.
  static void PlayGetFreeRewardVideo(const std::string& key, bool removeThisGetFreeUnlocked = false);
  static std::string GetLastRewardVideoLockKey();

  /// True when more than `t` real seconds have passed since the key's last accepted click.
  static bool CanClick(const std::string& key, float t);
  static bool CanClick(float t) { return CanClick("_default_", t); }

  /// A folder within the player's data folder, with no trailing "/". It is created when missing, or that throws.
  static std::string GetWritableFolderPath(std::string_view folder);
  static std::string GetCachesFolderPath(std::string_view folder) { return GetWritableFolderPath(folder); }

  static bool IsFirstRunAfterInstall();
  /// It has no state.
  static KVUtils& SharedInstance();
};

}  // namespace pellora
