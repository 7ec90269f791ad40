#pragma once

#include <string>

namespace pellora::platform {

/// The settings of the build, as docs/settings.md lists them.
struct Config {
  /// The settings of the current run. The app fills them in before the first scene loads.
  static Config& Current();

  /// Base addresses, without a trailing "/".
  std::string recordHost;
  std::string adminHost;
  std::string webHost = "https://pellora.example";
  std::string supportMail = "support@pellora.example";
  std::string signingKey;
  /// Secrets of the stand-ins, each 32 letters and digits, that the record host shares: the login service signs its
  /// access tokens with the one, and the offerwall's servers their reward callbacks with the other. Never logged.
  std::string loginKey;
  std::string offerwallSecret;
  /// 32 letters and digits made at the install's first run and kept in its data folder: the guest login sends it, and
  /// the record host gives the device's account only to the install whose secret it first saw. Never logged.
  std::string installSecret;
  /// The hosts are the game's own stand-in, which pays nothing out.
  bool hostIsLocal = false;
  /// "en", "de" or "pt": what the device reports as its language.
  std::string language = "en";
  bool debugPanel = false;

  /// The keys and ids of the outside services.
  struct ServiceKeys {
    std::string appLovinSdkKey =
        "Xr4Lm9QeTb2VnK7sWc5YpZ1dHf8GjA3uRk6NqE0tBy_MvPw2Lx9SaC4hDz7FgJ1eKo5UbI8rTn3VmQ6sYd0WcX";
    std::string ironSourceAppKey = "c47e90a1";
    std::string adColonyAppId = "k9d3f07e2b61c84a5d0e9";
    std::string adColonyZoneId = "q7e0c81b36d94f25a7c1";
    std::string chartboostAppId = "7c19a04f5be26d83c0f1e457";
    std::string chartboostAppSignature = "3f8c21e9a0d47b65c1f09e28d3a74b16e05c92f7";
    std::string vungleAppId = "9a3e6f10c82d4b75e1a09c38";
    std::string nativePlacement = "198490259900939_306954178038941";
    std::string korvelAppKey = "Rw2qTz9c";
    std::string korvelAppSecret = "Lk4VxE1mHb6Yn3Ds";
    std::string appsFlyerDevKey = "Tc3mQx7RyLp2Kd9VbWn4Ga";
    std::string oneSignalAppId = "6c2e91d4-3f07-4a8b-b915-e0d27c4a8f63";
    std::string tapjoySdkKey;
  } keys;

  /// What the desktop stand-ins answer.
  struct StandIns {
    bool organic = false;
    bool networkReachable = true;
    // Each of these services fails while its switch is off.
    bool advertisingId = true;
    bool attribution = true;
    bool analytics = true;
    bool appEvents = true;
    bool push = true;
    bool notifications = true;
    bool browser = true;
    bool rewardedFill = true;
    /// Of both networks.
    bool rewardedPlays = true;
    bool interstitialFill = true;
    bool bannerFill = true;
    bool nativeFill = true;
    bool korvelFill = true;
    bool consentDialog = true;
    bool offerwallConnects = true;
    bool offerwallFill = true;
    bool facebookLogin = true;
    /// The Facebook id of the login's sample profile. Empty gives each data folder a person of its own.
    std::string facebookId;
    /// The maker's network plays in place of a loaded mediated video.
    bool korvelOutbids = false;
    /// The full name of a Java class that cannot be found.
    std::string missingJavaClass;
  } local;
};

}  // namespace pellora::platform
