#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace pellora::KvSdk::Base {

using AdvertisingIdCallback = std::function<void(bool succeeded, const std::string& advertisingId)>;

/// The maker's device services. Every call goes to the Java side, and throws when that is missing.
class KVBase {
 public:
  /// The device id that the backend knows the player by.
  static std::string GetUUID();
  static std::string GetDeviceInfo();
  static void Vibrator(std::int64_t ms);
  static void OpenRatePage(const std::string& appId);
  static void SendMail(const std::string& receiver, const std::string& subject, const std::string& body);
  static std::string GetTimezone();
  /// Answers later, on the main thread.
  static void RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback);
};

}  // namespace pellora::KvSdk::Base

namespace pellora {
using KvSdk::Base::KVBase;
}
