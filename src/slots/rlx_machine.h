#pragma once

#include <deque>
#include <string>

#include "engine/scene/node.h"
#include "slots/pending_prizes.h"

namespace pellora {

class Button;
class ReelMachine;
class UIEffect_Slot;

/// Drives the slot machine: queues spins, draws each result before the reels turn, and pays the wins.
class RLXMachine final : public Component {
 public:
  /// The values of the symbols.
  enum class ReelMatchName { Match1 = 1, Match2, Match3, Match4, Match5, Match6, Match7, Match8 };

  /// What a line of three equal symbols drops.
  struct Prize {
    enum class Kind { Tower, Fruit, Coins, Notes, Nothing };

    Kind kind;
    int count;
  };
  /// For a value from 1 to 8.
  static Prize PrizeOf(int reelValue);

  static RLXMachine* Singleton();

  // The queue: rlx_machine.cpp

  /// Finds the reels. Without them no spin is ever queued.
  void InitRLXMachine();
  /// Queues one spin.
  void StartRLX();
  /// Queues a spin that the last run left unfinished, with the result it had drawn and what was left of its prize.
  void ResumeSpin(int pendingId);
  /// Goes on with the spins that waited out a fever.
  void RestartRLX();
  /// Whether any spin is pending, the running one included.
  static bool IsSlots();
  bool IsSpinning() const { return isSpinning; }
  /// Offers one more spin after a spin that paid nothing or a fruit, once no page covers the table.
  void ShowOnceMoreSlotsDialog();
  void ShowSpinButton(bool show);
  void DelayCall(float seconds, Action handler) { After(seconds, std::move(handler)); }

  // The draw: rlx_machine_draw.cpp

  /// The key of the row of weights that suits the player now.
  static std::string GetARandomKeyFromDay();
  /// Draws a result, such as "SlotsPair352".
  std::string GetRandomKey();
  /// Writes how often each result comes up in 10000 draws to "rate.map" in the working folder.
  void TestConfig();

  // The prizes: rlx_machine_payout.cpp

  /// Pays a win, and ends the spin when it is paid.
  void DoMiddleMatch(int reelValue, int multiple);
  /// Pays the last win of coins or notes again, several times over.
  void OnUpgradeAwardCallBack();

  Ref<Button> spinButton;
  Ref<UIEffect_Slot> getSlotTip;
  /// The next draw must be a win that pays.
  bool IsOnceMoreSlots = false;

 private:
  void Awake() override;
  void Start() override;

  void Enqueue(int pendingId);
  void StartRLXInner();
  void InitRollReels();
  /// The stored record of the running spin; null when there is none.
  PendingPrizes::Entry* RunningSpin() const;
  /// Counts one piece of the running spin's prize as dropped.
  void CountDropped();
  void OnReelStart();
  void OnEachReelFinished(int) {}
  void OnReelsFinished();
  void OnMiddleMatch();
  void OnTopMatch();
  void OnBottomMatch();
  void _DoMiddleMatch(int reelValue) { DoMiddleMatch(reelValue, 1); }
  void PayTower();
  void PayFruit();
  /// Moves the queue on after a pause.
  void OnRLXEnd();
  void FinishSpin();

  Ref<ReelMachine> slotMachine;
  /// From a spin's start until the pause after its prize is over.
  bool isSpinning = false;
  bool reelMatch = false;
  /// The value that the current spin won with, or -1.
  int mLastMatchValue = -1;
  /// Spins since the last request for an interstitial.
  int mGetSlotsNum = 0;
  Routine OfferWhenNoPageIsOpen();
  Timer mOfferTimer;
  /// The stored records of the pending spins, the running one first.
  std::deque<int> mSpins;
};

}  // namespace pellora
