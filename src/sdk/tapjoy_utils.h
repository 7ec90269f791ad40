#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/offerwall.h"

namespace pellora {

/// Connects the offerwall and keeps one of its pages loaded. Its rewards come through the record host, not from here.
class TapJoyUtils final : public Component {
 public:
  /// The placements for players with many dollars, and for the others.
  static constexpr char WallPlacementName1[] = "offerwall1";
  static constexpr char WallPlacementName2[] = "offerwall2";

  static TapJoyUtils* Singleton();
  /// Whether the balance calls for the first placement.
  static bool IsRich();

  void InitTapjoy();
  void ShowOfferWall();
  bool IsOfferWallLoaded() const;
  void RequestOfferWall();
  static std::string GetPlacement() { return IsRich() ? WallPlacementName1 : WallPlacementName2; }
  void RequestContent(const std::string& placement, float delay);
  void SetUserId(const std::string& id);
  static bool HasRewardedVideo() { return false; }
  static void PlayRewardedVideo(const std::string&) {}

 private:
  void Awake() override;
  void OnConnectSuccess();
  void OnConnectFailure();
  void OnPlacementEvent(const std::string& placement, platform::Offerwall::PlacementEvent event);

  /// The placement that was requested last; empty before the first.
  std::string tJPlacementWall;
  bool UserIdSet_ = false;
};

}  // namespace pellora
