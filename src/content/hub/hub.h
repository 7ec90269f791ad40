#pragma once

#include <string>

#include "engine/ui/text.h"

namespace pellora {
class TaskDialog;
}

namespace pellora::content {

// Each registers the templates of one file of this folder.
void RegisterHub();
void RegisterFruitGrid();
void RegisterCashout();

// The hub's pages, each into an empty panel of 720 by 915 units.
void BuildRedeemPage(TaskDialog& hub, Node& page);
void BuildCoinShop(TaskDialog& hub, Node& page);
void BuildSceneShop(TaskDialog& hub, Node& page);

/// What a cash-out is paid as.
enum class Payout { GiftCard, PayPal };
/// The labels that the code fills in on a payout's picture.
struct PayoutLabels {
  Text& amount;
  Text& currency;
};
/// A card of 200 by 132 units with the payout's name below it.
PayoutLabels PayoutCard(Node& parent, Payout payout, Vec2 position, float scale = 1);

/// Shows, above everything else, the text message that the local host would have sent.
void ShowTextMessage(const std::string& phone, const std::string& code);

}  // namespace pellora::content
