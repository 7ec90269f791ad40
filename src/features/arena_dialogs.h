#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/arena_button.h"
#include "features/arena_data.h"
#include "ui/dialog_base.h"

namespace pellora {

class Response;

/// One row of a ranking.
class ArenaDialog_Item final : public Component {
 public:
  void SetData(const ArenaData::Item& item);

  Ref<Text> Rank_, Name_, Dollar_, TrophyNum_;
  Ref<Image> Headpic_;
  /// The player's own name while the host knows none, in the player's language.
  std::string YouText_;
  /// For the first ranks, in order: each is shown for its own rank only.
  std::vector<Ref<Node>> medals;

 private:
  void Awake() override { PlaceHolder_ = Headpic_->sprite; }
  void LoadPicture(const std::string& url);

  Sprite PlaceHolder_;
  /// Rows are reused, so a picture that arrives late may belong to another player by then.
  std::string mPictureUrl;
};

/// What today's and yesterday's pages share: the balances, a ranking, and the player's own row under it.
class ArenaPage : public DialogBase {
 public:
  void OnQuestClicked();

  Ref<Text> CoinLabel_, DollarLabel_;
  /// The holders of the own row and of the list.
  Ref<Node> OwnGo_, SvContent_;

 protected:
  void UpdateBalances();
  /// Without an own row its holder stays empty.
  void UpdateRankList(const std::vector<ArenaData::Item>& ranking, const ArenaData::Item* own);

 private:
  std::vector<Ref<ArenaDialog_Item>> Items_;
  Ref<ArenaDialog_Item> MyItem_;
};

class ArenaDialog final : public ArenaPage {
 public:
  /// Asks the host for today's ranking, and opens with the answer.
  static void Request();
  static void ShowDialog();

  void OnReturnClicked() { Hide(); }
  void OnFreeClicked();

  Ref<Text> TimerLabel_, RewardNumLabel_;
  Ref<Node> FreeBtn_;

 private:
  void SuperAwake() override;
  void SuperStart() override { OnArenaDataUpdate(); }
  void OnHidedOver() override { mCountdown.Stop(); }
  void OnArenaDataUpdate();
  /// Sets what a video is worth: a tenth of the gap to the leader, if that is more than the usual points.
  static void CalcReward();

  ArenaCountdown mCountdown;
};

/// The rules.
class ArenaInfoDialog final : public DialogBase {
 public:
  static void ShowDialog() { Open<ArenaInfoDialog>("ArenaInfo", kDialogNode); }
};

/// The player's last claim of a day's prize, stored before it leaves for the host and marked credited in the same save
/// as the prize, so that a quit or a kill before the answer is read claims again, and nothing claims twice.
struct ArenaClaimNote {
  static constexpr char kKey[] = "ARENA_CLAIM";

  std::string dateDay;  ///< As "yyyyMMdd".
  int rank = 0;
  bool credited = false;

  /// A damaged note is set aside, with a line in the log, and read as none.
  static std::optional<ArenaClaimNote> Stored();
  void Store() const;
  /// Credits the host's answer about the day's claim, when that claim is the one noted and not yet credited. An answer
  /// about another day's claim, one that a login asked again, leaves a newer claim alone.
  static void Answered(const std::string& dateDay, bool granted, const Action& refresh);
};

class ArenaYesterdayDialog final : public ArenaPage {
 public:
  /// Asks the host for yesterday's result, and opens with the answer.
  static void ShowDialog();
  /// Claims again a prize whose answer a quit or a kill cut off. Once logged in.
  static void ClaimAgain();

  void OnOkClicked() { Hide(); }
  void OnClainClicked();

  Ref<Text> TimeLabel_;
  Ref<Node> OkBtn_, ClaimBtn_;

 private:
  void Show(const Response& answer);

  std::vector<ArenaData::Item> RankList_;
  std::optional<ArenaData::Item> MyRank_;
  /// As "yyyyMMdd".
  std::string DateDay_;
};

}  // namespace pellora
