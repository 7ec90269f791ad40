/*
 * Shows today's and yesterday's arena rankings and pays out the prize of a finished day. Today's
 * page draws from the shared ArenaData and redraws on its update event, while yesterday's keeps
 * its own rows, read from the answer that opens it. Both fill their rows through ArenaPage. A
 * claim runs through a stored note: OnClainClicked writes it uncredited and asks the host after a
 * save, and ArenaClaimNote::Answered credits a granted prize. ClaimAgain repeats the request for a
 * note that is still uncredited.
 */
#include "features/arena_dialogs.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/image_loader.h"
#include "backend/response.h"
#include "backend/server2.h"
#include "board/game_main.h"
#include "board/save_moment.h"
#include "engine/core/utf8.h"
#include "foundation/common.h"
#include "foundation/json_read.h"
#include "foundation/local_storage.h"
#include "foundation/logger.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "sdk/rewarded_play.h"
#include "sdk/third_party_helper.h"
#include "tables/strings_template.h"
#include "ui/loading_dialog.h"
#include "ui/message_dialog.h"

namespace pellora {
namespace {

/// In characters.
constexpr size_t kNameLength = 8;
/// Canvas units: from row to row, and above the first row and the own row.
constexpr float kRowPitch = 90;
constexpr float kListMargin = 10;
constexpr float kOwnMargin = 8;
/// The list scrolls this many rows far. Those beyond show only while it is pulled past its end, so few are built.
constexpr size_t kScrolledRows = 100;
constexpr size_t kBuiltRows = 120;
// The least that a video is worth; CalcReward raises it for players far behind.
constexpr int kVideoPoints = 20000;

/// Shown if an answer takes more than a second, and for 5 seconds at most.
void ShowBusy() { LoadingDialog::Instance()->Show(1, 5); }
void HideBusy() { LoadingDialog::Instance()->Hide(); }

ArenaDialog_Item& BuildRow(Node& parent, bool first, float top) {
  const Ref<Node> row =
      PUtils::InstantiateDump(first ? "Prefabs/Dialog/Sub/ArenaItem0" : "Prefabs/Dialog/Sub/ArenaItem1", &parent);
  // `top` counts downwards, hence the minus.
  row->SetAnchoredPosition({0, -top});
  return *row->Get<ArenaDialog_Item>();
}

}  // namespace

void ArenaDialog_Item::SetData(const ArenaData::Item& item) {
  Rank_->text = LabelText(item.Rank);
  // The first medal stands for rank 1, so rank 2 shows the second alone, and a rank beyond the
  // last medal shows none.
  for (int rank = 1; const auto& medal : medals) medal->SetActive(rank++ == item.Rank);
  // Decoded so that the cut counts characters; a cut by bytes could fall inside one. A name of 9
  // characters keeps 8 and gains the ellipsis.
  std::u32string name = utf8::Decode(item.Address);
  // A cut name ends with an ellipsis, so that nobody takes it for the whole one.
  if (name.size() > kNameLength) name = name.substr(0, kNameLength) + U'…';
  // A line feed would break the name into two lines.
  std::ranges::replace(name, U'\n', U' ');
  const bool own = NumberText(item.UserId) == Server2::GetUserId();
  Name_->text = name.empty() && own ? YouText_ : utf8::Encode(name);
  const float prize = ArenaData::GetReward(item.Rank);
  Dollar_->text = prize > 0 ? "+$" + LabelText(prize) : "";
  TrophyNum_->text = Format("{0:N0} pt", item.CupNum);
  LoadPicture(PUtils::DecodeBase64(item.Headpic));
}

void ArenaDialog_Item::LoadPicture(const std::string& url) {
  // The placeholder returns only when the address changes, so redrawing a row for the same picture
  // does not make it flicker.
  if (std::exchange(mPictureUrl, url) != url) Headpic_->sprite = PlaceHolder_;
  if (url.empty()) return;
  ImageLoader::Instance()->LoadSprite(url, Guarded([this, url](Sprite picture) {
                                        if (!picture) Logger::Error("No picture at " + url);
                                        if (url == mPictureUrl)
                                          Headpic_->sprite = picture ? std::move(picture) : PlaceHolder_;
                                      }));
}

void ArenaPage::OnQuestClicked() { ArenaInfoDialog::ShowDialog(); }

void ArenaPage::UpdateBalances() {
  CoinLabel_->text = LabelText(PUtils::GetStarNumber(), "N0");
  DollarLabel_->text = DollarLabelText(PUtils::GetUSDNumber());
}

void ArenaPage::UpdateRankList(const std::vector<ArenaData::Item>& ranking, const ArenaData::Item* own) {
  const size_t rows = std::min(ranking.size(), kBuiltRows);
  // Surplus rows go from the end and the others are reused, so the loop after this builds only
  // those still missing, and row 0 keeps the first row's prefab.
  for (; Items_.size() > rows; Items_.pop_back()) Items_.back()->node().DestroyNow();
  for (size_t i = Items_.size(); i < rows; ++i) {
    ArenaDialog_Item& row = BuildRow(*SvContent_, i == 0, kListMargin + kRowPitch * static_cast<float>(i));
    row.node().SetName(StringsTemplate::Text("@10024") + NumberText(i + 1));
    Items_.emplace_back(row);
  }
  for (size_t i = 0; i < rows; ++i) Items_[i]->SetData(ranking[i]);
  // The height stops growing at 100 rows: 120 rows still give 9000 units.
  SvContent_->SetSize({SvContent_->Size().x, kRowPitch * static_cast<float>(std::min(rows, kScrolledRows))});

  // Built anew each time, because rank 1 uses another prefab than the other ranks.
  if (MyItem_) MyItem_->node().DestroyNow();
  // Yesterday's list has no own row for a player who did not score.
  OwnGo_->SetActive(own != nullptr);
  if (!own) return;
  MyItem_ = BuildRow(*OwnGo_, own->Rank == 1, kOwnMargin);
  MyItem_->SetData(*own);
}

void ArenaDialog::Request() {
  ShowBusy();
  Server2::Singleton()->ArenaQueryToday([] {
    HideBusy();
    ShowDialog();
  });
}

void ArenaDialog::ShowDialog() {
  // The button can be pressed again while the host is being asked.
  if (!Scene::Find("ArenaDialog")) Open<ArenaDialog>("ArenaDialog", kDialogNode);
}

void ArenaDialog::SuperAwake() {
  DialogBase::SuperAwake();
  ArenaData::Instance().On(ArenaData::kDataUpdate, *this, [this] { OnArenaDataUpdate(); });
  FreeBtn_->SetActive(Server2::IsArenaAdOpen());
}

void ArenaDialog::OnArenaDataUpdate() {
  // Comes first, because the reward label below reads the number that this sets.
  CalcReward();
  UpdateBalances();
  RewardNumLabel_->text = Format("+{0:N0} pt", PUtils::GetArenaRewardNum());
  UpdateRankList(ArenaData::Instance().RankList(), ArenaData::Instance().MyRank());
  // Without an `ended` action the label just stays at 00:00:00 until the next update.
  mCountdown.Restart(*this, *TimerLabel_);
}

void ArenaDialog::CalcReward() {
  const ArenaData& arena = ArenaData::Instance();
  const ArenaData::Item* own = arena.MyRank();
  const bool behind = own && own->Rank != 1 && !arena.RankList().empty();
  // The first row is taken for the leader, so the ranking must come in rank order.
  const int64_t gap = behind ? arena.RankList().front().CupNum - own->CupNum : 0;
  // The tenth is rounded up: a gap of 200001 gives 20001, while one of 150000 gives 15000 and so
  // the usual 20000.
  PUtils::SetArenaRewardNum(std::max(kVideoPoints, static_cast<int>((gap + 9) / 10)));
}

void ArenaDialog::OnFreeClicked() {
  Logger::Log("Free Arena");
  ThirdPartyHelper::TrackEvent("arena_watch");
  Common::PlaySoundEffect("Common:button");
  GameMain::Singleton()->HideNoCashTip();
  PlayRewarded(placement::kArena, *this);
}

void ArenaYesterdayDialog::ShowDialog() {
  ShowBusy();
  Server2::Singleton()->ArenaQueryYesterday([](const Response& answer) {
    HideBusy();
    Build<ArenaYesterdayDialog>("ArenaYesterdayDialog", kDialogNode).Show(answer);
  });
}

void ArenaYesterdayDialog::Show(const Response& answer) {
  DialogBase::Show();
  // A list that cannot be read leaves the rows as they were, which is none in a newly built
  // dialog.
  RankList_ = ArenaData::Item::ReadList(answer.GetDataFieldObject("rank_arena")).value_or(RankList_);
  MyRank_ = ArenaData::Item::Read(answer.GetDataFieldObject("self_arena"));
  DateDay_ = answer.GetDataFieldString("date_day");

  UpdateBalances();
  UpdateRankList(RankList_, MyRank_ ? &*MyRank_ : nullptr);
  // Item::Read has already refused ranks below 1, so the upper bound is enough. Just one of the
  // two buttons shows.
  const bool wonPrize = MyRank_ && MyRank_->Rank <= ArenaData::kLastPrizeRank;
  OkBtn_->SetActive(!wonPrize);
  ClaimBtn_->SetActive(wonPrize);
  // A day that cannot be read as a date leaves the label as it was.
  if (const auto date = LongDateText(DateDay_)) TimeLabel_->text = *date;
}

void ArenaYesterdayDialog::OnClainClicked() {
  Hide();
  if (!MyRank_) return;
  const std::optional<ArenaClaimNote> noted = ArenaClaimNote::Stored();
  // The host hands a prize over to this device again when asked again, so one credited is never claimed twice.
  if (noted && noted->dateDay == DateDay_ && noted->credited) {
    return MessageDialog::ShowDialog(StringsTemplate::Text("@20071"));
  }
  ShowBusy();
  // The rank is noted too, since the prize is worked out from it when the answer comes, perhaps in
  // a later run.
  ArenaClaimNote{DateDay_, MyRank_->Rank, false}.Store();
  // The dialog may be gone when the answer comes, and the prize must not go with it.
  SaveMoment::AfterSave([dateDay = DateDay_, refresh = Action(Guarded([this] { UpdateBalances(); }))] {
    // Looked up after the save, when it may be gone. The note then stays uncredited, and
    // ClaimAgain can take it up.
    if (Server2* server = Server2::Singleton())
      server->ArenaClaim(dateDay, [dateDay, refresh](bool granted) {
        HideBusy();
        ArenaClaimNote::Answered(dateDay, granted, refresh);
      });
  });
}

void ArenaYesterdayDialog::ClaimAgain() {
  const std::optional<ArenaClaimNote> noted = ArenaClaimNote::Stored();
  if (!noted || noted->credited) return;
  Server2::Singleton()->ArenaClaim(
      noted->dateDay, [dateDay = noted->dateDay](bool granted) { ArenaClaimNote::Answered(dateDay, granted, {}); });
}

std::optional<ArenaClaimNote> ArenaClaimNote::Stored() {
  const std::string text = LocalStorage::GetString(kKey);
  if (text.empty()) return std::nullopt;
  const Json object = json::Parse(text);
  const auto dateDay = json::Text(object, "date_day");
  const auto rank = json::Int(object, "rank");
  // A note without this flag is refused below, as either guess could do harm: false might pay
  // twice, true might lose the prize.
  const auto credited = json::Bool(object, "credited");
  // A rank outside the prizes would pay nothing, or what no rank pays.
  if (!dateDay || !rank || ArenaData::GetReward(*rank) <= 0 || !credited) {
    LocalStorage::KeepDamaged(kKey, text);
    LocalStorage::SetString(kKey, "");
    return std::nullopt;
  }
  return ArenaClaimNote{*dateDay, *rank, *credited};
}

void ArenaClaimNote::Store() const {
  LocalStorage::SetString(kKey, json::Write({{"date_day", dateDay}, {"rank", rank}, {"credited", credited}}));
  LocalStorage::Save();
}

void ArenaClaimNote::Answered(const std::string& dateDay, bool granted, const Action& refresh) {
  // Read afresh rather than passed in: if two requests for one claim are under way, the second
  // answer finds the note credited and stops here.
  std::optional<ArenaClaimNote> noted = Stored();
  if (!noted || noted->credited || noted->dateDay != dateDay) return;
  if (!granted) {
    LocalStorage::SetString(kKey, "");
    LocalStorage::Save();
    return MessageDialog::ShowDialog(StringsTemplate::Text("@20071"));
  }
  // Credited in the same save as the note that it was.
  noted->credited = true;
  noted->Store();
  // Stored lets only ranks with a prize through, so this is above 0: rank 3 pays 2.
  const float prize = ArenaData::GetReward(noted->rank);
  PUtils::AddDollarWithAnimation2(PUtils::AddUSDNumberArena, prize, 1);
  Statistics::Instance().CountArenaMoney(prize);
  // Empty when the answer belongs to ClaimAgain, which has no dialog to refresh.
  if (refresh) refresh();
}

}  // namespace pellora
