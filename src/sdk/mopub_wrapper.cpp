/*
 * Finds the network behind a unit's loaded advert by calling a static Java method, always through
 * the Android implementation.
 */
#include "sdk/mopub_wrapper.h"

#include "sdk/android_jo.h"

namespace pellora::KvSdk::MoPubWrapper {

std::string MoPubAndroid::GetAdLoadedNetworkId(const std::string& adUnit) {
  return AndroidJO(FullClassName).CallStatic<std::string>("getAdLoadedNetworkId", {adUnit});
}

std::string MoPubWrapper::GetAdLoadedNetworkId(const std::string& adUnit) {
  return MoPubAndroid().GetAdLoadedNetworkId(adUnit);
}

}  // namespace pellora::KvSdk::MoPubWrapper
