#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "localhost/handlers.h"
#include "localhost/sizes.h"

namespace pellora::localhost {
namespace {

constexpr int kFruitKinds = 36;
/// Bytes of an install's secret; the game's is 32.
constexpr size_t kMaxSecretSize = 256;

/// The JSON of a field, or null. Nothing that the game sends nests, so deep values are dropped unbuilt.
Json Parse(std::string_view text) {
  constexpr int kMaxDepth = 2;
  Json value = Json::parse(
      text, [](int depth, auto, auto&) { return depth <= kMaxDepth; }, false);
  return value.is_discarded() ? Json() : value;
}

std::string TextOf(const Json& object, const std::string& name) {
  const auto member = object.find(name);
  if (member == object.end()) return {};
  return member->is_string() ? member->get<std::string>() : member->dump();
}

// A record's shape holds 0 where the game keeps a count (a 32-bit integer) and 0.0 where it keeps an amount of
// dollars (a 32-bit float). Neither is ever below 0.
constexpr int kCount = 0;
constexpr double kAmount = 0.0;

/// An object of counts with the given members.
Json Zeros(std::initializer_list<const char*> names) {
  Json object;
  for (const char* name : names) object[name] = kCount;
  return object;
}

/// An object of counts with the members "1" to `count`.
Json Zeros(int count) {
  Json object;
  for (int i = 1; i <= count; ++i) object[std::to_string(i)] = kCount;
  return object;
}

/// Whether the game can read the text back as that member of its record.
bool Fits(const Json& member, const std::string& text) {
  if (text.size() > kMaxNumberSize) return false;
  if (member.is_number_float()) {
    const auto amount = ParseNumber<float>(text);
    return amount && std::isfinite(*amount) && *amount >= 0;
  }
  const auto count = ParseNumber<int32_t>(text);
  return count && *count >= 0;
}

/// `shape` with the values that the JSON text has for it, as texts, and "0" for each that is missing or does not fit.
/// The game refuses a whole restore for one value that it cannot read. Inner objects may come as texts, as the game
/// sends them.
Json Fill(Json shape, std::string_view text) {
  const Json source = Parse(text);
  for (auto& [name, value] : shape.items()) {
    const std::string member = TextOf(source, name);
    if (value.is_object()) {
      value = Fill(value, member);
    } else {
      value = Fits(value, member) ? member : "0";
    }
  }
  return shape;
}

const Json kBalance = {{"money", kAmount}, {"chips", kCount}};

Json ReadBalance(std::string_view text) { return Fill(kBalance, text); }

/// Whether the text names both balances. Without them, the zeros that `ReadBalance` would fill in would take the
/// place of the player's balances.
bool HasBalance(std::string_view text) {
  const Json balance = Parse(text);
  return balance.is_object() && balance.contains("money") && balance.contains("chips");
}

/// The balance to keep from a text that names both balances, as `ReadBalance` gives it, or nothing without them. A
/// value that the game could not have sent is refused rather than kept as 0, which would take the place of the player's
/// balance.
std::optional<std::string> NewBalance(std::string_view text) {
  if (!HasBalance(text)) return std::nullopt;
  const Json balance = Parse(text);
  for (const auto& [name, shape] : kBalance.items()) {
    if (!Fits(shape, TextOf(balance, name))) {
      throw Refusal{Code::BadField, fmt::format("the balance's {} is not a number that the game keeps", name)};
    }
  }
  return ReadBalance(text).dump();
}

Json ReadCoins(std::string_view text) {
  Json shape = Zeros({"cup_chips", "buy_chips", "apply_chips"});
  shape["arena_money"] = kAmount;
  shape["arena_ad_chips"] = kCount;
  shape["money"] = shape["chips"] = Zeros(5);
  shape["fruit"] = Zeros(kFruitKinds);
  return Fill(std::move(shape), text);
}

Json ReadCounts(std::string_view text) {
  Json shape = Zeros({"click", "fever", "pig_progress", "double_chips"});
  shape["double_money"] = kAmount;
  shape["ad"] = Zeros({"energy", "wall", "shake", "double", "arena", "pig", "reslots"});
  shape["slots"] = Zeros(9);
  return Fill(std::move(shape), text);
}

int64_t LifetimePoints(const Json& coins) { return ParseNumber<int32_t>(TextOf(coins, "arena_ad_chips")).value_or(0); }

/// The device id of another account that holds this Facebook id. Only a caller who proved the id may be told it.
std::optional<std::string> OtherHolder(Call& call, const std::string& facebookId) {
  const auto row =
      call.db.First("SELECT udid FROM accounts WHERE facebook_id = ? AND id != ?", {facebookId, call.account});
  if (!row) return std::nullopt;
  return row->Text(0);
}

/// The digest of the install's secret that the login sends, as the host keeps it.
std::string SecretDigest(Call& call) {
  const std::string& secret = call.form["install_secret"];
  if (secret.empty()) throw Refusal{Code::BadInstallSecret, "install_secret is missing"};
  if (secret.size() > kMaxSecretSize) throw Refusal{Code::BadField, "install_secret is too long"};
  return Sha256Hex(secret);
}

}  // namespace

Json UpgradeSave(Call& call) {
  const Json fruits = Parse(TextOf(Parse(call.form["save"]), "coins"));
  return {{"balance", ReadBalance(call.form["balance"])},
          {"save", fruits.is_array() ? fruits : Json::array()},
          {"cash_100", call.options.group}};
}

Json GuestLogin(Call& call) {
  call.udid = Bounded(call, "udid", kMaxUdidSize);
  if (call.udid.empty()) throw Refusal{Code::BadField, "udid is missing"};
  NewBalance(call.form["balance"]);  // Refused before the device is written.
  const std::string secret = SecretDigest(call);
  // The host keeps only the digest of a token, so each guest login is handed a new one.
  call.token = RandomSecret();
  if (const auto device = call.db.First("SELECT account, secret FROM devices WHERE udid = ?", {call.udid})) {
    // Device ids are no secret. A device from before installs kept secrets takes one only from a login that proves
    // its token.
    if (device->Text(1).empty()) throw Refusal{Code::BadInstallSecret, "the device logs in with its token first"};
    if (!SameSecret(device->Text(1), secret)) {
      throw Refusal{Code::BadInstallSecret, "the install secret is not the device's"};
    }
    call.account = device->Int(0);
    call.db.Run("UPDATE devices SET token = ?, secret = ? WHERE udid = ?", {Sha256Hex(call.token), secret, call.udid});
  } else {
    call.account = call.db.First("INSERT INTO accounts (udid) VALUES (?) RETURNING id", {call.udid}).value().Int(0);
    call.db.Run("INSERT INTO devices (udid, token, account, secret) VALUES (?, ?, ?, ?)",
                {call.udid, Sha256Hex(call.token), call.account, secret});
  }
  return Login(call);
}

Json Login(Call& call) {
  const Options& options = call.options;
  const std::optional<std::string> balance = NewBalance(call.form["balance"]);
  const bool firstToday = call.db.Run("UPDATE accounts SET login_day = ?1 WHERE id = ?2 AND login_day IS NOT ?1",
                                      {call.Today(), call.account});
  if (balance) {
    call.db.Run("UPDATE accounts SET balance = ?, synced_by = ?, synced_at = ? WHERE id = ?",
                {*balance, call.udid, call.now, call.account});
  }

  // A device from before installs kept secrets, logging in with its token, takes the first secret that it is shown.
  if (const std::string& secret = call.form["install_secret"]; !secret.empty() && secret.size() <= kMaxSecretSize) {
    call.db.Run("UPDATE devices SET secret = ? WHERE udid = ? AND secret IS NULL", {Sha256Hex(secret), call.udid});
  }

  // A new install on a known device counts from 0 again.
  if (call.form["is_first"] == "1") call.db.Run("UPDATE devices SET points_seen = 0 WHERE udid = ?", {call.udid});

  const auto tag = [](bool b) { return b ? "B" : "A"; };
  const std::string& facebookId = call.form["facebook_id"];
  const auto holder = OtherHolder(call, facebookId);
  const bool warn = holder && ProvesFacebookId(call, facebookId);
  Json data = {
      {"authorization", call.token},
      {"user_id", call.account},
      {"cenable", int{options.cash}},
      {"tenable", int{options.offerwall}},
      {"aenable", int{options.arena}},
      {"country", options.country},
      {"country_code", options.countryCode},
      {"abtest_tags",
       {{"arena_v2", tag(options.arena)},
        {"arena_ad", tag(!options.arenaVideo)},
        {"re_slots", tag(options.slotsAgain)},
        {"pig_money", tag(options.piggyBank)},
        {"horse_run", tag(options.winners)}}},
      {"bind", int{!warn}},
      {"old_udid", warn ? *holder : ""},
      // The flag opens yesterday's result, which is of no interest to somebody who took no part, and again while it
      // holds a prize that is not claimed.
      {"one_day_first", int{(firstToday && PlayedYesterday(call)) || OwesPrize(call)}},
  };
  if (options.adverts) {
    data["ad_unit"] = {{"value", "sample-rewarded"},
                       {"inter", "sample-interstitial"},
                       {"banner", "sample-banner"},
                       {"native", "sample-native"},
                       {"korvel_enable", int{options.korvel}}};
  }
  return data;
}

Json SyncData(Call& call) {
  const Json account = Parse(call.form["account"]);
  if (!account.is_object() || !Parse(call.form["coins"]).is_object() || !Parse(call.form["counts"]).is_object()) {
    throw Refusal{Code::BadField, "account, coins and counts must be JSON objects"};
  }
  const std::optional<std::string> balance = NewBalance(TextOf(account, "balance"));
  if (!balance) throw Refusal{Code::BadField, "the account has no balance"};
  // A Facebook id that the caller did not prove is only a claim, and changes nothing.
  const std::string facebookId = TextOf(account, "facebook_id");
  if (const auto holder = OtherHolder(call, facebookId); holder && ProvesFacebookId(call, facebookId)) {
    throw Refusal{Code::BoundElsewhere, "the Facebook id is bound to another account", *holder};
  }

  const Json coins = ReadCoins(call.form["coins"]);
  call.db.Run("UPDATE accounts SET balance = ?, coins = ?, counts = ?, synced_by = ?, synced_at = ? WHERE id = ?",
              {*balance, coins.dump(), ReadCounts(call.form["counts"]).dump(), call.udid, call.now, call.account});

  // The game reports a lifetime score; what it gained since the last sync counts for today. Syncs may overtake each
  // other, so the mark only rises.
  const int64_t seen = call.db.First("SELECT points_seen FROM devices WHERE udid = ?", {call.udid}).value().Int(0);
  const int64_t points = LifetimePoints(coins);
  if (points > seen) AddArenaPoints(call, points - seen);
  call.db.Run("UPDATE devices SET points_seen = max(points_seen, ?) WHERE udid = ?", {points, call.udid});
  return Json::object();
}

Json BindFacebook(Call& call) {
  const std::string& facebookId = Bounded(call, "facebook_id", kMaxFacebookIdSize);
  if (facebookId.empty()) throw Refusal{Code::BadField, "facebook_id is missing"};
  RequireFacebookId(call, facebookId);
  if (const auto holder = OtherHolder(call, facebookId)) return {{"bind", 0}, {"exist", {{"udid", *holder}}}};
  call.db.Run(
      "UPDATE accounts SET facebook_id = ?, name = ?, picture = ? WHERE id = ?",
      {facebookId, Bounded(call, "name", kMaxNameSize), Bounded(call, "picture", kMaxPictureSize), call.account});
  return {{"bind", 1}};
}

Json ChangeAccount(Call& call) {
  RequireFacebookId(call, call.form["facebook_id"]);
  const auto account =
      call.db.First("SELECT id, balance, coins, counts FROM accounts WHERE udid = ? AND facebook_id = ?",
                    {call.form["old_udid"], call.form["facebook_id"]});
  if (!account) throw Refusal{Code::BadField, "that account does not hold this Facebook id"};
  const Json coins = ReadCoins(account->Text(2));
  call.db.Run("UPDATE devices SET account = ?, points_seen = ? WHERE udid = ?",
              {account->Int(0), LifetimePoints(coins), call.udid});
  return {{"authorization", call.token},
          {"data",
           {{"account", {{"balance", ReadBalance(account->Text(1))}}},
            {"coins", coins},
            {"counts", ReadCounts(account->Text(3))}}}};
}

Json CheckVersion(Call& call) {
  constexpr int kForced = 2, kSoft = 3;
  const Options& options = call.options;
  const int upgrade = options.upgrade == "forced" ? kForced : options.upgrade == "soft" ? kSoft : 0;
  return {{"system_maintenance", int{options.maintenance}},
          {"upgrade", upgrade},
          {"version", options.upgradeVersion},
          {"url", call.address + "/store/update.html"}};
}

}  // namespace pellora::localhost
