#pragma once

#include "backend/server2.h"
#include "drive/scripted_host.h"
#include "support/game_test.h"

namespace pellora {

inline constexpr char kUpgradePath[] = "/api/userBase";
inline constexpr char kGuestPath[] = "/api/user/guest_v2";
inline constexpr char kAutoLoginPath[] = "/api/user/auto_login_v2";
inline constexpr char kSyncPath[] = "/api/user/sync_data";

/// The whole game against a host that the test watches and scripts.
class BackendTest : public GameTest {
 protected:
  BackendTest() {
    Set("record_host", host.Address());
    Set("admin_host", host.Address());
    Set("signing_key", ScriptedHost::kSigningKey);
    Set("login_key", ScriptedHost::kLoginKey);
    Set("offerwall_secret", ScriptedHost::kOfferwallSecret);
  }
  /// The game's last upload must still find the host.
  ~BackendTest() override { Quit(); }

  static Server2& Server() { return *Server2::Singleton(); }

  /// Lets the requests that are under way, and those they lead to, be answered.
  void Settle() { Wait(0.5); }

  void Launch(const Action& prepare = {}) {
    GameTest::Launch(prepare);
    Settle();
  }

  void Relaunch() { Launch(); }

  static bool Shows(std::string_view text) {
    return std::ranges::any_of(State().texts, [&](const std::string& shown) { return shown.find(text) != shown.npos; });
  }

  ScriptedHost host{[this] { return static_cast<int64_t>(UnixNow()); }};
};

}  // namespace pellora
