/*
 * Turns KEY=VALUE text into checked values in a Settings. Rows binds each of the game's own keys
 * to a field of a Config, along with the check and the words that describe a good value. Set looks
 * there first and passes other keys to the local host's options; Assign splits one assignment for
 * it, and Read feeds Assign line by line. Help walks the same table, so a new row is at once
 * accepted and listed.
 */
#include "app/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/secrets.h"

namespace pellora {
namespace {

using platform::Config;

// Both the choices of the `language` setting and what SystemLanguage may return; the first is its
// fallback.
constexpr std::array<std::string_view, 3> kLanguages = {"en", "de", "pt"};

/// What a setting takes, and where it keeps it.
struct Field {
  /// Completes "must be ...".
  std::string expected;
  /// False, with nothing changed, for a bad value.
  std::function<bool(std::string_view)> set;
};

// The setter in `field` refers to the Config that was given to Rows, so a row must not be used
// after that Config is gone.
struct Row {
  std::string_view key;
  Field field;
  std::string_view help;
};

// Bytes beyond ASCII fail whether char is signed or not: they are either negative or above "~". An
// empty text passes.
bool HasOnlyVisibleAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
}

// Keeps a reference to `target` and writes to it only once `valid` has accepted the text, so a
// refused value leaves the old one in place.
Field Checked(std::string& target, std::string expected, std::function<bool(std::string_view)> valid) {
  return {std::move(expected), [&target, valid = std::move(valid)](std::string_view text) {
            if (!valid(text)) return false;
            target = text;
            return true;
          }};
}

// An empty text passes as well, which lets the setting be cleared.
bool IsFacebookId(std::string_view text) {
  constexpr size_t kMaxDigits = 20;
  return text.size() <= kMaxDigits && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// An empty value is accepted and clears the target.
Field Word(std::string& target) { return Checked(target, "a text without blanks", HasOnlyVisibleAscii); }

// The list is copied into the check, but its views are not backed by a copy of the text, so they
// must point at text that lasts, such as literals. For the languages, `expected` reads "one of en,
// de, pt".
Field Choice(std::string& target, std::vector<std::string_view> choices) {
  return Checked(target, fmt::format("one of {}", fmt::join(choices, ", ")),
                 [choices](std::string_view text) { return std::ranges::count(choices, text) > 0; });
}

Field Switch(bool& target) {
  return {"true or false", [&target](std::string_view text) {
            // The words are compared as written, so "True" is refused.
            const bool on = text == "true" || text == "1" || text == "on" || text == "yes";
            if (!on && text != "false" && text != "0" && text != "off" && text != "no") return false;
            target = on;
            return true;
          }};
}

/// An empty value unsets it.
Field Address(std::string& target) {
  return {"an http:// or https:// address", [&target](std::string_view text) {
            // Noted before the slashes go: a value of "/" also ends up empty, but is a mistake and
            // not a wish to unset.
            const bool unset = text.empty();
            while (text.ends_with('/')) text.remove_suffix(1);
            const bool web = text.starts_with("http://") || text.starts_with("https://");
            if (!unset && !(web && HasOnlyVisibleAscii(text))) return false;
            target = text;
            return true;
          }};
}

/// The game's own settings. The local host adds its `local.*` keys to these.
std::vector<Row> Rows(Config& c) {
  // Set takes the first row with a matching key, and Help lists the rows in this order. A key
  // given here hides the same key of the local host.
  return {
      {"record_host", Address(c.recordHost), "The host of accounts, balances and the arena"},
      {"admin_host", Address(c.adminHost), "The host of cash-outs and advert reports"},
      {"web_host", Address(c.webHost), "The host of the terms and privacy pages"},
      {"signing_key", Checked(c.signingKey, "32 letters and digits", platform::IsSecret), "Signs the requests"},
      {"login_key", Checked(c.loginKey, "32 letters and digits", platform::IsSecret),
       "Signs the login stand-in's access tokens"},
      {"offerwall_secret", Checked(c.offerwallSecret, "32 letters and digits", platform::IsSecret),
       "Signs the offerwall stand-in's reward callbacks"},
      {"support_mail", Word(c.supportMail), "Where the player's mail goes"},
      {"language", Choice(c.language, {kLanguages.begin(), kLanguages.end()}), "The language of the texts"},
      {"debug_panel", Switch(c.debugPanel), "Offer the debug panel"},

      {"applovin_sdk_key", Word(c.keys.appLovinSdkKey), "Service key"},
      {"ironsource_app_key", Word(c.keys.ironSourceAppKey), "Service key"},
      {"adcolony_app_id", Word(c.keys.adColonyAppId), "Service key"},
      {"adcolony_zone_id", Word(c.keys.adColonyZoneId), "Service key"},
      {"chartboost_app_id", Word(c.keys.chartboostAppId), "Service key"},
      {"chartboost_app_signature", Word(c.keys.chartboostAppSignature), "Service key"},
      {"vungle_app_id", Word(c.keys.vungleAppId), "Service key"},
      {"native_placement", Word(c.keys.nativePlacement), "Service key"},
      {"korvel_app_key", Word(c.keys.korvelAppKey), "Service key"},
      {"korvel_app_secret", Word(c.keys.korvelAppSecret), "Service key"},
      {"appsflyer_dev_key", Word(c.keys.appsFlyerDevKey), "Service key"},
      {"onesignal_app_id", Word(c.keys.oneSignalAppId), "Service key"},
      {"tapjoy_sdk_key", Word(c.keys.tapjoySdkKey), "Service key"},

      {"local.organic", Switch(c.local.organic), "The install came from no campaign"},
      {"local.network", Switch(c.local.networkReachable), "The device reports a network"},
      {"local.advertising_id", Switch(c.local.advertisingId), "The device has an advertising id"},
      {"local.attribution", Switch(c.local.attribution), "The attribution service answers"},
      {"local.analytics", Switch(c.local.analytics), "The analytics service starts"},
      {"local.app_events", Switch(c.local.appEvents), "Facebook app events arrive"},
      {"local.push", Switch(c.local.push), "Push messages are permitted"},
      {"local.notifications", Switch(c.local.notifications), "Reminders are permitted"},
      {"local.browser", Switch(c.local.browser), "Web pages and mails open"},
      {"local.rewarded_fill", Switch(c.local.rewardedFill), "The mediation has rewarded videos"},
      {"local.rewarded_plays", Switch(c.local.rewardedPlays), "A rewarded video that was loaded also plays"},
      {"local.interstitial_fill", Switch(c.local.interstitialFill), "There are interstitials"},
      {"local.banner_fill", Switch(c.local.bannerFill), "There are banners"},
      {"local.native_fill", Switch(c.local.nativeFill), "There are native adverts"},
      {"local.korvel_fill", Switch(c.local.korvelFill), "The Korvel network has videos"},
      {"local.korvel_outbids", Switch(c.local.korvelOutbids),
       "The Korvel network plays in place of a loaded mediated video"},
      {"local.consent_dialog", Switch(c.local.consentDialog), "The consent dialog loads"},
      {"local.offerwall_connects", Switch(c.local.offerwallConnects), "The offerwall connects"},
      {"local.offerwall_fill", Switch(c.local.offerwallFill), "The offerwall has offers"},
      {"local.facebook_login", Switch(c.local.facebookLogin), "The login service can be reached"},
      {"local.facebook_id", Checked(c.local.facebookId, "up to 20 digits", IsFacebookId),
       "The Facebook id of the login's profile"},
      {"local.missing_class", Word(c.local.missingJavaClass), "A Java class that cannot be found"},
  };
}

/// A mistyped line may have a secret where its key should be, so only what looks like a key is repeated.
std::string UnknownKey(std::string_view key) {
  constexpr size_t kLongestKey = 30;
  // Digits and capitals are left out on purpose: "languge" is quoted back, while "a1B2" gets the
  // general message.
  const bool plain =
      key.size() <= kLongestKey && key.find_first_not_of("abcdefghijklmnopqrstuvwxyz_.-") == std::string_view::npos;
  return plain ? fmt::format("unknown setting \"{}\"", key) : "unknown setting; --help lists them";
}

}  // namespace

// A Config comes with a web host of its own, which would pass for the user's choice. Left empty,
// it lets the game pick the local host's pages when it starts that host, and the default
// otherwise.
Settings::Settings() { config.webHost.clear(); }

void Settings::Set(std::string_view key, std::string_view value) {
  const std::vector<Row> rows = Rows(config);
  if (const auto row = std::ranges::find(rows, key, &Row::key); row != rows.end()) {
    // Names the key and what it takes, not the value, which may be a secret: "debug_panel must be
    // true or false".
    if (!row->field.set(value)) throw UsageError(fmt::format("{} must be {}", key, row->field.expected));
  } else if (const localhost::SetResult result = host.Set(key, value); !result) {
    // The host's other complaints are passed on in its own words; an unknown key gets the guarded
    // text instead.
    throw UsageError(result.status == localhost::SetResult::Status::UnknownKey ? UnknownKey(key) : result.message);
  }
}

void Settings::Assign(std::string_view assignment) {
  // Only the first "=" splits, so a value may hold more of them: "a=b=c" gives the key "a" the
  // value "b=c".
  const size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) throw UsageError("a setting is written KEY=VALUE");
  Set(Trimmed(assignment.substr(0, equals)), Trimmed(assignment.substr(equals + 1)));
}

// Lines take effect as they are read: a later line for the same key wins, and those before a bad
// line stay applied when it throws.
void Settings::Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string_view text = Trimmed(line);
    // A "#" starts a comment only at the head of a line; after a value it is part of the value.
    if (text.empty() || text.starts_with('#')) continue;
    try {
      Assign(text);
    } catch (const UsageError& error) {
      // Puts the place before the message, as in "my.conf:3: debug_panel must be true or false".
      throw UsageError(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
  }
  // Reading to the end sets eof, even for an empty file. A file that did not open, or that failed
  // midway, stops the loop without it.
  if (!in.eof()) throw UsageError(fmt::format("cannot read the settings file {}", file.string()));
}

std::string Settings::Help() {
  constexpr auto kLine = "  {:<28}{}\n";
  // Rows needs something to bind to; no setter is called here, only the texts are read.
  Config unused;
  std::string help = "Settings:\n";
  for (const Row& row : Rows(unused)) {
    help += fmt::format(kLine, row.key, fmt::format("{} ({})", row.help, row.field.expected));
  }
  for (const localhost::KeyInfo& info : localhost::Options::Keys()) help += fmt::format(kLine, info.key, info.help);
  return help;
}

std::string SystemLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset. The first with a value decides alone: if
    // its language is not offered, the later ones are not tried.
    if (!value || !*value) continue;
    const std::string_view locale = value;
    // "pt_BR.UTF-8" gives "pt" and "de:en" gives "de"; "C" stays whole, is not in the list and so
    // ends as "en".
    const std::string_view language = locale.substr(0, locale.find_first_of("_.:@"));
    return std::string(std::ranges::count(kLanguages, language) ? language : kLanguages.front());
  }
  return std::string(kLanguages.front());
}

// The result is a view into the caller's text and must not outlive it. "\r" is among the blanks
// for files whose lines end in CR LF.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  // With nothing but blanks the search gives npos, which min turns into the whole length; below,
  // npos + 1 wraps to 0, and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace pellora
