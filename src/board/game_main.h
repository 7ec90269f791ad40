#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "foundation/ordered_map.h"

namespace pellora {

class CarouselController;
class DataStream;
class Text;
class UIEffect_DoMoveX;
class UIEffect_DropCoin;
class UIEffect_DropDollar;
class UIEffect_WallTimeTip;
struct ValueChangedArgs;

/// Piece kinds with their cumulative weights, in ascending order.
using CumulativeWeights = OrderedMap<std::string, int>;

/// The controller of the game scene, on its "Canvas". Each group of operations below has a source file of its own.
class GameMain final : public Component {
 public:
  /// The level resources of a new player and of one with a balance.
  static constexpr std::string_view INIT_LEVEL = "NewLevel";
  static constexpr std::string_view CHIPS_LEVEL = "ChipsLevel";

  /// Null until the controller has started.
  static GameMain* Singleton();

  // Start-up, labels and timers: game_main.cpp

  /// Builds the board and logs in. It runs once, at the start or when the save upgrade has finished.
  void Startup();
  void RefreshGameFromGameLevel();
  void RefreshStarLabelValue();
  void RefreshUSDLabelValue();
  void RefreshCanDragNumber();
  /// Shows the seconds until the next point of energy.
  void RefreshLineTime(int time);
  void HideLineTime();
  /// False puts the input blocker over the screen.
  void EnableUIEvent(bool enable);
  /// Whether a page of the menu, or a dialog, covers the table.
  bool IsPageOpen() const;
  Timer Delay(float time, Action handler) { return After(time, std::move(handler)); }
  Timer SetInterval(float time, Action handler) { return Every(time, std::move(handler)); }
  void ClearTimer(const Timer& timer) { timer.Stop(); }

  // The tap, the draws and the piece factory: game_main_tap.cpp

  void OnClickMainScene();
  Node* GetActiveRandomObject(bool enableAudio);
  std::string GetActiveRandomObjectKey();
  /// The key of today's row of `ActiveRandomTemplate`.
  static std::string GetARandomKeyFromDay();
  /// Draws a kind; "chip1" when no entry can be drawn.
  static std::string GetLatelyObjectKey(int total, const CumulativeWeights& map);
  /// Draws a kind; nothing when no entry can be drawn.
  static std::optional<std::string> GetRandomObjectKey(const CumulativeWeights& map, int total);
  std::string GetPassiveChip();
  std::string GetPassiveDollar();
  std::string GetPassiveSpecial();
  /// Draws a fruit and drops it.
  void DropMatchObject();
  /// An active piece of that kind for the caller to place, or null.
  Node* GetObjectFromKey(const std::string& key, bool enableAudio);
  /// How many of each fruit lie on the board.
  OrderedMap<std::string, int> GetFruits() const;
  bool HasFruit(const std::string& itemId) const;
  bool IsActiveDropDollar() const;
  void IntoHugeMode();
  void LeaveHugeMode();

  // What the game drops by itself: game_main_drops.cpp

  /// Gives the kind of the next piece, or nothing to leave one out.
  using KindSource = std::function<std::optional<std::string>()>;

  /// `dropped` runs after each piece.
  void DropRandomChipIntoScene(int number, Action handler = {}, Action dropped = {});
  /// Spreads the notes over `time` seconds, if that is above 0.
  void DropRandomDollarIntoScene(int number, float time, Action handler = {}, Action dropped = {});
  void DropRandomIntoScene(int number, KindSource keys, float time, Action handler = {});
  void DropRandomSpecialIntoScene(int number);
  void DropMatchObjectFromRLX() { DropMatchObject(); }
  void DropMatchObjectFromGift(Node& piece);
  void DropChipIntoScene(Node& piece);
  void DropRainEffect();
  void DropBoomEffect();
  void DropMoneyEffect();

  // Long push, tower, walls and shake: game_main_events.cpp

  /// Asks for a long push, at whose end a tower starts to rise and `handler` runs. A push asked for while another is
  /// under way waits for it. If the machine is replaced before the push ends, `cutOffHandler` runs instead. Answers
  /// false, and calls nothing, when there is no pusher.
  bool ChangeBlockMaxLength(Action handler = {}, Action midHandler = {}, Action startHandler = {},
                            Action cutOffHandler = {});
  void ResetBlockIntoNormalSize();
  /// Raises the named tower, or one drawn at random. Until it has risen it is kept among the pending prizes, and the
  /// board file leaves its pieces out: a relaunch raises it again.
  void ShowTower(std::string name = {});
  /// Raises the walls for `time` seconds, or for the skill's usual time when that is below 1.
  void AppearWall(bool dropChips, int time);
  /// Raises the walls again if their stored end is still ahead.
  void RefreshWall();
  void SetCubeBaffleVisible(bool visible);
  void WallDisappeared() { SetCubeBaffleVisible(false); }
  void HideCubeBaffle() { SetCubeBaffleVisible(false); }
  bool WallAppeared() const { return mWallAppeared; }
  void SetSceneDefault();
  void SkillShake();
  void DropBigChip();
  void PlayShockEffect();

  // Loading the board and changing its machine: game_main_board.cpp

  static void DeleteSavedFile();
  /// Removes everything but the machine from the board root, which it creates when there is none.
  void DeleteGameSceneOldData();
  /// From the board file; without a sound one, from the starting level.
  void LoadSceneData();
  /// From a payload that `board_file::Check` has accepted.
  /// `savedBoard` for the player's board file, rather than a starting level.
  void ReloadScene(DataStream& stream, bool savedBoard = false);
  /// Starts the board afresh.
  void ReloadScene();
  /// Puts the selected scene's machine on the table and saves the board.
  void RefreshGameSceneFixedObject();

  // Buttons and tips: game_main_menus.cpp

  void OnClickMenuMachine();
  void OnClickMenuCashout();
  void OnClickMenuRedeem();
  void OnClickMenuCollect();
  void OnClickMenuBack();
  void OnClickHomeButton() {}
  void OnClickCoinCashButton();
  void OnClickCollButton();
  void OnClickCashoutPaypal();
  void OnClickCashoutePayment();
  void OnClickRedeemWalmart();
  void OnClickRedeemAmazon() {}
  void OnClickRedeemPaypal() {}
  void OnClickSetting();
  void OnClickInfo();
  void OnClickConfigShake();
  void OnClickConfigAudio();
  void OnClickSelectScene();
  void OnClickedQuesting();
  void SetMenuNodeHide();
  void SetMenuVisible(bool visible);
  /// Finds the menu's objects by name, for a scene that does not set them.
  void InitMenuNode();
  void ShowAdsNotOk();
  void ShowTips5();
  void ShowNoCashTip();
  void HideNoCashTip();

  // Set by the scene

  Ref<Text> mTextStar;
  Ref<Text> mTextUSD;
  /// The energy, as refreshed after a refill and as refreshed on every change; they may be one label.
  Ref<Text> mTextNum2, mTextRLXPower;
  /// The countdown to the next point of energy.
  Ref<Text> mTextTime;
  Ref<Node> mEffectObj, mEnergyMax, mMenuNew;
  Ref<Node> mTipAdsNotOk, mTips5, mTipCashLake;
  /// The input blocker.
  Ref<Node> mEventMask;
  Ref<Node> mSetting, mInfoGo;
  /// The red dot on the Redeem button.
  Ref<Node> mTaskRed;
  Ref<UIEffect_DoMoveX> mGetWallTip, mGetShakeTip;
  Ref<UIEffect_WallTimeTip> mWallTimeTip;
  Ref<UIEffect_DropCoin> mDropCoinTip;
  Ref<UIEffect_DropDollar> mDropDollarTip, mDropDollarTip2;
  /// The fever bar, which is moved over "HotLocation". Its parent's pivot must be the centre of the canvas.
  Ref<Node> gameHotBar;
  Ref<Node> mMenu, mHome, mCashout, mRedeem, mCollect;
  Ref<Node> mSkillWall, mSkillShake;
  Ref<CarouselController> mCarouseControl;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void InitCamera();
  void InitLanguageText();
  void InitHotPosition();
  void CheckFruit();
  void ReportRetentionDay2();
  void OnSMPPowerChanged(Object& sender, const ValueChangedArgs& args);

  struct LongPushRequest {
    Action end, mid, start, cutOff;
  };
  /// Hands the next waiting long push to the pusher, when it has none.
  void StartNextLongPush();

  /// Runs `step` that many times with a wait after each, then `done`.
  Routine RunDrops(int number, float interval, Action step, Action done);
  void DropKind(const std::optional<std::string>& kind);
  void DropCoinShower();
  /// Lowers the walls and takes their countdown away.
  void EndWall();
  void OpenMenuPage(Node& page, const char* event);
  /// False when the tip is showing already.
  bool ShowTip(Node& tip);

  /// Seconds since the last save.
  float mTime = 0;
  bool mIsHuge = false;
  float mHugeTime = 0;
  int mHugeChipNum = 0;
  bool mWallAppeared = false;
  /// Lowers the walls; a later wall replaces it.
  Timer mWallTimer;
  /// Long pushes asked for while another was under way, in order.
  std::deque<LongPushRequest> mWaitingPushes;
  bool mPushing = false;
};

}  // namespace pellora
