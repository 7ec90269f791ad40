#include <nlohmann/json.hpp>

#include "backend/gserver.h"
#include "backend/requests.h"
#include "backend/response.h"
#include "board/game_main.h"
#include "board/loading_page.h"
#include "features/collection_data.h"
#include "foundation/compatible.h"
#include "foundation/putils.h"
#include "sdk/third_party_helper.h"
#include "slots/hot_mode.h"
#include "tables/strings_template.h"
#include "ui/message_dialog.h"

namespace pellora {
namespace {

/// Dollars. A player on the way to this cash-out asks to stay in the group that offers it.
constexpr float kSmallCashOut = 20;

std::string SaveText() {
  std::string coins;
  for (const CoinFile& fruit : CollectionData::Singleton().GetCoinFiles()) {
    coins.append(coins.empty() ? "" : ",").append(fruit.ToJson());
  }
  return JsonText({{"coins", "[" + coins + "]"}, {"version", "1"}});
}

/// What the answer lacks stays as it is. The group comes first, since it sets the caps and the prompts that the
/// balances meet.
void Apply(const Response& response, GameMain& game) {
  Compatible::SetConfigGroup(response.GetDataFieldString("cash_100", "A"));
  if (BalanceFile balance; balance.Load(json::Nested(response.GetDataFieldObject("balance")))) {
    PUtils::SetStarNumber(balance.chips);
    PUtils::SetUSDNumber(balance.money);
    game.RefreshStarLabelValue();
    game.RefreshUSDLabelValue();
  }
  if (const Json save = json::Nested(response.GetDataFieldObject("save")); save.is_array()) {
    std::vector<CoinFile> fruits;
    for (const Json& element : save) {
      if (CoinFile fruit; fruit.Load(element)) fruits.push_back(fruit);
    }
    CollectionData::Singleton().LoadCoinFiles(fruits);
  }
}

void HideLoadingPage() {
  if (LoadingPage* page = LoadingPage::Singleton()) page->Hide();
}

void OnAnswer(const std::string& answer) {
  GameMain* game = GameMain::Singleton();
  if (!game) return;
  HideLoadingPage();
  // An answer that is no envelope counts as a refusal: trying again would cost the player the board at every start.
  if (const Response response(answer); response.Succeeded()) {
    Apply(response, *game);
  } else {
    ThirdPartyHelper::TrackEvent("upgrade_interface_call_failed");
  }
  Compatible::SetPlayerUpgrade();
  if (Compatible::IsGroupB()) {
    HotMode::Singleton()->Show();
  }
  game->Startup();
}

void OnTransportFailure() {
  GameMain* game = GameMain::Singleton();
  if (!game) return;
  HideLoadingPage();
  Compatible::SetPlayerUpgrade();
  ThirdPartyHelper::TrackEvent("upgrade_interface_call_error");
  game->Startup();
  MessageDialog::ShowDialog(StringsTemplate::Text("@20081"));
}

}  // namespace

void Compatible::Upgrade() {
  GameMain::DeleteSavedFile();
  const float dollars = PUtils::GetUSDNumber();
  if (LoadingPage* page = LoadingPage::Singleton()) page->SetProgress(1);
  HttpHelper::PostAsync(RecordHostUrl("/api/userBase"),
                        {{"token", GetAuthToken()},
                         {"udid", field::Udid()},
                         {"save", SaveText()},
                         {"balance", BalanceFile{dollars, PUtils::GetStarNumber()}.ToJson()},
                         {"timestamp", field::Timestamp()},
                         {"cash_100", dollars > 0 && dollars < kSmallCashOut ? "A" : "B"}},
                        AnswerOnMainThread(OnAnswer), OnMainThread(OnTransportFailure));
}

}  // namespace pellora
