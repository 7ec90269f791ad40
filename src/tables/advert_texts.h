#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellora {

/// The words of the game's house adverts, in every language: the banner, the native card, the interstitial, the
/// rewarded video and the offerwall, and those of the other services' screens: the consent question and the login
/// sheet. They are not "@" texts, since no template names them.
struct AdvertText {
  std::string_view key;
  std::string_view english;
  std::string_view german;
  std::string_view portuguese;
};

/// Every row, for the tests that check them.
const std::vector<AdvertText>& AdvertTexts();
/// The row's text in the current language, or the key itself (and an error in the log) for a key without a row.
std::string AdvertWords(std::string_view key);

}  // namespace pellora
