#pragma once

#include <string_view>

namespace pellora {

class Button;
class DialogBase;

/// How one reward button differs from the others.
struct RewardedPlacement {
  /// What `AdsManager::OnRewardAdsClose` grants the reward by.
  std::string_view key;
  /// Reported with "_mopub" when the mediation has a video loaded, and with "_korvel" when only the maker has one.
  std::string_view eventStem = {};
  bool hidesDialog = true;
  /// The maker's network may play in place of a loaded mediated video.
  bool substitutes = true;
  bool countsVideo = true;
  /// With no video ready, `GameMain::ShowTips5` rather than `GameMain::ShowAdsNotOk`.
  bool usesTips5 = false;
};

namespace placement {

constexpr RewardedPlacement kEnergy{.key = "WatchRecoveryClick"};
constexpr RewardedPlacement kShake{.key = "WatchSkillShake", .eventStem = "skill_shake_watch"};
constexpr RewardedPlacement kWall{.key = "WatchSkillWall", .eventStem = "skill_wall_watch"};
constexpr RewardedPlacement kPig{.key = "WatchPigVideo"};
constexpr RewardedPlacement kOnceMoreSlots{.key = "watchOnceSlots"};
constexpr RewardedPlacement kArena{.key = "WatchArena", .eventStem = "arena_watch", .hidesDialog = false};
constexpr RewardedPlacement kUpgradeAward{.key = "UpgradeAwardClick", .countsVideo = false, .usesTips5 = true};
constexpr RewardedPlacement kOffLine{.key = "WatchOffLine", .substitutes = false};
constexpr RewardedPlacement kOneMoreTime{
    .key = "WatchOneMoreTimeClick", .substitutes = false, .countsVideo = false, .usesTips5 = true};

}  // namespace placement

/// What a reward button does after its own guard, sound and events: hides the dialog, then plays a video on the right
/// network or tells the player why none plays. Returns whether one plays; `adBtn`, if given, is then disabled.
///
///   PlayRewarded(placement::kPig, *this);
bool PlayRewarded(const RewardedPlacement& placement, DialogBase& dialog, Button* adBtn = nullptr);

}  // namespace pellora
