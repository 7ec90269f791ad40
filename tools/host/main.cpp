// The local host alone, for several games to share.

#include <fmt/format.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>

#include "localhost/local_host.h"
#include "localhost/signing_key.h"

namespace {

using namespace pellora::localhost;
namespace fs = std::filesystem;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string SettingsHelp() {
  std::string help =
      "Settings:\n  signing_key\n      32 letters and digits, shared with the games. Without it, a key is "
      "made at the first run and kept in the data folder.\n";
  for (const KeyInfo& info : Options::Keys()) {
    help += fmt::format("  {}={}\n      {}\n", info.key, info.defaultValue, info.help);
  }
  return help;
}

void Apply(Options& options, std::string_view setting) {
  const size_t equals = setting.find('=');
  if (equals == setting.npos) throw UsageError("--set takes KEY=VALUE");
  const std::string_view key = setting.substr(0, equals), value = setting.substr(equals + 1);
  if (key == "signing_key") {
    if (!IsSigningKey(value)) throw UsageError("signing_key must be 32 letters and digits");
    options.signingKey = value;
  } else if (const SetResult result = options.Set(key, value); !result) {
    throw UsageError(result.message);
  }
}

void Serve(Options options) {
  umask(S_IRWXG | S_IRWXO);  // Every file of the host holds a secret.
  sigset_t quit;
  sigemptyset(&quit);
  sigaddset(&quit, SIGINT);
  sigaddset(&quit, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &quit, nullptr);

  const fs::path keyFile = options.dataFolder / "signing_key";
  const fs::path messages = options.dataFolder / "text_messages.txt";
  const bool keyGiven = !options.signingKey.empty();
  if (!keyGiven) options.signingKey = KeptSigningKey(keyFile);
  options.log = [](std::string line) { fmt::print(stderr, "{}\n", line); };
  options.onTextMessage = [messages](std::string phone, std::string code) {
    std::ofstream(messages, std::ios::app) << phone << ' ' << code << '\n';
  };

  const LocalHost host(std::move(options));
  fmt::print("Listening on {}\n", host.Address());
  if (!keyGiven) fmt::print("The signing key is in {}\n", keyFile.string());
  fmt::print("Verification codes go to {}\n", messages.string());
  std::fflush(stdout);

  int signal = 0;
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
  app.add_option("--set", settings, "Change a setting")->type_name("KEY=VALUE")->allow_extra_args(false);
  app.footer(SettingsHelp());

  try {
    app.parse(argc, argv);
    if (folder.empty()) throw UsageError("--data needs a folder");
    options.dataFolder = folder;
    for (const std::string& setting : settings) Apply(options, setting);
    Serve(std::move(options));
    return 0;
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    return Fail(error, kExitUsage);
  } catch (const UsageError& error) {
    return Fail(error, kExitUsage);
  } catch (const std::exception& error) {
    return Fail(error, kExitFailure);
  }
}
