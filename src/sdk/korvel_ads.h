#pragma once

#include <memory>
#include <string>

#include "sdk/android_jo.h"

namespace pellora::KvSdk::Ads {

struct KorvelAdsCallback {
  /// Called on a thread of the Java side.
  class ICallback {
   public:
    virtual void OnRewardedVideoLoadSuccess() = 0;
    virtual void OnRewardedVideoStarted() = 0;
    virtual void OnRewardedVideoClosed() = 0;
    virtual void OnRewardedVideoClicked() = 0;
    virtual void OnRewardedVideoCompleted() = 0;

   protected:
    ~ICallback() = default;
  };

  /// The Java listener that passes its calls on, if it was given a callback.
  class CallbackAdapter final : public platform::JavaProxy {
   public:
    explicit CallbackAdapter(ICallback* callback);
  };
};

class KorvelAdsPlatformApi {
 public:
  virtual ~KorvelAdsPlatformApi() = default;
  virtual void Init(const std::string& _AppKey, const std::string& _AppSecret, bool _Debug) = 0;
  virtual void SetCallback(KorvelAdsCallback::ICallback* _Callback) = 0;
  virtual bool HasRewardedAds() = 0;
  virtual void PlayRewardVideo() = 0;
  virtual void PlayRewardVideo(double _Bidding) = 0;
  virtual bool HasRewardedAds(const std::string& _NetworkId) = 0;
};

class KorvelAdsAndroid final : public KorvelAdsPlatformApi {
 public:
  static constexpr char FullClassName[] = "com.korvel.ads.KorvelRewardedVideos";

  void Init(const std::string& _AppKey, const std::string& _AppSecret, bool _Debug) override;
  void SetCallback(KorvelAdsCallback::ICallback* _Callback) override;
  bool HasRewardedAds() override;
  void PlayRewardVideo() override;
  void PlayRewardVideo(double _Bidding) override;
  bool HasRewardedAds(const std::string& _NetworkId) override;

 private:
  AndroidJO KorvelNative_{"com.korvel.ads.KorvelAd"};
  AndroidJO KorvelRewaredVideoNative_{FullClassName};
};

/// For running inside an editor; the facade never chooses it.
class KorvelAdsEditor final : public KorvelAdsPlatformApi {
 public:
  void Init(const std::string&, const std::string&, bool) override {}
  void SetCallback(KorvelAdsCallback::ICallback*) override {}
  bool HasRewardedAds() override { return false; }
  void PlayRewardVideo() override {}
  void PlayRewardVideo(double) override {}
  bool HasRewardedAds(const std::string&) override { return false; }
};

/// The maker's own network of rewarded videos. Every call goes to the Java side, and throws when that is missing.
class KorvelAds {
 public:
  static void Init(const std::string& _AppKey, const std::string& _AppSecret, bool _Debug) {
    PlatformApi().Init(_AppKey, _AppSecret, _Debug);
  }
  /// The callback must last for the run.
  static void SetCallback(KorvelAdsCallback::ICallback* _Callback) { PlatformApi().SetCallback(_Callback); }
  static bool HasRewardedAds();
  /// Whether it has a video to play in place of one of that mediated network.
  static bool HasRewardedAds(const std::string& _NetworkId) { return PlatformApi().HasRewardedAds(_NetworkId); }
  static void PlayRewardVideo() { PlatformApi().PlayRewardVideo(); }
  static void PlayRewardVideo(double _Bidding) { PlatformApi().PlayRewardVideo(_Bidding); }

 private:
  static KorvelAdsPlatformApi& PlatformApi();
};

}  // namespace pellora::KvSdk::Ads
