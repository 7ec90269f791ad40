/*
 * Reads and writes the player's contact details, country and arena settings through Cache, with a
 * default where an unset value needs one. It also answers a few questions about the device and
 * package, and checks the form of an e-mail address.
 */
#include <algorithm>
#include <array>
#include <cctype>

#include "foundation/cache.h"
#include "foundation/const.h"
#include "foundation/putils.h"
#include "foundation/split.h"
#include "platform/services.h"

namespace pellora {
namespace {

constexpr char kAdvertisingIdKey[] = "IDFA";
/// Arena points for one video.
constexpr int kDefaultArenaReward = 20000;
// Compared exactly, so an ending in capitals is not accepted.
constexpr std::array kMailEndings{"com", "net", "org", "edu", "mil", "tv", "biz", "info"};

// The letter is taken as unsigned char because isalnum is undefined for negative values. Empty
// text needs its own test, since all_of holds for an empty range.
bool IsWord(std::string_view text) {
  const auto allowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
  return !text.empty() && std::ranges::all_of(text, allowed);
}

}  // namespace

std::string PUtils::GetEmail() { return Cache::GetString(Const::UserEmail); }
void PUtils::SetEmail(std::string_view email) { Cache::SetString(Const::UserEmail, email); }
std::string PUtils::GetPhone() { return Cache::GetString(Const::UserPhone); }
void PUtils::SetPhone(std::string_view phone) { Cache::SetString(Const::UserPhone, phone); }
// Reads -1 until an index has been stored, which keeps index 0 distinct from no choice.
int PUtils::GetCashoutConfig() { return Cache::GetInt(Const::CashOutConfig, -1); }
void PUtils::SetCashoutConfig(int index) { Cache::SetInt(Const::CashOutConfig, index); }
int PUtils::GetCountryCode() { return Cache::GetInt(Const::CountryCode, 1); }
void PUtils::SetCountryCode(int code) { Cache::SetInt(Const::CountryCode, code); }
std::string PUtils::GetCountry() { return Cache::GetString(Const::Country, "US"); }
void PUtils::SetCountry(std::string_view country) { Cache::SetString(Const::Country, country); }
std::string PUtils::GetIDFA() { return Cache::GetString(kAdvertisingIdKey); }
void PUtils::SetIDFA(std::string_view idfa) { Cache::SetString(kAdvertisingIdKey, idfa); }
bool PUtils::IsArenaEnabled() { return Cache::GetBool(Const::ArenaEnabled); }
void PUtils::SetArenaEnabled(bool enabled) { Cache::SetBool(Const::ArenaEnabled, enabled); }
int PUtils::GetArenaRewardNum() { return Cache::GetInt(Const::ArenaRewardNum, kDefaultArenaReward); }
void PUtils::SetArenaRewardNum(int points) { Cache::SetInt(Const::ArenaRewardNum, points); }
std::string PUtils::GetPackageId() { return Const::AndroidPackageName; }
bool PUtils::IsNetworkReachable() { return platform::Services::Current().device->IsNetworkReachable(); }

bool PUtils::IsEmail(std::string_view inputData) {
  const std::vector<std::string> halves = SplitText(inputData, "@");
  const std::vector<std::string> host = SplitText(halves.back(), ".");
  return halves.size() == 2 && host.size() == 2 && IsWord(halves[0]) && IsWord(host[0]) &&
         std::ranges::count(kMailEndings, host[1]) > 0;
}

}  // namespace pellora
