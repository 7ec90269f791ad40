/*
 * Looks up the key only in Awake, so later changes to it have no effect; without a row the label
 * keeps its text.
 */
#include "foundation/language_text.h"

#include "engine/ui/text.h"
#include "tables/strings_template.h"

namespace pellora {

void LanguageText::Awake() {
  Text* label = node().Get<Text>();
  const StringsTemplate* row = StringsTemplate::Tem(key);
  if (label && row) label->text = row->text;
}

}  // namespace pellora
