#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pellora::localhost {

/// The outcome of changing one setting.
struct SetResult {
  enum class Status { Ok, UnknownKey, BadValue };

  Status status = Status::Ok;
  std::string message;  ///< One line for the user; empty on success.

  explicit operator bool() const { return status == Status::Ok; }
};

/// One `local.*` setting, for help pages.
struct KeyInfo {
  std::string key;
  std::string defaultValue;
  std::string help;
};

/// How the local host runs and what it answers. The callbacks run on the host's own threads, one at a time.
struct Options {
  std::filesystem::path dataFolder;  ///< Made when missing. Empty keeps everything in memory.
  int port = 0;                      ///< 0 takes a free port, the one of the last run when it can.
  std::string signingKey;
  /// Checks the login service's access tokens: a secret that the host shares with that service alone. Without it,
  /// every access token is refused.
  std::string loginKey;
  /// Checks the offerwall's reward callbacks: a secret that the host shares with the offerwall's servers alone.
  /// Without it, every callback is refused.
  std::string offerwallSecret;
  /// The names, with their ports, that requests may address the host by besides its own loopback address, as in
  /// "games.example:8080": the values of their "Host" header. Any other is refused, and so is a page's "Origin" that
  /// names none of them.
  std::vector<std::string> servedHosts;
  std::function<int64_t()> now;  ///< Unix seconds; the system clock when unset.
  /// Stands in for a text message: the device id of the install that asked for it (proved by its token), the number,
  /// with "+" and its country code, and the verification code.
  std::function<void(std::string udid, std::string phone, std::string code)> onTextMessage;
  /// One line for each request. It never holds a token, a key, a code or a field.
  std::function<void(std::string line)> log;

  // What the hosts answer. `Keys()` describes each.
  std::string group = "B";
  std::string country = "US";
  int countryCode = 1;
  bool cash = true;
  bool offerwall = true;
  bool arena = true;
  bool arenaVideo = true;
  bool slotsAgain = true;
  bool piggyBank = true;
  bool winners = true;
  bool adverts = true;
  bool korvel = true;
  int rivals = 24;
  double adWorth = 0.02;
  std::string upgrade = "none";
  int upgradeVersion = 21;
  bool maintenance = false;
  std::set<std::string> refusedPaths;
  std::set<std::string> lostPaths;

  /// Changes the answer named by a `local.*` key. Nothing changes on failure.
  SetResult Set(std::string_view key, std::string_view value);

  /// Every key that `Set` takes.
  static std::vector<KeyInfo> Keys();
};

}  // namespace pellora::localhost
