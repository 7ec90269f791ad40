/*
 * Hands the calls of the static facade on to one shared platform object, which is the Android
 * implementation.
 */
#include "sdk/kv_base.h"

#include "sdk/kv_base_platform.h"

namespace pellora::KvSdk::Base {
namespace {

KVBasePlatformApi& PlatformApi() {
  // A function-local static is built on the first call, and the language guards that against
  // several threads arriving at once. The object has no fields, so callers share no data through
  // it.
  static KVBaseAndroid api;
  return api;
}

}  // namespace

std::string KVBase::GetUUID() { return PlatformApi().GetUUID(); }
std::string KVBase::GetDeviceInfo() { return PlatformApi().GetDeviceInfo(); }
std::string KVBase::GetTimezone() { return PlatformApi().GetTimezone(); }
void KVBase::Vibrator(std::int64_t ms) { PlatformApi().Vibrator(ms); }
void KVBase::OpenRatePage(const std::string& appId) { PlatformApi().OpenRatePage(appId); }

void KVBase::SendMail(const std::string& receiver, const std::string& subject, const std::string& body) {
  PlatformApi().SendMail(receiver, subject, body);
}

void KVBase::RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) {
  PlatformApi().RequestAdvertisingIdentifierAsync(std::move(callback));
}

}  // namespace pellora::KvSdk::Base
