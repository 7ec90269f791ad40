/*
 * Serves the interface texts from an index of the rows that is built at the first lookup and then
 * kept in gTexts.
 */
#include "tables/strings_template.h"

#include "engine/core/run_local.h"

namespace pellora {
namespace {

RunLocal<StringsTemplate::Map> gTexts;

}  // namespace

const StringsTemplate::Map& StringsTemplate::Dic() {
  if (gTexts->empty()) *gTexts = Index(Rows());
  return *gTexts;
}

std::string StringsTemplate::Text(std::string_view key) {
  // Tem comes from the base but calls Row::Dic(), so it reads the index above and not the base's
  // own static map.
  const StringsTemplate* row = Tem(key);
  return row ? row->text : std::string();
}

}  // namespace pellora
