/*
 * Sets the label once at the start, to text @10037 for group A and @10038 otherwise.
 */
#include "features/group_infos.h"

#include "foundation/compatible.h"
#include "tables/strings_template.h"

namespace pellora {

void GroupInfos::Start() {
  Info_Time_Rec_Label_->text = StringsTemplate::Text(Compatible::IsGroupA() ? "@10037" : "@10038");
}

}  // namespace pellora
