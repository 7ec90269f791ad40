/*
 * Keeps one current language, which both setters write and the getters read afresh on each call,
 * so names and paths built earlier do not follow a change.
 */
#include "foundation/local_language.h"

#include "engine/core/run_local.h"

namespace pellora {
namespace {

RunLocal<Language> gLanguage{Language::English};

}  // namespace

void LocalLanguage::SetLanguage(Language language) { *gLanguage = language; }

void LocalLanguage::SetLanguage(std::string_view code) {
  // "pt_BR" is cut to "pt"; without a separator the whole code is compared, and case matters.
  const std::string_view language = code.substr(0, code.find_first_of("_-."));
  SetLanguage(language == "de" ? Language::German : language == "pt" ? Language::Portuguese : Language::English);
}

Language LocalLanguage::Current() { return *gLanguage; }

std::string LocalLanguage::GetLanguage() {
  switch (Current()) {
    case Language::German: return "german";
    case Language::Portuguese: return "portuguese";
    default: return "english";
  }
}

std::string LocalLanguage::GetPrefabLanguageFilePath(std::string_view fileFullPath) {
  std::string path(fileFullPath);
  switch (Current()) {
    // In German "ui/Shop" becomes "zh-German/ui/Shop"; whether such a template exists is not
    // checked here.
    case Language::German: return "zh-German/" + path;
    case Language::Portuguese: return "zh-Portuguese/" + path;
    default: return path;
  }
}

}  // namespace pellora
