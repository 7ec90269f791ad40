#pragma once

#include <string>
#include <string_view>

#include "backend/http_helper.h"

// What the requests to both hosts have in common.

namespace pellora {

/// The full address of a path on either host.
std::string RecordHostUrl(std::string_view path);
std::string AdminHostUrl(std::string_view path);

/// Makes a handler for `HttpHelper` out of one that must run on the main thread. An unset handler stays unset.
AnswerHandler AnswerOnMainThread(AnswerHandler handler);
Action OnMainThread(Action action);

/// The fields as one compact JSON object whose values are all strings.
std::string JsonText(const Form& members);

/// The values of the fields that several requests send.
namespace field {

inline constexpr char kVersion[] = "20";

std::string Udid();
std::string DeviceInfo();
std::string BundleId();
std::string Timestamp();
/// The attribution id; empty while it is not known.
std::string AppsFlyerId();
/// The attribution id and the advertising id, or else "TEST_" and the device id.
std::string AfId();
std::string Idfa();
/// The login service's access token for the stored Facebook id, or "" when it holds none for that id. A secret: it
/// proves the id to the record host, and is never logged.
std::string AccessToken();
/// The same, for a Facebook id that is not stored yet.
std::string AccessToken(const std::string& facebookId);
/// The install's own secret, which proves to the record host that a guest login comes from the install that first
/// logged in with this device id. A secret: it is never logged.
std::string InstallSecret();

}  // namespace field
}  // namespace pellora
