#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pellora {

/// Reports to the admin host: the login at start-up, and the worth of each advert. An object of the game scene.
class KorvelAnalytics final : public Component {
 public:
  /// Null until the scene's object has woken.
  static KorvelAnalytics* Singleton();

  /// Gets the advertising id and logs in; any answer starts the history request and the A/B report.
  void Login();
  /// Asks what an advert was worth, and books the host's price rather than `revenue`. `adType` is an `AdWorthType`.
  static void AdWorth(const std::string& networkId, const std::string& adSource, int adType, double revenue);

  Timer DelayCall(float seconds, Action action) { return After(seconds, std::move(action)); }

 private:
  void Awake() override;
  void Login_(const std::string& idfa);
};

}  // namespace pellora
