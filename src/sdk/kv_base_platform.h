/*
 * Layers the device services: an abstract interface, a base class that serves only the
 * advertising-id request and throws for the rest, and two final classes that replace the throwing
 * methods, one for Android and one for the editor. A service added to the interface needs a body
 * in the base class or in both final classes, or they can no longer be instantiated.
 */
#pragma once

#include "sdk/kv_base.h"

namespace pellora::KvSdk::Base {

/// The device services as one platform provides them.
class KVBasePlatformApi {
 public:
  // Virtual, so that deleting an implementation through this interface runs the right destructor.
  virtual ~KVBasePlatformApi() = default;
  virtual std::string GetUUID() = 0;
  virtual std::string GetDeviceInfo() = 0;
  virtual void Vibrator(std::int64_t ms) = 0;
  virtual void OpenRatePage(const std::string& appId) = 0;
  virtual void SendMail(const std::string& receiver, const std::string& subject, const std::string& body) = 0;
  virtual std::string GetTimezone() = 0;
  virtual void RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) = 0;
};

/// What can be done without a Java side, which is to ask for the advertising id. The rest throws.
class KVBaseTavin : public KVBasePlatformApi {
 public:
  // NotImplemented is marked noreturn, which is why these bodies can promise a result and have no
  // return statement.
  std::string GetUUID() override { NotImplemented(); }
  std::string GetDeviceInfo() override { NotImplemented(); }
  void Vibrator(std::int64_t) override { NotImplemented(); }
  void OpenRatePage(const std::string&) override { NotImplemented(); }
  void SendMail(const std::string&, const std::string&, const std::string&) override { NotImplemented(); }
  std::string GetTimezone() override { NotImplemented(); }
  // Neither subclass overrides this, so both get the advertising id in the same way.
  void RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) override;

 private:
  [[noreturn]] static void NotImplemented();
};

// Overrides each of the throwing methods, so no service ends in NotImplemented here.
class KVBaseAndroid final : public KVBaseTavin {
 public:
  static constexpr char FullClassName[] = "com.dezuzedez.base.Base";

  std::string GetUUID() override;
  std::string GetDeviceInfo() override;
  void Vibrator(std::int64_t ms) override;
  // The id is ignored: the Java method is given only the activity.
  void OpenRatePage(const std::string& appId) override;
  void SendMail(const std::string& receiver, const std::string& subject, const std::string& body) override;
  std::string GetTimezone() override;
};

/// For running inside an editor; the facade never chooses it.
class KVBaseEditor final : public KVBaseTavin {
 public:
  std::string GetUUID() override;
  std::string GetDeviceInfo() override { return "<Unknown>"; }
  void Vibrator(std::int64_t) override {}
  void OpenRatePage(const std::string&) override {}
  void SendMail(const std::string&, const std::string&, const std::string&) override {}
  std::string GetTimezone() override { return {}; }
};

}  // namespace pellora::KvSdk::Base
