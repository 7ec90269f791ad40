#include "app/game.h"

#include <fmt/format.h>

#include <random>

#include "backend/http_helper.h"
#include "backend/requests.h"
#include "content/content.h"
#include "content/hub/hub.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "foundation/main_thread.h"
#include "foundation/number_text.h"
#include "platform/desktop/desktop_offerwall.h"
#include "platform/desktop/signed_text.h"
#include "platform/secrets.h"

namespace pellora {
namespace {

/// The offerwall's own name for one completed offer, unlike every other on any device. It plays no part in the game.
std::string NewTransactionId() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

/// Does what a real offerwall's own server would: tells the record host that the player has earned a reward, vouched
/// for by the offerwall's secret. The host pays each transaction once.
void LeaveReward(const std::string& userId, const platform::desktop::Offer& offer) {
  Form form{{"user_id", userId},
            {"type", offer.type},
            {"value", NumberText(offer.value)},
            {"worth", NumberText(offer.worth)},
            {"transaction_id", NewTransactionId()}};
  std::string verified;
  for (const auto& [name, value] : form) verified.append(verified.empty() ? "" : "&").append(name + "=" + value);
  form["verifier"] = platform::desktop::HmacSha256Hex(platform::Config::Current().offerwallSecret, verified);
  HttpHelper::PostAsync(platform::Config::Current().recordHost + std::string(localhost::kOfferPath), std::move(form),
                        {});
}

}  // namespace

Game::Game(const Settings& settings, RunSettings run, const CalendarClock& clock, platform::desktop::Opener opener)
    : mFolder(settings.dataFolder.empty() ? DataFolder::Default("pellora") : settings.dataFolder) {
  const platform::Config config = Connect(settings, clock);
  run.dataFolder = mFolder.Path();
  mEngine.emplace(run, clock);
  platform::Config::Current() = config;
  platform::desktop::Install(std::move(opener));
  platform::desktop::StandIn<platform::desktop::DesktopOfferwall>(&platform::Services::offerwall).reportToHost =
      LeaveReward;
  content::Register();
}

Game::~Game() {
  mEngine->SetFocus(false);
  Prefs::Flush();
}

void Game::Start() {
  Scene::Load(content::kFirstScene);
  mEngine->Frame(1.0 / Application::Device().targetFrameRate);
  mEngine->SetFocus(true);
}

platform::Config Game::Connect(const Settings& settings, const CalendarClock& clock) {
  platform::Config config = settings.config;
  if (config.signingKey.empty()) config.signingKey = platform::KeptSecret(mFolder.Path() / "signing_key");
  config.installSecret = platform::KeptSecret(mFolder.Path() / "install_secret");
  // The stand-ins' secrets are not kept: only the host that the game starts itself can know one made for this run.
  if (config.loginKey.empty()) config.loginKey = platform::NewSecret();
  if (config.offerwallSecret.empty()) config.offerwallSecret = platform::NewSecret();

  if (config.recordHost.empty() && config.adminHost.empty()) {
    localhost::Options options = settings.host;
    options.dataFolder = mFolder.Path() / "host";
    options.signingKey = config.signingKey;
    options.loginKey = config.loginKey;
    options.offerwallSecret = config.offerwallSecret;
    options.now = [&clock] { return static_cast<int64_t>(clock.UnixNow()); };
    // Only the codes that this install asked for: any other caller can make an install of its own.
    options.onTextMessage = [](const std::string& udid, const std::string& phone, const std::string& code) {
      MainThread::PostTask([udid, phone, code] {
        if (udid == field::Udid()) content::ShowTextMessage(phone, code);
      });
    };
    mHost = std::make_unique<localhost::LocalHost>(std::move(options));
    config.recordHost = mHost->Address();
    config.hostIsLocal = true;
  }
  if (config.recordHost.empty()) config.recordHost = config.adminHost;
  if (config.adminHost.empty()) config.adminHost = config.recordHost;
  // The local host serves its pages in the language that their path begins with.
  if (config.webHost.empty()) {
    config.webHost = mHost ? mHost->Address() + "/" + config.language : platform::Config().webHost;
  }
  return config;
}

}  // namespace pellora
