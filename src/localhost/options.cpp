/*
 * Maps the text keys of the host's answers to members of Options through one table, so that
 * changing, checking and describing a setting share a single entry. An entry carries a reader that
 * parses a text into an Options and a writer that turns the member back into text. Options::Set
 * finds the entry by its key and runs the reader, while Options::Keys runs the writers on a
 * default Options to show the defaults. The helpers differ in how they parse, and Member ties the
 * parser to the member.
 */
#include "localhost/options.h"

#include <fmt/format.h>

#include <algorithm>

#include "localhost/service.h"
#include "localhost/text.h"

namespace pellora::localhost {
namespace {

struct Setting {
  std::string_view key;
  std::string_view help;
  std::string expected;  ///< Completes "must be ...".
  // Returns false for a bad text and then leaves the options as they were.
  std::function<bool(Options&, std::string_view)> read;
  std::function<std::string(const Options&)> write;
};

/// A setting over one member; `parse` gives nothing for a bad text.
template <class T, class Parse>
Setting Member(std::string_view key, T Options::*member, std::string_view help, std::string expected, Parse parse) {
  // Both lambdas outlive this call inside the table, so they capture by copy. The member is
  // assigned only after the whole text has parsed, which is what lets Options::Set promise that a
  // failure changes nothing.
  const auto read = [=](Options& options, std::string_view text) {
    const std::optional<T> value = parse(text);
    if (value) options.*member = *value;
    return value.has_value();
  };
  const auto write = [=](const Options& options) {
    // A set is written the way Paths reads it, joined by commas, and comes out in sorted order.
    if constexpr (std::is_same_v<T, std::set<std::string>>) {
      return fmt::format("{}", fmt::join(options.*member, ","));
    } else {
      return fmt::format("{}", options.*member);
    }
  };
  return {key, help, std::move(expected), read, write};
}

// The words are matched exactly, so "True" is refused. Whichever word was read, the value is
// written back as "true" or "false".
Setting Switch(std::string_view key, bool Options::*member, std::string_view help) {
  return Member(key, member, help, "true or false", [](std::string_view text) -> std::optional<bool> {
    if (text == "true" || text == "1" || text == "on" || text == "yes") return true;
    if (text == "false" || text == "0" || text == "off" || text == "no") return false;
    return std::nullopt;
  });
}

// T is deduced from the member and from both bounds, and these must agree: a double member needs
// bounds such as 0.0 and 100.0, as 0 and 100 would not compile. The bounds themselves are
// accepted, so from 0 to 99 the text "99" is taken and "100" is refused.
template <class T>
Setting Number(std::string_view key, T Options::*member, T low, T high, std::string_view help) {
  return Member(key, member, help, fmt::format("a number from {} to {}", low, high), [=](std::string_view text) {
    const auto value = ParseNumber<T>(text);
    return value && *value >= low && *value <= high ? value : std::nullopt;
  });
}

// The choices are kept as views inside the parser, so they must point at text that lives as long
// as the table, as string literals do.
Setting Choice(std::string_view key, std::string Options::*member, std::vector<std::string_view> choices,
               std::string_view help) {
  return Member(key, member, help, fmt::format("one of {}", fmt::join(choices, ", ")), [=](std::string_view text) {
    return std::ranges::count(choices, text) ? std::optional<std::string>(text) : std::nullopt;
  });
}

// Checks the form alone, not whether such a country exists: "US" passes, "us" and "USA" do not.
std::optional<std::string> ParseCountry(std::string_view text) {
  if (text.size() != 2 || !std::ranges::all_of(text, [](char c) { return c >= 'A' && c <= 'Z'; })) return std::nullopt;
  return std::string(text);
}

Setting Paths(std::string_view key, std::set<std::string> Options::*member, std::string_view help) {
  const auto parse = [](std::string_view text) -> std::optional<std::set<std::string>> {
    std::set<std::string> paths;
    for (const std::string_view path : Split(text, ',')) {
      // One bad path refuses the whole list; a path named twice is kept once.
      if (path != kEveryPath && !Service::IsApiPath(path)) return std::nullopt;
      paths.emplace(path);
    }
    return paths;
  };
  return Member(key, member, help, "\"all\" or request paths joined by commas, such as /api/cash_apply", parse);
}

const std::vector<Setting>& Settings() {
  // Built at the first call and kept until the program ends, so the iterator that Options::Set
  // holds stays valid. The order of the entries is the order in which Options::Keys lists them.
  static const std::vector<Setting> settings = {
      Choice("local.group", &Options::group, {"A", "B"}, "The config group that a new install is put in"),
      Member("local.country", &Options::country, "The player's country", "two capital letters", ParseCountry),
      Number("local.country_code", &Options::countryCode, 1, 999, "The telephone country code"),
      Switch("local.cash", &Options::cash, "Lift the limit on the dollar balance"),
      Switch("local.offerwall", &Options::offerwall, "Switch the offerwall on"),
      Switch("local.arena", &Options::arena, "Switch the daily arena on"),
      Switch("local.arena_video", &Options::arenaVideo, "Offer a video for arena points"),
      Switch("local.slots_again", &Options::slotsAgain, "Offer one more spin after a miss"),
      Switch("local.piggy_bank", &Options::piggyBank, "Switch the piggy bank on"),
      Switch("local.winners", &Options::winners, "Switch the winners marquee on"),
      Switch("local.adverts", &Options::adverts, "Hand out advert units at login"),
      Switch("local.korvel", &Options::korvel, "Switch the Korvel advert network on"),
      Number("local.rivals", &Options::rivals, 0, 99, "Sample rivals in the arena"),
      Number("local.ad_worth", &Options::adWorth, 0.0, 100.0, "Dollars that each advert is priced at"),
      Choice("local.upgrade", &Options::upgrade, {"none", "soft", "forced"}, "The update that is announced"),
      Number("local.upgrade_version", &Options::upgradeVersion, 1, 1000000, "The version of that update"),
      Switch("local.maintenance", &Options::maintenance, "Announce maintenance"),
      Paths("local.refuse", &Options::refusedPaths, "Requests that are answered with an error"),
      Paths("local.lose", &Options::lostPaths, "Requests that fail in transport"),
  };
  return settings;
}

}  // namespace

SetResult Options::Set(std::string_view key, std::string_view value) {
  const auto setting = std::ranges::find(Settings(), key, &Setting::key);
  if (setting == Settings().end()) {
    return {SetResult::Status::UnknownKey, fmt::format("unknown setting \"{}\"", Printable(key))};
  }
  if (!setting->read(*this, value)) {
    return {SetResult::Status::BadValue,
            fmt::format("{} must be {}, not \"{}\"", key, setting->expected, Printable(value))};
  }
  return {};
}

std::vector<KeyInfo> Options::Keys() {
  const Options defaults;
  std::vector<KeyInfo> keys;
  for (const Setting& setting : Settings()) {
    keys.push_back(
        {std::string(setting.key), setting.write(defaults), fmt::format("{} ({})", setting.help, setting.expected)});
  }
  return keys;
}

}  // namespace pellora::localhost
