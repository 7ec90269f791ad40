#pragma once

#include <string>

namespace pellora::KvSdk::MoPubWrapper {

class MoPubPlatformApi {
 public:
  virtual ~MoPubPlatformApi() = default;
  virtual std::string GetAdLoadedNetworkId(const std::string& adUnit) = 0;
};

class MoPubAndroid final : public MoPubPlatformApi {
 public:
  static constexpr char FullClassName[] = "com.dezuzedez.mopub.MoPub";

  std::string GetAdLoadedNetworkId(const std::string& adUnit) override;
};

/// For running inside an editor; the facade never chooses it.
class MoPubEditor final : public MoPubPlatformApi {
 public:
  std::string GetAdLoadedNetworkId(const std::string&) override { return {}; }
};

/// The maker's layer over the advert mediation.
class MoPubWrapper {
 public:
  /// The mediated network whose advert is loaded in the unit.
  static std::string GetAdLoadedNetworkId(const std::string& adUnit);
};

}  // namespace pellora::KvSdk::MoPubWrapper
