// The local host alone, for several games to share.

#include <fmt/format.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <fstream>

#include "localhost/local_host.h"
#include "localhost/signing_key.h"
#include "localhost/text.h"

namespace {

using namespace pellora::localhost;
namespace fs = std::filesystem;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// A mistake in the command line. Main gives it an exit status of its own, so its handler must
// stand before the one for std::exception.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The secrets of the host, each 32 letters and digits. One that is not given is made at the first run and kept in
/// the data folder, in a file of its name.
struct Secret {
  // Serves as the name of the setting and as the file name in the data folder, so changing it
  // would orphan keys that are already kept.
  std::string_view key;
  std::string Options::*member;
  std::string_view help;
};

constexpr Secret kSecrets[] = {
    {"signing_key", &Options::signingKey, "Shared with the games, which sign their requests with it."},
    {"login_key", &Options::loginKey, "Shared with the games' login stand-in, which signs its access tokens with it."},
    {"offerwall_secret", &Options::offerwallSecret,
     "Shared with the games' offerwall stand-in, which signs its reward callbacks with it."},
};

/// The names that games may address the host by, besides its own loopback address.
constexpr std::string_view kServedHosts = "served_hosts";

// Built from the same tables that Apply consults, so a secret or option added there appears in the
// help by itself.
std::string SettingsHelp() {
  std::string help = fmt::format(
      "Settings:\n  {}\n      The names, each with its port, that games reach the host by besides 127.0.0.1 and its "
      "port, joined by commas. Requests addressed to any other, or sent from a page of any other, are refused.\n",
      kServedHosts);
  for (const Secret& secret : kSecrets) {
    help += fmt::format(
        "  {}\n      32 letters and digits. {} Without it, one is made at the first run and kept in "
        "the data folder.\n",
        secret.key, secret.help);
  }
  for (const KeyInfo& info : Options::Keys()) {
    help += fmt::format("  {}={}\n      {}\n", info.key, info.defaultValue, info.help);
  }
  return help;
}

void Apply(Options& options, std::string_view setting) {
  // Only the first equals sign splits, so a value may hold more of them: a=b=c sets a to b=c.
  const size_t equals = setting.find('=');
  if (equals == setting.npos) throw UsageError("--set takes KEY=VALUE");
  const std::string_view key = setting.substr(0, equals), value = setting.substr(equals + 1);
  if (key == kServedHosts) {
    // The setting replaces the whole list, so of several the last one counts.
    options.servedHosts.clear();
    for (const std::string_view host : Split(value, ',')) options.servedHosts.emplace_back(host);
  } else if (const auto* secret = std::ranges::find(kSecrets, key, &Secret::key); secret != std::end(kSecrets)) {
    // Checked before it is stored, and the message names the key without repeating the secret.
    if (!IsSigningKey(value)) throw UsageError(fmt::format("{} must be 32 letters and digits", key));
    options.*secret->member = value;
  } else if (const SetResult result = options.Set(key, value); !result) {
    throw UsageError(result.message);
  }
}

// Runs the host until SIGINT or SIGTERM arrives. Secrets that were not given are filled in first,
// because the options are moved into the host and cannot be used afterwards.
void Serve(Options options) {
  // This has to precede the first file: one created with mode 0666 then gets 0600.
  umask(S_IRWXG | S_IRWXO);  // Every file of the host holds a secret.
  sigset_t quit;
  sigemptyset(&quit);
  sigaddset(&quit, SIGINT);
  sigaddset(&quit, SIGTERM);
  // Threads inherit this mask, so it is set before the host can start any. Otherwise a signal
  // could end the process in one of them, and the host's destructor would not run.
  pthread_sigmask(SIG_BLOCK, &quit, nullptr);

  const fs::path messages = options.dataFolder / "text_messages.txt";
  std::vector<fs::path> kept;
  for (const Secret& secret : kSecrets) {
    // A secret given as a setting is used as it is, and no file is made or read for it.
    if (!(options.*secret.member).empty()) continue;
    kept.push_back(options.dataFolder / secret.key);
    options.*secret.member = KeptSigningKey(kept.back());
  }
  options.log = [](std::string line) { fmt::print(stderr, "{}\n", line); };
  options.onTextMessage = [messages](std::string, std::string phone, std::string code) {
    // The file is opened and closed for each message, so a code can be read from it as soon as it
    // is written.
    std::ofstream(messages, std::ios::app) << phone << ' ' << code << '\n';
  };

  const LocalHost host(std::move(options));
  fmt::print("Listening on {}\n", host.Address());
  for (const fs::path& file : kept) {
    std::string name = file.filename().string();
    std::ranges::replace(name, '_', ' ');
    fmt::print("The {} is in {}\n", name, file.string());
  }
  fmt::print("Verification codes go to {}\n", messages.string());
  // Standard output is buffered in full when it goes to a pipe or file, and a script waiting for
  // the address would see nothing while this thread sleeps below.
  std::fflush(stdout);

  int signal = 0;
  // Takes the blocked signal as a plain return value, so the host is then destroyed in the normal
  // way and main returns 0.
  sigwait(&quit, &signal);
}

int Fail(const std::exception& error, int status) {
  fmt::print(stderr, "pellora-host: {}\n", error.what());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Pellora's stand-in for its record host and admin host. It listens on loopback only and pays nothing.",
               "pellora-host");
  Options options;
  std::string folder;
  std::vector<std::string> settings;
  app.add_option("--data", folder, "The folder that keeps the accounts")->required()->type_name("DIR");
  app.add_option("--port", options.port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535));
  // Each --set takes one value and may be repeated; without this limit it would also swallow the
  // arguments that follow.
  app.add_option("--set", settings, "Change a setting")->type_name("KEY=VALUE")->allow_extra_args(false);
  app.footer(SettingsHelp());

  try {
    app.parse(argc, argv);
    // The required check passes for an empty argument, so that case is caught here.
    if (folder.empty()) throw UsageError("--data needs a folder");
    options.dataFolder = folder;
    // Applied in the order given, so a later setting overrides an earlier one of the same key.
    for (const std::string& setting : settings) Apply(options, setting);
    Serve(std::move(options));
    return 0;
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too. Its type derives from ParseError, so it must
    // be caught first, or help would end as a usage error.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    return Fail(error, kExitUsage);
  } catch (const UsageError& error) {
    return Fail(error, kExitUsage);
  } catch (const std::exception& error) {
    return Fail(error, kExitFailure);
  }
}
