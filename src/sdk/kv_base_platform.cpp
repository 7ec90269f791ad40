/*
 * Provides the device services through static Java methods, and for the editor through fixed
 * answers and an id kept in the preferences. The advertising id takes another route: both classes
 * inherit that request from KVBaseTavin, which asks the platform's device service.
 */
#include "sdk/kv_base_platform.h"

#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "foundation/local_storage.h"
#include "foundation/number_text.h"
#include "sdk/android_jo.h"

namespace pellora::KvSdk::Base {
namespace {

// Makes a new bridge object for each call, so KVBaseAndroid keeps no Java handle between calls.
AndroidJO Java() { return AndroidJO(KVBaseAndroid::FullClassName); }

}  // namespace

void KVBaseTavin::NotImplemented() { throw std::logic_error("this device service is not implemented"); }

void KVBaseTavin::RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) {
  // Reduces the service's answer to the two callback arguments: an empty error text means success,
  // and the id is passed on either way.
  platform::Services::Current().device->RequestAdvertisingId(
      [callback = std::move(callback)](const auto& answer) { callback(answer.error.empty(), answer.id); });
}

std::string KVBaseAndroid::GetUUID() { return Java().CallStatic<std::string>("getUUID", {AndroidJO::Activity()}); }
std::string KVBaseAndroid::GetDeviceInfo() { return Java().CallStatic<std::string>("getDeviceInfo"); }
std::string KVBaseAndroid::GetTimezone() { return Java().CallStatic<std::string>("getTimezone"); }
void KVBaseAndroid::Vibrator(std::int64_t ms) { Java().CallStatic("vibrator", {AndroidJO::Activity(), ms}); }
void KVBaseAndroid::OpenRatePage(const std::string&) { Java().CallStatic("openRatePage", {AndroidJO::Activity()}); }

void KVBaseAndroid::SendMail(const std::string& receiver, const std::string& subject, const std::string& body) {
  Java().CallStatic("sendMail", {AndroidJO::Activity(), receiver, subject, body});
}

std::string KVBaseEditor::GetUUID() {
  constexpr char kKey[] = "KVBASE_UUID";
  // The id is made once and read back from then on, since fresh random digits would give a
  // different id each time. A device identifier "abc" with the digits 4821 is stored as "abc4821".
  if (!Prefs::HasKey(kKey)) {
    const std::string fourDigits = NumberText(Random::Range(1000, 9999));
    Prefs::SetString(kKey, platform::Services::Current().device->UniqueIdentifier() + fourDigits);
    LocalStorage::Save();
  }
  return Prefs::GetString(kKey);
}

}  // namespace pellora::KvSdk::Base
