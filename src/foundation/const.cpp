/*
 * Joins the current config's hosts to fixed paths at each call, so a host must not end in a slash.
 */
#include "foundation/const.h"

#include "platform/config.h"

namespace pellora {

std::string Const::ApiAddr() { return platform::Config::Current().recordHost + "/api/"; }
std::string Const::WebAdminApiAddr() { return platform::Config::Current().adminHost + "/api/"; }
std::string Const::RedeemURL() { return platform::Config::Current().webHost + "/store/cash.html"; }

}  // namespace pellora
