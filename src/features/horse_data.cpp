/*
 * Rebuilds the list of payouts from a JSON array and then raises the event on which
 * NoticeController reads it.
 */
#include "features/horse_data.h"

#include <nlohmann/json.hpp>

#include "foundation/event_center.h"

namespace pellora {

void HorseData::LoadData(const Json& array) {
  if (!array.is_array()) return;
  HorseList_.clear();
  for (const Json& element : array) {
    if (!element.is_object()) continue;
    // An entry without a name is kept with an empty one, which the marquee shows as "Guest_***".
    HorseList_.push_back({json::Text(element, "user_name").value_or(""), json::Int(element, "cash_money").value_or(0)});
  }
  EventCenter::GetInstance().TriggerEvent(EventCenter::kRefreshHorseData);
}

}  // namespace pellora
