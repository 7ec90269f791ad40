#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace pellora {

class Arrival;

/// The game's state, and the small services that every screen uses. Main thread only. Unless noted, a setter makes its
/// change durable at once. Each section below has its own putils_*.cpp.
class PUtils {
 public:
  static constexpr int DEFAULT_STAR_NUMBER = 0, INIT_DRAG_NUMBER = 120, DEFAULT_DRAG_NUMBER = 40;
  static constexpr float DEFAULT_USD_NUMBER = 0, MAX_USD_NUMBER = 95.89f;
  static constexpr int _ACTION_VOID_VIBRATE = 117;

  // Energy, the video budget and free uses

  static int GetCanDragNumber();
  static int GetMaxCanDragNumber();
  /// Up to full; energy above that is left alone.
  static void AddCanDragNumOnLine(int n);
  /// Up to full; energy above that drops to full.
  static void AddCanDragNumOffline(int n);
  /// The only grant with no cap.
  static void AddCanDragNumTapjoy(int n);
  static void RecoveryFullCanDragNumber();
  static void SubCanDragNumber();
  /// Seconds per unit of energy while the game runs.
  static int GetPowerRecTime();
  /// Seconds away that have not yet been granted as energy.
  static std::int64_t GetSavedTotalOffLineTime();
  static void AddTotalOffLineTime(std::int64_t seconds);
  static void ClearSavedTotalOffLineTime();
  static int GetWatchVideoRemained();
  // These two wait for the store's next save.
  static void SubWatchVideoRemained();
  static void AddWatchVideoRemained(int add);
  // Above 0 while the free use is available.
  static int GetFreeSkillWall();
  static int GetFreeSkillShake();
  static int GetFreeRecoverPower();
  static void SetFreeSkillWallUsed();
  static void SetFreeSkillShakeUsed();
  static void SetFreeRecoverPowerUsed();
  static void ResetFreeSkillWall();
  static void ResetFreeSkillShake();
  static void ResetFreeRecoverPower();
  /// Refills by video on today's date.
  static int GetHavedWatchViedoRecoverTime();
  static void AddHavedWatchViedoRecoverTime();
  static std::int64_t GetLastWatchRecoverTime();
  static void SetLastWatchRecoverTime();
  static void SetHavedWatchVideoRecovered();

  // Money: chips ("stars") and dollars

  static int GetStarNumber();
  static int GetMaxCoinNumber() { return std::numeric_limits<int>::max(); }
  static void AddStarNumber(int number);
  /// Also refreshes the label.
  static void SubStarNumber(int number);
  static void SetStarNumber(int number);
  /// Lifetime chips.
  static int GetChipGot();
  static void AddChipGot(int a);
  static float GetUSDNumber();
  static float GetMaxDollarNumber();
  static bool IsCashLimitActive();
  static void SetCashLimitActive(bool active);
  static void AddUSDNumber(float number);
  /// An arena prize, which may pass the cap.
  static void AddUSDNumberArena(float number);
  /// Also refreshes the label. Counts in cents, flooring the balance at 0.
  static void SubUSDNumber(float number);
  static void SetUSDNumber(float number);
  /// Puts back dollars that were taken for a purchase that did not happen: in full, past the cap, and not counted as
  /// won. Also refreshes the label.
  static void ReturnUSDNumber(float number);
  /// Puts back chips in the same way.
  static void ReturnStarNumber(int number);
  /// The dollar balance in whole cents, as the player reads it. Money is compared in cents, so that a balance that
  /// shows as the price affords it.
  static std::int64_t GetUSDCents();
  /// An amount of dollars in whole cents, rounded as a label rounds it.
  static std::int64_t ToCents(double dollars);
  /// Whether the dollar balance affords a price.
  static bool HasUSDNumber(float price);
  /// What the balance lacks of a price, in whole cents as dollars; 0 when it affords it.
  static float LackingUSDNumber(float price);
  /// Lifetime dollars.
  static float GetUSDNumberTotal();
  static void AddUSDNumberTotal(float x);
  /// Lifetime dollars and those that lie on the board.
  static float GetDollarInPlayerAndScene();
  static bool CanGetDollar();
  /// Dollars for one energy refill, wall or shake.
  static float GetBuyPrice();
  // While switched off, credits are dropped. Both are on when a run begins.
  static void SetAllowAddChips(bool allow);
  static void SetAllowAddDollars(bool allow);
  static bool IsRealNew();
  /// Whether the balance and today's winnings are both below the group's limits.
  static bool IsConfigA();
  static std::string GetCurrencySymbol();
  static std::string GetCurrencyName();

  // Flights of n pieces that credit the whole amount at once and show it arriving: the counter counts up as they land,
  // and the handler runs when the last one has. An amount of 0 or less starts none.

  static void AddDollarWithAnimation(float dollar, int n, Action handler = {});
  static void AddDollarWithAnimation2(std::function<void(float)> AddFunc, float dollar, int n, Action handler = {});
  static void AddChipWithAnimation(std::function<void(int)> AddFunc, int chips, int n, Action handler = {});
  static void AddPigChipWithAnimation(std::function<void(int)> AddFunc, int chips, int n, Action handler = {});
  static void AddPigDollarWithAnimation(std::function<void(float)> AddFunc, float dollar, int n, Action handler = {});
  /// Flies chips that were credited already, as a celebration does once it is over. Null flies nothing.
  static void FlyArrivedChips(std::shared_ptr<Arrival> arrival, int n, Action handler = {});
  /// Flies the piggy bank's prize, credited already when the bank was opened for the player, as its payout flies it.
  /// Null flies pieces that bring nothing, as a prize that met the cap does.
  static void FlyArrivedPigPrize(std::shared_ptr<Arrival> arrival, bool dollars, int n);

  // Days. Timestamps are Unix seconds and dates are local.

  static std::int64_t ConvertToUnixTimestamp(const DateTime& date);
  static DateTime ConvertFromUnixTimestamp(double seconds);
  static std::int64_t GetCurrentTimestamp();
  static bool CheckDateChange(const DateTime& time1, const DateTime& time2);
  static bool CheckDateChange(std::int64_t time1, std::int64_t time2);
  /// Days on which the game was started, 1 to 8. The daily sums below follow it, so they run on from day 8.
  static int GetSignInDayNum();
  static void AddSignInDayNum();
  static std::int64_t GetLastSignInTime();
  static void SetLastSignInTime();
  static bool IsDiffentDaySignIn();
  static int GetOneDayClickSum();
  static void AddOneDayClickSum();
  static int GetOneDayRecoverSum();
  static void AddOneDayRecoverSum();
  static float GetOneDayDollarSum();
  static void AddOneDayDollarSum(float dollar);
  static std::int64_t GetFirstStartupTime();
  /// More than a day has passed since SetOneDollarTime.
  static bool IsOneDollarTimeMatch();
  static void SetOneDollarTime();

  // Progress: switches, unlocks, badges, counters and flags

  static bool IsShakeOpen();
  static void SetShakeOpen(bool isOpen);
  static bool IsAudioOpen();
  static void SetAudioOpen(bool isOpen);
  static bool GetSceneUnlocked(int sceneIndex);
  static void SetSceneUnlocked(int sceneIndex);
  static bool GetObjectUnlocked(const std::string& key);
  static void SetObjectUnlocked(const std::string& key);
  static bool GetObjectIsProfitDouble(const std::string& key);
  static void SetObjectIsProfitDouble(const std::string& key);
  static int GetSelectSceneIndex();
  static void SetSelectSceneIndex(int index);
  static bool IsMachineNew();
  static void SetMachineNew(bool hasNew);
  static bool IsRedeemNew();
  static void SetRedeemNew(bool hasNew);
  static bool IsCashoutNew();
  static void SetCashoutNew(bool hasNew);
  static bool IsCollectNew();
  static void SetCollectNew(bool hasNew);
  static bool IsTutoShowed();
  static void SetTutoShowed();
  /// Sets the machine badge to whether a locked scene is affordable.
  static void CheckMachineNew();
  static void CheckCashoutRedeemNew();
  static void IncSlotNum();
  static int GetSlotNum();
  /// Spins of this run.
  static int GetSlotNumCache();
  static void IncWatchAdNum();
  static int GetWatchAdNum();
  static void IncWatchAdSlotNum();
  static int GetWatchAdSlotNum();
  /// Whether fewer than one in `num` videos were for the slot machine.
  static bool IsWatchAdSlotNumFit(int num);
  static void IncHotModeNum();
  static int GetHotModeNum();
  static void IncHotModeNumDay();
  static int GetHotModeNumDay();
  static void ResetHotModeNumDay();
  static void IncHotModeClickSum();
  static int GetHotModeClickSum();
  static std::int64_t GetTowerTime();
  static void SetTowerTime(std::int64_t time);
  static std::string GetSaveVersion();
  static void SetSaveVersion();
  static int GetDropPassiveChipNum();
  static void IncDropPassiveChipNum(int a);
  static void ResetDropPassiveChipNum();
  static bool IsTaskClicked();
  static void SetTaskClicked();
  static bool IsPlayerOrganic();
  static void SetPlayerOrganic(bool organic);
  static bool IsTapjoyEnabled();
  static void SetTapjoyEnabled(bool enabled);
  static bool GetGdprStatus();
  static void SetGdprStatus(bool status);
  /// -1 is the default look.
  static int GetCoinShopItemSelected();
  static void SetCoinShopItemSelected(int id);
  static int GetSoftUpgradeSkipTo();
  static void SetSoftUpgradeSkipTo(int version);
  /// Deletes the board file of an older version, once per install.
  static void ClearOldSaveDataOnce();
  /// Asks for a rating 10 seconds from now, after certain fevers.
  static void ShowRateFiveDialog();
  /// Whether the collection and the board together hold as many fruit kinds as a player may have.
  static bool IsDropMatchCal();

  // Profile of this run; none of it is stored. A text that was never set is empty.

  static std::string GetEmail();
  static void SetEmail(std::string_view email);
  static std::string GetPhone();
  static void SetPhone(std::string_view phone);
  static int GetCashoutConfig();
  static void SetCashoutConfig(int index);
  /// The telephone country code.
  static int GetCountryCode();
  static void SetCountryCode(int code);
  static std::string GetCountry();
  static void SetCountry(std::string_view country);
  static std::string GetIDFA();
  static void SetIDFA(std::string_view idfa);
  static bool IsArenaEnabled();
  static void SetArenaEnabled(bool enabled);
  static int GetArenaRewardNum();
  static void SetArenaRewardNum(int points);
  static std::string GetPackageId();
  static bool IsNetworkReachable();
  static bool IsKorvelEPCMEnabled() { return true; }
  static bool IsEmail(std::string_view inputData);

  // Scene: timers, templates and finding objects

  // The game scene's controller hosts these timers; without it nothing starts and the handle is empty.
  static Timer SetTimeout(float seconds, Action action);
  static Timer SetInterval(float seconds, Action action);
  static void ClearTimeout(const Timer& timer) { timer.Stop(); }
  static void ClearInterval(const Timer& timer) { timer.Stop(); }

  /// A top-level object from the template in the player's language, or from the plain one with its "@" texts filled.
  /// None, after a log line, when there is no such template.
  static Node* InstantiateDump(std::string_view path);
  /// The same, then AddChild.
  static Node* InstantiateDump(std::string_view path, Node* parent, bool layerFollowParent = false);
  /// Puts the child at its parent's origin, unturned and unscaled. What draws an object follows from where it stands
  /// in the tree, so a child is on its parent's layer whether or not that is asked for.
  static Node* AddChild(Node* parent, Node* child, bool layerFollowParent = false);
  /// Gives every text at or below `root` whose object is named "@..." its row of the text table.
  static void FillTexts(Node& root);
  // Without the text fill.
  static Node* InstantiatePrefab(std::string_view path, Node* parent = nullptr);
  static Node* InstantiatePrefab(std::string_view path, Vec3 position, Quat rotation, Node* parent);
  static Node* FindGameObjectByName(const Node* parent, std::string_view name);
  static Node* FindGameObjectByNameInAllChildren(const Node* parent, std::string_view name);
  template <class T>
  static T* FindComponent(const Node* object, std::string_view name) {
    const Node* found = FindGameObjectByNameInAllChildren(object, name);
    return found ? found->Get<T>() : nullptr;
  }
  /// Hands the memory of destroyed objects back to the system.
  static void FreeMemory();

  /// Draws a key from (key, running sum of weights) pairs; nothing when the draw lies beyond the last sum.
  template <class Map>
  static std::optional<std::string> RandomKey(const Map& map, int total) {
    const int drawn = Random::Range(0, total);
    for (const auto& [key, sum] : map) {
      if (sum > drawn) return key;
    }
    return std::nullopt;
  }

  // Encodings. Any thread. What cannot be decoded gives the empty text.

  static std::string EncodeBase64(std::string_view text);
  /// Bytes that are not UTF-8 become U+FFFD.
  static std::string DecodeBase64(std::string_view text);
  /// 32 lower-case hexadecimal digits.
  static std::string MD5Encrypt(std::string_view text);
  static std::string FormatDoubleString(double number);
  static std::string GZipCompress(std::string_view bytes);
  static std::string GZipDecompress(std::string_view bytes);
  // The same in Base64.
  static std::string GZipCompressString(std::string_view text);
  static std::string GZipDecompressString(std::string_view text);
  /// From "RRGGBBAA".
  static std::optional<Color> HexToColor(std::string_view hex);
};

}  // namespace pellora
