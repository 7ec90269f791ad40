/*
 * Gathers the game's limits, prices and times, its version texts and the key names that classes
 * share. The constants are fixed at compile time and need no definition elsewhere, while the
 * addresses are functions because their hosts come from the platform config at run time.
 */
#pragma once

#include <string>

namespace pellora {

/// The game's fixed values, and the names of the keys that several classes share.
struct Const {
  // Units of energy.
  static constexpr int DefaultSpinPower = 40, MaxSpinPower = 40, FreeSpinPowerNum = 5;
  // Counted in units of energy, like the line above.
  static constexpr int AdPerClick = 5;
  // Dollars.
  static constexpr float WallPrice = 0.1f, ShakePrice = 0.1f, WatchVideoPrice = 0.1f;
  // Seconds.
  static constexpr int WallSkillCD = 180, WallAppearTime = 180, ShakeSkillCD = 10;
  // The two differ widely in scale: 3 seconds against 180, which is three minutes.
  static constexpr int SpinPowerOnlineRecoverTime = 3, MoPubInterCoolTime = 180;
  // Rewarded videos.
  static constexpr int MaxWatchVideo = 90, DefaultWatchVideo = 90;

  // This is the version itself; SaveVersionName below is a key.
  static constexpr char SaveVersion[] = "1";
  static constexpr char AppVersion[] = "20";
  // The versions are texts, and comparing them as texts does not follow their numbers: "1.10.0"
  // sorts before "1.9.4", and "100" before "20".
  static constexpr char ClientVersion[] = "1.9.4";
  static constexpr char AndroidPackageName[] = "com.pellora.app";

  /// The record host's and the admin host's addresses up to and including "/api/".
  static std::string ApiAddr();
  // Both addresses end in a slash, so what a caller appends must not begin with one.
  static std::string WebAdminApiAddr();
  /// The cash web page.
  static std::string RedeemURL();

  // The key texts from here on are all distinct, and a new one must be too, or two values would
  // share a place. Changing a text makes its users ask for another key, so what was kept under the
  // old text is no longer found.
  static constexpr char SpinPower[] = "SPIN_POWER";
  static constexpr char SpinPowerRecover[] = "SPIN_POWER_RECOVER";
  // The text is not always the constant's name in capitals, so search for both when tracing a key.
  static constexpr char AdsRewardedVideo[] = "RLX_ADS_RVIDEO";
  static constexpr char AdsInterstitial[] = "RLX_ADS_INTERSTITIAL";
  static constexpr char FreeSpinPower[] = "FREE_SPIN_POWER";
  static constexpr char WallTime[] = "WALL_TIME";
  static constexpr char WatchVideo[] = "WATCH_VIDEO";
  static constexpr char WatchVideoRecover[] = "WATCH_VIDEO_RECOVER";
  static constexpr char FirstSlot[] = "FIRST_SLOT";
  static constexpr char TimeCheck[] = "TIME_CHECK";
  static constexpr char FreeSkillWall[] = "FREE_SKILL_WALL";
  static constexpr char FreeSkillShake[] = "FREE_SKILL_SHAKE";
  static constexpr char FreeRecoverPower[] = "FREE_RECOVER_POWER";
  static constexpr char TaskClicked[] = "TASK_CLICKED";
  static constexpr char OneDollarTime[] = "ONE_DOLLAR_TIME";
  static constexpr char SlotNum[] = "SLOT_NUM";
  static constexpr char WatchAdNum[] = "WATCH_AD_NUM";
  static constexpr char WatchAdSlotNum[] = "WATCH_AD_SLOT_NUM";
  static constexpr char IsPlayerOrganic[] = "IS_PLAYER_ORGANIC";
  static constexpr char ClearOldData[] = "CLEAR_OLD_SCENE_DATA";
  static constexpr char UserEmail[] = "USER_EMAIL";
  static constexpr char UserPhone[] = "USER_PHONE";
  static constexpr char CashOutConfig[] = "CASH_OUT_CONFIG";
  static constexpr char CountryCode[] = "COUNTRY_CODE";
  static constexpr char Country[] = "COUNTRY";
  // This text is also the beginning of the next one, so a match by prefix would catch both.
  static constexpr char HotModeNum[] = "HOTMODE_NUM";
  static constexpr char HotModeNumDay[] = "HOTMODE_NUM_DAY";
  static constexpr char TowerTime[] = "TOWER_TIME";
  static constexpr char SaveVersionName[] = "SAVE_VERSION";
  static constexpr char HotModeClickSum[] = "HOTMODE_CLICK_SUM";
  static constexpr char CoinShopItemSel[] = "COIN_SHOP_ITEM_SEL";
  static constexpr char SoftUpgradeSkipVersion[] = "SOFT_UPGRADE_SKIP_VERSION";
  static constexpr char CashLimitActive[] = "CASH_LIMIT_ACTIVE";
  static constexpr char TapjoyEnabled[] = "TAPJOY_ENABLED";
  static constexpr char GdprStatus[] = "GDPR_STATUS";
  static constexpr char ArenaEnabled[] = "ARENA_ENABLED";
  static constexpr char FirstStartupTime[] = "FIRST_STARTUP_TIME";
  static constexpr char ArenaRewardNum[] = "ARENA_REWARD_NUM";
  static constexpr char NewDayLoginIn[] = "NEW_DAY_LOGIN_IN";
};

}  // namespace pellora
