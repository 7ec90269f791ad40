/*
 * Leads a player by taps through the shop, the cash-out steps, the help pages and restarts, and
 * checks the texts, dialogs, balances and requests that follow. Player holds the shared gestures;
 * HubPlay puts them on GameTest, and CashoutRequests on BackendTest, where a test can script the
 * host's answers and watch its requests. A cash-out runs from AskForCode through the entry of the
 * code to Verify. From then until the answer or the host's history settles it, CashoutHold keeps
 * the amount, and the restart tests check that it ends as one charge or as none.
 */
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <list>
#include <regex>
#include <thread>

#include "backend/backend_test.h"
#include "backend/cashout_hold.h"
#include "backend/http_helper.h"
#include "backend/requests.h"
#include "board/ms_base_object.h"
#include "board/pieces.h"
#include "board/save_moment.h"
#include "content/looks/looks.h"
#include "engine/gfx/mesh.h"
#include "engine/storage/prefs.h"
#include "features/collection_data.h"
#include "features/task_dialog.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "localhost/text.h"
#include "platform/config.h"
#include "platform/desktop/desktop_device.h"

namespace pellora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Carries the application itself. The report on the path below follows only after an application
// has been accepted.
constexpr char kApplyPath[] = "/api/cash_apply";
constexpr char kReportPath[] = "/api/user/cash_apply";
// Has a letter outside ASCII, a plus and an ampersand, so every cash-out that uses it also tests
// how the address is encoded in a request.
constexpr char kEmail[] = "zoë+prize&more@example.com";

/// A player who finds the way by taps, on either kind of host.
template <class Base>
class Player : public Base {
 protected:
  // The balances are set in the running game, a second after the launch, and replace whatever was
  // stored. Anything that must be in place at startup has to be set before this call.
  void LaunchWith(int chips, float dollars = 0) {
    this->Launch();
    this->Wait(1);
    PUtils::SetStarNumber(chips);
    PUtils::SetUSDNumber(dollars);
  }

  /// Gives each press the time to open or close what it does.
  void Press(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
      this->Click(control);
      this->Wait(0.5);
    }
  }

  void Fill(std::string_view field, std::string text) {
    this->Click(field);
    this->Type(std::move(text));
  }

  void Swipe(float direction) {
    // A direction of -1 drags from x = 0.7 to x = 0.3, that is, to the left.
    this->Drag({0.5f - 0.2f * direction, 0.5f}, {0.5f + 0.2f * direction, 0.5f}, 0.2);
    this->Wait(0.5);
  }

  /// Types into a field that the game has not filled in already.
  void FillIfEmpty(std::string_view field, std::string text) {
    if (FieldValue(field).empty()) Fill(field, std::move(text));
  }

  static std::string FieldValue(std::string_view field) {
    // Searches by the last part of the path. Without a slash, rfind gives npos, and npos + 1 wraps
    // to 0, so the whole name is used. Nodes of that name without an input field are passed over.
    for (Node* node : Scene::FindAll(field.substr(field.rfind('/') + 1))) {
      if (const InputField* input = node->Get<InputField>()) return input->Value();
    }
    // Throws so that a field that is not open cannot be taken for an empty one.
    throw std::runtime_error("no such field is open");
  }

  /// From the table to the phone step, with a code asked for.
  void AskForCode(const std::string& offer, std::string phone = "555 0100") {
    // Needs the table in front and a balance that covers the offer. It leaves the phone step open,
    // and the caller still has to enter the code and press Verify.
    Press({"TopBar/Redeem", offer + "/Redeem"});
    FillIfEmpty("Email", kEmail);
    FillIfEmpty("EmailAgain", kEmail);
    Press({"Ok"});
    FillIfEmpty("Phone", std::move(phone));
    Press({"Send"});
  }

  static std::vector<std::string> Texts() { return Base::State().texts; }

  static std::vector<std::string> Dialogs() {
    std::vector<std::string> names = Base::State().dialogs;
    // Cuts each path down to its last part. A name without a slash stays whole, because npos + 1
    // is 0 and nothing is erased.
    for (std::string& name : names) name.erase(0, name.rfind('/') + 1);
    return names;
  }

  static const std::vector<std::string>& OpenedAddresses() {
    return platform::desktop::StandIn<platform::desktop::DesktopBrowser>(&platform::Services::browser).opened;
  }
};

class HubPlay : public Player<GameTest> {
 protected:
  static constexpr float kLeftwards = -1;

  /// Reads the text message and puts it away.
  std::string ReceivedCode() {
    // The loop runs over a copy of the texts. The match points into that copy, so it stays valid
    // after the press below has taken the message off the screen.
    for (const std::string& text : Texts()) {
      if (std::smatch code; std::regex_search(text, code, std::regex(R"(code is (\d+))"))) {
        Press({"TextMessage/Top/Note"});
        return code[1];
      }
    }
    throw std::runtime_error("no text message is on the screen");
  }

  void Apply(const std::string& offer) {
    AskForCode(offer);
    // The code is read, and the message put away, before Fill clicks the field, because arguments
    // are evaluated before the call.
    Fill("Code", ReceivedCode());
    Press({"Verify"});
  }

  /// How many coins on the table are casino chips, and how many are not.
  static std::pair<int, int> CoinLooks() {
    std::pair<int, int> counts;
    for (const GetScore* coin : Scene::Find("LevelOption")->GetInChildren<GetScore>()) {
      if (!coin->IsRunning() || coin->mBig) continue;
      // Builds the look that this same coin would have as a casino chip; comparing the pictures
      // then tells which of the two it wears.
      const Material bought = looks::CoinMaterial(MSBaseObject::Of(coin->node()).itemid, true);
      // The conditional picks one of the two counters, and the increment applies to the one
      // picked.
      ++(coin->node().Get<MeshRenderer>()->material.picture == bought.picture ? counts.first : counts.second);
    }
    return counts;
  }
};

using CashoutRequests = Player<BackendTest>;

TEST_F(HubPlay, NoBannerShowsBetweenTheCashOutSteps) {
  LaunchWith(2'200'000);
  const auto banner = [] { return Scene::Find("Banner") != nullptr; };
  ASSERT_TRUE(WaitUntil(banner, 5)) << "the banner shows over the table";
  Press({"TopBar/Redeem", "GiftCard/Redeem"});
  FillIfEmpty("Email", kEmail);
  FillIfEmpty("EmailAgain", kEmail);
  // A plain Click, since Press would let half a second go by unwatched.
  Click("Ok");
  // Thirty steps of a sixtieth make half a second, checked at each step, so a banner that flashes
  // up for one frame fails too.
  for (int frame = 0; frame < 30; ++frame, Wait(1.0 / 60)) EXPECT_FALSE(banner()) << "frame " << frame;
  EXPECT_THAT(Dialogs(), ElementsAre("Cashout_phone"));
}

TEST_F(HubPlay, TheCoinSkinIsBoughtOnceAndDressesTheCoinsFromThenOn) {
  LaunchWith(25'000);
  Press({"TopBar/Redeem"});
  EXPECT_THAT(Texts(), Contains(HasSubstr("no real money")));
  Swipe(kLeftwards);
  // Opens the confirmation and closes it again, which must not buy anything.
  Press({"CoinPage/Item1/Buy", "Close"});
  EXPECT_FALSE(ShopConfig::IsItemBougth(1));

  Click("CoinPage/Item1/Buy");
  Wait(0.5);
  // Read right before the click, with no time passing until the next check. Coins won during a
  // wait would blur the exact difference of 10,000.
  const int before = State().chips;
  Click("Ok");
  EXPECT_EQ(State().chips, before - 10'000);
  Wait(0.5);
  EXPECT_THAT(Texts(), Contains("SELECTED"));
  EXPECT_FALSE(CanClick("CoinPage/Item1/Buy"));
  EXPECT_EQ(Prefs::GetString("SHOP_BUY"), R"({"1":1})");
  Press({"Back"});
  Tap({0.5f, 0.45f});
  Wait(0.5);
  // Only the first count is checked, as coins that were on the table before the purchase may keep
  // their old look until the relaunch.
  EXPECT_GT(CoinLooks().first, 0);

  Relaunch();
  // The restored coins must all wear the bought look: the second number counts the plain ones and
  // has to be 0.
  EXPECT_THAT(CoinLooks(), testing::Pair(testing::Gt(0), 0));
  // Pressing Select on the chosen skin takes the choice back, which is stored as -1; the second
  // press below chooses it again.
  Press({"TopBar/Redeem", "Next", "CoinPage/Item1/Select"});
  EXPECT_THAT(Texts(), Not(Contains("SELECTED")));
  EXPECT_EQ(PUtils::GetCoinShopItemSelected(), -1);
  Press({"CoinPage/Item1/Select"});
  EXPECT_EQ(PUtils::GetCoinShopItemSelected(), 1);
}

TEST_F(HubPlay, TheShopSaysWhyItDoesNotSell) {
  LaunchWith(500'000, 30);
  Press({"TopBar/Redeem", "Next", "Next"});
  EXPECT_THAT(Texts(), IsSupersetOf({"1M", "25", "50"}));
  for (const auto& [button, reason] : {std::pair("ScenePage/Item1/Buy", "No enough tokens!"),
                                       {"ScenePage/Item7/BuyWithCash", "No enough dollar!"},
                                       {"ScenePage/Item4/BuyWithCash", "Feature is not available yet, please wait."}}) {
    Press({button});
    EXPECT_THAT(Texts(), Contains(reason));
    Press({"Ok"});
  }
  // The margin leaves room for notes won meanwhile, yet a sale for 25 or 50 dollars would fall far
  // outside it.
  EXPECT_NEAR(State().dollars, 30, 0.9);
}

TEST_F(HubPlay, APurchaseIsCheckedAgainWhenItIsConfirmed) {
  LaunchWith(15'000);
  Press({"TopBar/Redeem", "Next", "CoinPage/Item1/Buy"});
  // Lowers the balance while the confirmation is open: 15,000 was enough to open it, but 5,000 is
  // not enough when Ok is pressed.
  PUtils::SetStarNumber(5'000);
  Press({"Ok"});
  EXPECT_THAT(Texts(), Contains("No enough tokens!"));
  EXPECT_FALSE(ShopConfig::IsItemBougth(1));

  PUtils::SetStarNumber(15'000);
  Press({"Ok", "CoinPage/Item1/Buy"});
  // Marks the item as bought behind the open confirmation, so Ok meets an item that is already
  // owned.
  ShopConfig::SetItemBougth(1);
  Press({"Ok"});
  EXPECT_THAT(Texts(), Contains("Already bougth."));
  // A lower bound, since the table may still pay out coins; a second charge of 10,000 would leave
  // about 5,000.
  EXPECT_GE(State().chips, 15'000);
}

TEST_F(HubPlay, OnlyTheCodesThatThisInstallAskedForAreShown) {
  LaunchWith(1'000'000);
  // Anybody who holds the game's signing key can make an install of his own at the game's host, and ask for a code.
  const platform::Config& config = platform::Config::Current();
  // The signature covers the fields in the order in which they are sent, followed by the key, so
  // this string has to match the request below.
  const std::string login = "udid=stranger&install_secret=strangers";
  const Json stranger = Json::parse(HttpHelper::Post(config.recordHost + "/api/user/guest_v2",
                                                     {{"udid", "stranger"},
                                                      {"install_secret", "strangers"},
                                                      {"signature", localhost::Sha1Hex(login + config.signingKey)}}));
  const std::string token = stranger["data"]["authorization"];
  // Asks for a code with this install's udid and the player's number, but with the stranger's
  // token. The host accepts it, so the absence of a message below does not come from a refusal.
  EXPECT_THAT(
      HttpHelper::Post(config.adminHost + "/api/send_verify",
                       {{"phone", "5550100"}, {"country_code", "1"}, {"udid", field::Udid()}, {"token", token}}),
      HasSubstr(R"("status":1)"));
  Wait(1);
  EXPECT_THAT(Texts(), Not(Contains(HasSubstr("code is"))));

  // The same number still gets its text when the install asks for itself, which shows that
  // messages do arrive.
  Apply("GiftCard");
  EXPECT_THAT(Dialogs(), ElementsAre("CashOutSuccessfullyDialog"));
}

TEST_F(HubPlay, BothCashoutsAreChargedOnceAndListedAtOnce) {
  LaunchWith(2'200'000, 150);
  // With winnings switched off, the balances can be compared exactly: 2,200,000 less 1,000,000
  // leaves 1,200,000 chips, and 150 less 100 leaves 50 dollars.
  PUtils::SetAllowAddChips(false);
  PUtils::SetAllowAddDollars(false);
  Apply("GiftCard");
  EXPECT_THAT(Dialogs(), ElementsAre("CashOutSuccessfullyDialog"));
  // The limit is not yet active after the gift card alone, or the second offer could not be
  // redeemed.
  EXPECT_FALSE(PUtils::IsCashLimitActive());
  Press({"Ok"});
  // The second application finds the address and the number of the first.
  Press({"TopBar/Redeem", "PayPal/Redeem"});
  EXPECT_EQ(FieldValue("EmailAgain"), kEmail);
  Press({"Ok"});
  EXPECT_EQ(FieldValue("Phone"), "555 0100");
  Press({"Send"});
  Fill("Code", ReceivedCode());
  Press({"Verify"});
  EXPECT_TRUE(PUtils::IsCashLimitActive());
  Press({"Ok"});
  EXPECT_EQ(State().chips, 1'200'000);
  EXPECT_EQ(State().dollars, 50);

  Press({"Help", "Transactions"});
  const std::vector<std::string> texts = Texts();
  EXPECT_THAT(texts, IsSupersetOf({"PayPal", "100", "Gift Card", "2"}));
  EXPECT_EQ(std::ranges::count(texts, "z***@example.com"), 2) << "the host masks the addresses that it lists";
  // One pending line for each application; a third would mean that one of them went out twice.
  EXPECT_EQ(std::ranges::count(texts, "Pending"), 2);
  EXPECT_THAT(texts, AllOf(Not(Contains("Paid")), Not(Contains("No transactions yet."))));
}

TEST_F(HubPlay, ARefusedOrLostApplicationKeepsTheStepOpenAndCostsNothing) {
  LaunchWith(1'000'000, 100);
  PUtils::SetAllowAddChips(false);
  PUtils::SetAllowAddDollars(false);
  for (const auto& [failure, says] :
       {std::pair("local.refuse", "Submit request failed!"), {"local.lose", "Submit request failed!"}}) {
    // The failure is tied to the application's path alone, so the code is still sent and the
    // failure comes at the last step.
    ASSERT_TRUE(game().Host()->Set(failure, kApplyPath));
    for (const char* offer : {"GiftCard", "PayPal"}) {
      SCOPED_TRACE(std::string(failure) + " " + offer);
      Apply(offer);
      EXPECT_THAT(Dialogs(), Contains("Cashout_phone"));
      EXPECT_THAT(Texts(), Contains(says));
      EXPECT_EQ(State().chips, 1'000'000);
      EXPECT_EQ(State().dollars, 100);
      // The message may lie over the phone step and has to go before Close can reach it.
      if (CanClick("Ok")) Press({"Ok"});
      Press({"Close"});
    }
    ASSERT_TRUE(game().Host()->Set(failure, ""));
  }
  EXPECT_FALSE(CashoutHold::Pending());
}

TEST_F(HubPlay, ThePhoneStepSaysWhichFieldIsWrongBeforeItSends) {
  LaunchWith(1'000'000);
  PUtils::SetAllowAddChips(false);
  Press({"TopBar/Redeem", "GiftCard/Redeem"});
  Fill("Email", kEmail);
  Fill("EmailAgain", kEmail);
  Press({"Ok", "Send"});
  EXPECT_THAT(Texts(), AllOf(Contains("Please check your phone number."), Not(Contains(HasSubstr("code is")))));
  // The number is still missing, so Verify has to name the phone first, although the code is empty
  // as well.
  Press({"Verify"});
  EXPECT_THAT(Texts(), Contains("Please check your phone number."));

  Fill("Phone", "555 0100");
  Press({"Send"});
  const std::string code = ReceivedCode();
  Press({"Verify"});
  EXPECT_THAT(Texts(), AllOf(Contains("Please enter the code that we texted you."),
                             Not(Contains("Please check your phone number."))));
  // Makes sure the guess is wrong: should the real code be 000000, 111111 is entered instead.
  Fill("Code", code == "000000" ? "111111" : "000000");
  Press({"Verify"});
  EXPECT_THAT(Texts(), Contains("This code is wrong or has expired."));
  EXPECT_THAT(Dialogs(), ElementsAre("Cashout_phone"));
  EXPECT_EQ(State().chips, 1'000'000);
  EXPECT_THAT(GServer::GetInstance().CashLogs(), IsEmpty());

  // The host counts the wrong guess; the right code still goes through.
  Scene::Find("Code")->Get<InputField>()->SetValue(code);
  Press({"Verify"});
  EXPECT_THAT(Dialogs(), ElementsAre("CashOutSuccessfullyDialog"));
  EXPECT_EQ(State().chips, 0);
  EXPECT_THAT(GServer::GetInstance().CashLogs(), testing::SizeIs(1));
}

// Cut off by a quit, or by a kill that leaves the data folder as it was a frame after the press.
TEST_F(HubPlay, AnApplicationCutOffByAQuitOrAKillIsSettledByTheHostsHistory) {
  // Runs all four pairs of a lost or delivered application with a quit or a kill. The rounds share
  // the host's history and the stored data.
  for (const auto& [lost, kill] : {std::pair(false, false), {true, false}, {false, true}, {true, true}}) {
    SCOPED_TRACE(std::string(lost ? "the host never had it" : "the host may have it") + (kill ? ", killed" : ""));
    Skip(3600);  // The host sends a number only so many codes an hour.
    Set("local.refuse", "");
    LaunchWith(2'200'000);
    PUtils::SetAllowAddChips(false);
    // The history grows from round to round, so each one compares with the count at its own start.
    const size_t listed = GServer::GetInstance().CashLogs().size();
    AskForCode("GiftCard");
    Fill("Code", ReceivedCode());
    if (lost) {
      // Set only after the code has arrived, and for the application's path alone.
      ASSERT_TRUE(game().Host()->Set("local.lose", kApplyPath));
    }
    Click("Verify");
    // Held as the application leaves, once the record host has the balance: nothing can spend it twice meanwhile.
    ASSERT_TRUE(WaitUntil([] { return CashoutHold::Pending(); }));
    // The price leaves the balance together with the hold: 2,200,000 less 1,000,000 gives
    // 1,200,000 before the outcome is known.
    EXPECT_EQ(PUtils::GetStarNumber(), 1'200'000);

    // Gone before the answer is read, and back when the history cannot be had: the hold stays, and no second
    // application goes out beside it.
    if (kill) Kill();
    Quit();
    Set("local.refuse", "/api/cash_apply_list");
    Launch();
    Wait(1);
    EXPECT_TRUE(CashoutHold::Pending());
    // Two million separates the two outcomes: a charged balance starts from 1,200,000 and a
    // refunded one from 2,200,000, and coins won after the launch do not close that gap.
    EXPECT_LT(State().chips, 2'000'000);
    AskForCode("GiftCard");
    Fill("Code", ReceivedCode());
    Press({"Verify"});
    EXPECT_THAT(Texts(), Contains("Your last request is still on its way. Please try again in a moment."));
    EXPECT_LT(State().chips, 2'000'000);
    EXPECT_GE(State().chips, 1'200'000);

    Set("local.refuse", "");
    Relaunch();
    Wait(1);
    EXPECT_FALSE(CashoutHold::Pending());
    // One more entry than at the start of the round means that the host has this application, and
    // the balance has to agree with that.
    const bool had = GServer::GetInstance().CashLogs().size() == listed + 1;
    // A quit lets the application reach the host; a kill may come before it does.
    EXPECT_TRUE(kill || had == !lost);
    // An application that was dropped on its way must not turn up in the history, however the game
    // ended.
    EXPECT_FALSE(lost && had);
    if (had) {
      EXPECT_LT(State().chips, 2'000'000);
    } else {
      EXPECT_GE(State().chips, 2'200'000);
    }
    Quit();
  }
}

TEST_F(HubPlay, ADamagedHoldIsSetAsideAndCostsNothingElse) {
  int copy = 0;
  // Each entry fails in its own way: a negative amount, an offer that does not exist, missing
  // fields, text that is not JSON, and amounts that match no price.
  for (const char* damaged :
       {R"({"offer": 1, "cash_type": 3, "amount": -100, "out": 100, "sent": 0, "known": []})",
        R"({"offer": 7, "cash_type": 3, "amount": 100, "out": 100, "sent": 0, "known": []})", R"({"offer": 0})",
        "not a hold",
        // Well formed, and the price of no offer.
        R"({"offer": 1, "cash_type": 3, "amount": 100000000, "out": 100, "sent": 0, "known": []})",
        R"({"offer": 0, "cash_type": 1, "amount": 2000000000, "out": 2, "sent": 0, "known": []})",
        R"({"offer": 0, "cash_type": 3, "amount": 10000, "out": 100, "sent": 0, "known": []})"}) {
    SCOPED_TRACE(damaged);
    // The entries are written in the launch callback, so that this launch already finds the
    // damaged hold.
    Launch([damaged] {
      Prefs::SetString("CASHOUT_HOLD", damaged);
      Prefs::SetFloat("usdNumber", 12.5f);
    });
    Wait(1);
    EXPECT_FALSE(CashoutHold::Pending());
    ++copy;
    // Each damaged text is kept under its own key: the first gets no number, the second ends in 2,
    // and so on, so that a later one does not overwrite an earlier one.
    EXPECT_EQ(Prefs::GetString(std::string("CASHOUT_HOLD_DAMAGED") + (copy == 1 ? "" : NumberText(copy))), damaged);
    // A refund taken from one of the entries over 100 dollars would give about 112.50 instead.
    EXPECT_NEAR(State().dollars, 12.5, 0.9);
    EXPECT_LT(State().chips, 1'000'000);
    Quit();
  }
}

TEST_F(HubPlay, DollarsAreComparedAndShownInCents) {
  LaunchWith(0);
  PUtils::SetAllowAddChips(false);
  Press({"TopBar/Redeem"});
  // The hub follows the notes as they come in.
  for (int i = 0; i < 1000; ++i) PUtils::AddUSDNumber(0.1f);
  ASSERT_LT(PUtils::GetUSDNumber(), 100);
  Wait(0.1);
  EXPECT_THAT(Texts(), IsSupersetOf({"100.00", "/ 100.00"}));
  Press({"PayPal/Redeem"});
  EXPECT_THAT(Dialogs(), ElementsAre("Cashout_email"));
  Press({"Close"});

  PUtils::SetAllowAddDollars(false);
  Apply("PayPal");
  EXPECT_THAT(Dialogs(), ElementsAre("CashOutSuccessfullyDialog"));
  // The charge must leave exactly zero, not a tiny remainder below it.
  EXPECT_EQ(PUtils::GetUSDNumber(), 0);
}

TEST_F(HubPlay, AnOfferNeedsItsPriceAndTwoEqualAddresses) {
  // Set before the launch. In this group the dollar offer costs 20, where other tests pay 100.
  Set("local.group", "A");
  // Both balances fall just short: one chip is missing from 1,000,000, and 20.00 less 18.50 leaves
  // the 1.50 that the dialog names.
  LaunchWith(999'999, 18.5f);
  PUtils::SetAllowAddChips(false);
  PUtils::SetAllowAddDollars(false);
  Press({"TopBar/Redeem"});
  EXPECT_THAT(Texts(), IsSupersetOf({"1000000 Tokens = 1 Gift Card", "20 Coins = $20", "18.50", "/ 20.00"}));
  Press({"PayPal/Redeem"});
  EXPECT_THAT(Texts(), Contains("1.50"));
  Press({"Ok", "GiftCard/Redeem"});
  EXPECT_THAT(Dialogs(), ElementsAre("taskDialog", "NoCoinDialog"));

  PUtils::SetStarNumber(1'000'000);
  Press({"Ok", "GiftCard/Redeem"});
  Fill("Email", "sam@example.com");
  Press({"Ok"});
  EXPECT_THAT(Texts(), Contains("Please input your email"));
  Press({"Ok"});
  // Differs from the first address only in its capital letter, which is enough to count as no
  // match.
  Fill("EmailAgain", "Sam@example.com");
  Press({"Ok"});
  EXPECT_THAT(Texts(), Contains("Email not match"));
  // The dialogs are listed from the bottom up, so the message lies over the e-mail step, which
  // stays open.
  EXPECT_THAT(Dialogs(), ElementsAre("Cashout_email", "MessageDialog"));
}

TEST_F(HubPlay, AnAddressThatCannotBeOneIsRefusedOnTheSpot) {
  LaunchWith(1'000'000);
  PUtils::SetAllowAddChips(false);
  Press({"TopBar/Redeem", "GiftCard/Redeem"});
  Fill("Email", "bad-address");
  Fill("EmailAgain", "bad-address");
  for (const char* address : {"bad-address", "sam@example", "sam@@example.com", "@example.com", "sam@example..com",
                              "sam@.example.com", "sam @example.com", "sam@example.com.", "<sam@example.com>"}) {
    SCOPED_TRACE(address);
    // Both fields get the same text, so a refusal can only come from the form of the address and
    // not from a mismatch.
    for (const char* field : {"Email", "EmailAgain"}) Scene::Find(field)->Get<InputField>()->SetValue(address);
    Press({"Ok"});
    EXPECT_THAT(Texts(), Contains("Please check your email address."));
    EXPECT_THAT(Dialogs(), ElementsAre("Cashout_email"));
  }
  // The check must not be too strict either: the plus, the ampersand and the letter outside ASCII
  // all have to pass.
  for (const char* field : {"Email", "EmailAgain"}) Scene::Find(field)->Get<InputField>()->SetValue(kEmail);
  Press({"Ok"});
  EXPECT_THAT(Texts(), Not(Contains("Please check your email address.")));
  EXPECT_THAT(Dialogs(), ElementsAre("Cashout_phone"));
}

TEST_F(HubPlay, AnOrganicPlayerStartsInTheShopAndRedeemsOnTheWeb) {
  Set("local.organic", "true");
  LaunchWith(1'000'000, 1.5f);
  PUtils::SetAllowAddChips(false);
  PUtils::SetAllowAddDollars(false);
  // These characters would break a query string if sent as they are: an ampersand would start a
  // new parameter and a hash would end the query. Encoded, the name becomes U%26S%20%231.
  PUtils::SetCountry("U&S #1");
  Press({"TopBar/Redeem"});
  // The coin page is reached without Next or a swipe, unlike in the tests of other players.
  EXPECT_TRUE(CanClick("CoinPage/Item1/Buy"));
  Press({"Tip", "ShopTip", "Next", "Next", "GiftCard/Redeem"});
  EXPECT_THAT(OpenedAddresses(),
              ElementsAre(EndsWith("/store/cash.html?dollar=1.5&coin=1000000&country=U%26S%20%231")));
  EXPECT_THAT(Dialogs(), ElementsAre("taskDialog"));

  Press({"Back", "Help"});
  EXPECT_FALSE(CanClick("Login"));
}

TEST_F(HubPlay, TheFruitGridFollowsTheCollection) {
  LaunchWith(0);
  for (int i = 0; i < 4; ++i) CollectionData::Singleton().AddItem("2_3");
  Press({"TopBar/Redeem", "FruitTask/Details"});
  // Looks the cell up afresh on each call, so the later checks see the picture as it is at that
  // moment.
  const auto look = [](const char* fruit) {
    return Scene::Find("ChallengDialog")->Descendant(fruit)->Get<Image>()->mode;
  };
  // Four of one fruit show as x4, while fruits not yet found show no count at all.
  EXPECT_THAT(Texts(), AllOf(Contains("x4"), Not(Contains("x0"))));
  EXPECT_EQ(look("2_3"), CanvasQuad::Mode::Normal);
  EXPECT_EQ(look("9_4"), CanvasQuad::Mode::Silhouette);

  // Added while the dialog is open: the cell has to change from silhouette to picture without
  // being opened again.
  CollectionData::Singleton().AddItem("9_4");
  // An id that belongs to no cell must leave the open grid working.
  CollectionData::Singleton().AddItem("no fruit");
  EXPECT_EQ(look("9_4"), CanvasQuad::Mode::Normal);

  Press({"Back", "FruitTask/Redeem"});
  EXPECT_THAT(Dialogs(), ElementsAre("taskDialog", "NoTaskDialog"));
}

TEST_F(HubPlay, HelpComesBackAfterTheInfoPageAndLeadsOutOfTheGame) {
  LaunchWith(0);
  Press({"Help", "Topics/Info"});
  // The info page takes the place of the help dialog instead of lying over it, and Back brings the
  // help dialog up again.
  EXPECT_THAT(Dialogs(), ElementsAre("Info"));
  Press({"Back"});
  EXPECT_THAT(Dialogs(), ElementsAre("Question"));
  EXPECT_TRUE(CanClick("Login"));

  // Help is pressed again before Privacy, as following a link closes the dialog.
  Press({"Contact", "Terms", "Help", "Privacy"});
  EXPECT_THAT(Dialogs(), IsEmpty());
  // The addresses come in the order of the presses. In the first, %3A%20 is a colon and a space
  // and %0A a line break, so the user's id and the game's version stand on lines of their own.
  EXPECT_THAT(OpenedAddresses(), ElementsAre(HasSubstr("ID%3A%20" + Server2::GetUserId() + "%0AVersion%3A%201.9.4"),
                                             EndsWith("/pellora/tos.html"), EndsWith("/privacy_policy.html")));
}

TEST_F(CashoutRequests, SendComesBackAfterTheCountdownOrARefusal) {
  LaunchWith(1'000'000);
  AskForCode("GiftCard");
  EXPECT_EQ(host.Last("/api/send_verify").Names(), "bundle_id phone timestamp country_code udid token");
  EXPECT_TRUE(Shows("30"));
  // Half a second has already passed inside Press, so Send is still closed after about 30.5
  // seconds and has to be open after about 32.
  Wait(30);
  EXPECT_FALSE(CanClick("Send"));
  Wait(1.5);

  // A refusal must not start a new countdown: the next press follows after only half a second and
  // has to go through.
  host.Answer("/api/send_verify", R"({"status": 0})");
  Press({"Send"});
  EXPECT_TRUE(Shows("could not send a code"));
  host.AnswerAsUsual("/api/send_verify");
  Press({"Send"});
  EXPECT_FALSE(Shows("could not send a code"));
}

TEST_F(CashoutRequests, OnlyAnAcceptedApplicationIsReportedToTheRecordHost) {
  LaunchWith(1'000'000);
  // The order matters: an unreadable answer, a refusal, and acceptance last. The checks at the top
  // of the loop judge the round before, and those after the loop judge the accepted one.
  for (const char* answer : {"<html>", R"({"status": 0})", R"({"status": 1})"}) {
    EXPECT_EQ(host.Count(kReportPath), 0);
    EXPECT_GE(State().chips, 1'000'000);
    host.Answer(kApplyPath, answer);
    AskForCode("GiftCard");
    // A code of the right shape is enough here, as the answer to the application is scripted.
    Fill("Code", "123456");
    Press({"Verify"});
    if (CanClick("Ok")) Press({"Ok"});
    if (CanClick("Close")) Press({"Close"});
  }
  EXPECT_EQ(host.Last(kApplyPath).Names(),
            "payment_phone bundle_id verify_code country_code af_id idfa cash_type user_id payment_email apply_token "
            "timestamp apply_id");
  EXPECT_EQ(host.Count(kReportPath), 1);
  EXPECT_EQ(host.Last(kReportPath)["type"], "chips");
  EXPECT_EQ(host.Last(kReportPath)["value"], "1000000");
}

// A kill in the frame in which the application leaves, or in which its answer lands, while the table saved a moment
// before (as it does twice a second while coins fall). The hold is on disk either way, and the host's history settles
// it: the host's applications and the store's charges agree.
TEST_F(CashoutRequests, AKillAsTheApplicationLeavesOrItsAnswerLandsLeavesAHoldThatTheHistorySettles) {
  // A list keeps its elements in place as it grows, and it holds the folders until the end of the
  // test, beyond the round that made them.
  std::list<TempFolder> kills;
  for (const auto& [offer, chips, dollars] : {std::tuple("GiftCard", 2'200'000, 0.f), {"PayPal", 0, 150.f}}) {
    for (const bool answered : {false, true}) {
      SCOPED_TRACE(std::string(offer) + (answered ? ", killed as the answer lands" : ", killed as it leaves"));
      settings.dataFolder = kills.emplace_back().Path() / "data";
      Skip(3600);  // The host sends a number only so many codes an hour.
      LaunchWith(chips, dollars);
      PUtils::SetAllowAddChips(false);
      PUtils::SetAllowAddDollars(false);
      AskForCode(offer);
      Fill("Code", host.LastCode());
      // Names a folder that does not exist yet; the recursive copy creates it.
      const std::filesystem::path killed = kills.emplace_back().Path() / "data";
      std::atomic<bool> copied = false;
      host.Watch(kApplyPath, [&, answered](const ScriptedHost::Seen&, bool now) {
        // The watcher is called once when the request comes in and once when it is answered, and
        // each round copies at only one of these moments.
        if (now != answered) return;
        // A copy of the data folder taken at this moment holds what a kill would leave, while the
        // running game can still quit in an orderly way.
        std::filesystem::copy(settings.dataFolder, killed, std::filesystem::copy_options::recursive);
        // Set after the copy is complete, so the waiting test cannot go on with half a folder.
        copied = true;
      });
      SaveMoment::Now();
      Click("Verify");
      ASSERT_TRUE(WaitUntil([&] { return copied.load(); }));
      // Taken off before the round ends, because the callback refers to variables that live only
      // that long.
      host.Watch(kApplyPath, {});
      Quit();

      settings.dataFolder = killed;
      // Forgets the first run's requests, so that the count of reports below covers only the
      // launch from the copy.
      host.Forget();
      Launch();
      Wait(1);
      EXPECT_FALSE(CashoutHold::Pending());
      ASSERT_EQ(GServer::GetInstance().CashLogs().size(), 1u) << "the host has the application";
      // The offer that was not used has a balance of 0 and stays there; otherwise 2,200,000 chips
      // become 1,200,000, and 150 dollars become 50.
      EXPECT_EQ(State().chips, chips - (chips ? 1'000'000 : 0));
      EXPECT_NEAR(State().dollars, dollars - (dollars ? 100 : 0), 0.001);
      // The report has to be sent by the relaunched game, even when the kill came before the first
      // run had read the answer.
      EXPECT_EQ(host.Count(kReportPath), 1) << "the record host hears of the charge";
      Quit();
    }
  }
}

// A lost answer, and a history that lists another application of the same type made just then, or this one dated by a
// host in another zone.
TEST_F(CashoutRequests, ALostAnswerIsSettledOnlyByTheApplicationThatCarriesItsId) {
  constexpr char kHistoryPath[] = "/api/cash_apply_list";
  for (const auto& [what, ours, hoursOff, charged] : {std::tuple("an earlier application of this run", false, 0, false),
                                                      {"this one, dated 8 hours ahead", true, 8, true},
                                                      {"this one, dated 8 hours behind", true, -8, true}}) {
    SCOPED_TRACE(what);
    LaunchWith(1'000'000);
    PUtils::SetAllowAddChips(false);
    // The answer cannot be read, so the game cannot tell from it whether the application was
    // accepted.
    host.Answer(kApplyPath, "<html>");
    // Structured bindings are copied into plain variables, which the callback then captures by
    // value.
    const bool isOurs = ours;
    const int offset = hoursOff;
    // The history is written when the application comes in, since its id is not known any earlier.
    host.Watch(kApplyPath, [&, isOurs, offset](const ScriptedHost::Seen& request, bool) {
      // Eight hours make 28,800 seconds, so the entry's date lies well before or after the moment
      // the application was made.
      const std::time_t made = static_cast<std::time_t>(UnixNow()) + offset * 3600;
      char date[32];
      std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", std::gmtime(&made));
      // Doubled braces stand for single ones in the JSON; {0} puts the same date in twice and {1}
      // the id. Type and amounts are the same in every round, so only the id tells the entries
      // apart.
      host.Answer(kHistoryPath, fmt::format(R"({{"status": 1, "data": [{{"id": 9, "af_id": "af", "cash_type": 1,
          "payment_phone": "+****0100", "payment_email": "z***@example.com", "in_amount": 1000000, "out_amount": 2,
          "created_at": "{0}", "updated_at": "{0}", "status": 1, "apply_id": "{1}"}}]}})",
                                            date, isOurs ? request["apply_id"] : "another"));
    });
    AskForCode("GiftCard");
    Fill("Code", "123456");
    Press({"Verify"});
    Settle();
    host.Watch(kApplyPath, {});
    host.AnswerAsUsual(kApplyPath);
    host.AnswerAsUsual(kHistoryPath);
    EXPECT_FALSE(CashoutHold::Pending());
    // A foreign entry returns the full 1,000,000, and a matching id leaves 0, whatever the date
    // says.
    EXPECT_EQ(State().chips, charged ? 0 : 1'000'000);
    Quit();
  }
}

// A history asked for before the application left (as the admin login asks) answers only after its answer was lost:
// it cannot know of the application, and leaves the hold to the history asked for then.
TEST_F(CashoutRequests, AHistoryAskedForBeforeTheApplicationLeftDoesNotSettleIt) {
  static constexpr char kHistoryPath[] = "/api/cash_apply_list";
  // Requests go out side by side, as they do in the game, so the game is given real time for their answers. The first
  // launch, which waits for the host's word on an old save, is left in step.
  Launch();
  Quit();
  workers = Workers::Mode::Free;
  // Makes up to 500 passes of 10 ms in real time and 0.02 s in the game, which is at least 5 real
  // seconds and 10 in the game. The condition is tested once more at the end, so a success on the
  // last pass counts.
  const auto eventually = [this](const std::function<bool()>& done) {
    for (int frame = 0; frame < 500 && !done(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Wait(0.02);
    }
    return done();
  };
  LaunchWith(1'000'000);
  PUtils::SetAllowAddChips(false);
  // Waits until the login's own request for the history has been seen, so that it is not taken for
  // the first one counted below.
  ASSERT_TRUE(eventually([this] { return Server().IsLoggedIn() && host.Count(kHistoryPath) > 0; }));
  AskForCode("GiftCard");
  ASSERT_TRUE(eventually([this] { return !host.LastCode().empty(); }));
  Fill("Code", host.LastCode());

  std::atomic<int> histories = 0;
  std::atomic<bool> staleHeld = false, release = false;
  host.Watch(kHistoryPath, [&](const ScriptedHost::Seen&, bool answered) {
    if (!answered) return;
    // Holds back the first answer until the second request has been answered. The wait blocks
    // while the flag is false and needs a notification to wake up.
    if (++histories == 1) {
      staleHeld = true;
      release.wait(false);
    } else {
      // The late answer lands first.
      release = true;
      release.notify_all();
      // Gives the answer that was held back a head start of 100 ms, so that it reaches the game
      // before the newer one.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  // The application goes in, and its answer is lost on the way back.
  host.Watch(kApplyPath, [this](const ScriptedHost::Seen& request, bool answered) {
    // Hands the application to the real service before the scripted answer goes out: the host then
    // has it on record, while the game gets only an unreadable page.
    if (!answered) host.Service().Handle({"POST", kApplyPath, request.token, request.fields});
  });
  host.Answer(kApplyPath, "<html>");
  GServer::GetInstance().RequestCashoutLogs();
  // Verify must wait until the old history is held; otherwise that history would not date from
  // before the application.
  ASSERT_TRUE(eventually([&] { return staleHeld.load(); }));
  Click("Verify");
  EXPECT_TRUE(eventually([&] { return histories == 2 && !CashoutHold::Pending(); }));
  // Releases once more in case the second history never came, as the held request would otherwise
  // wait for ever.
  release = true;
  release.notify_all();
  host.Watch(kHistoryPath, {});
  host.Watch(kApplyPath, {});
  host.AnswerAsUsual(kApplyPath);

  ASSERT_TRUE(eventually([this] { return host.Count(kReportPath) > 0; })) << "the record host hears of the charge";
  // The charge stands: the old history did not bring the chips back, and the newer one confirmed
  // the application.
  EXPECT_EQ(State().chips, 0);
  EXPECT_THAT(Dialogs(), Contains("CashOutSuccessfullyDialog"));
}

TEST_F(CashoutRequests, OnlyARefusedCodeIsCalledWrong) {
  for (const auto& [what, answer, says] :
       {std::tuple("the code", R"({"status": 0, "message": "wrong", "data": "verify_code"})",
                   "This code is wrong or has expired."),
        {"the balance", R"({"status": 0, "message": "the balance does not cover it", "data": null})",
         "Submit request failed!"},
        {"no login", "", "Submit request failed!"}}) {
    SCOPED_TRACE(what);
    const bool login = *answer != 0;
    // Both ways to log in have to fail, or the game could still get in by the other one.
    for (const char* path : {kGuestPath, kAutoLoginPath}) {
      if (!login) host.Answer(path, "<html>");
    }
    LaunchWith(1'000'000);
    PUtils::SetAllowAddChips(false);
    if (login) host.Answer(kApplyPath, answer);
    AskForCode("GiftCard");
    Fill("Code", "123456");
    Press({"Verify"});
    Settle();
    EXPECT_TRUE(Shows(says));
    // Checks that the other message is absent: when the expected text begins with T, it is the one
    // about the code, so the general failure must not show, and the other way round.
    EXPECT_FALSE(Shows(*says == 'T' ? "Submit request failed!" : "This code is wrong or has expired."));
    EXPECT_EQ(State().chips, 1'000'000);
    EXPECT_FALSE(CashoutHold::Pending());
    // All three paths are reset, whichever of them this round had scripted, so that the next round
    // starts from the usual answers.
    host.AnswerAsUsual(kApplyPath);
    host.AnswerAsUsual(kGuestPath);
    host.AnswerAsUsual(kAutoLoginPath);
    Quit();
  }
}

TEST(ShopFileTest, SkipsItemsWhoseNumbersDoNotParse) {
  ShopFile file;
  // Numbers may come as text, so a cost of "2.5" is read as 2.5. An item with a word in place of a
  // number is dropped whole, as is an entry that is not an object, and the items around them stay.
  file.Load(R"({"1": [{"id": "1", "type": 1, "name": "Gold", "cost": "2.5", "coin_type": 1, "isbuy": 1},
                      {"id": 2, "type": 1, "name": "Bad", "cost": 1, "coin_type": 0, "isbuy": "yes"}, 7],
                "2": [{"id": 7, "type": 2, "name": "Beach", "cost": 9, "coin_type": 0}]})");
  EXPECT_THAT(file.CoinShop, ElementsAre(testing::FieldsAre(1, 1, "Gold", 2.5f, 1, 1)));
  // The scene item has no isbuy, which is read as 0 and does not count as a bad number.
  EXPECT_THAT(file.SceneShop, ElementsAre(testing::FieldsAre(7, 2, "Beach", 9, 0, 0)));
}

}  // namespace
}  // namespace pellora
