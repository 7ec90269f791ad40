/*
 * Builds the table of event names by joining each family to each of its steps with an underscore.
 */
#include "tables/track_event_template.h"

namespace pellora {

std::vector<TrackEventTemplate> TrackEventTemplate::Rows() {
  std::vector<TrackEventTemplate> rows;
  const auto add = [&](const std::string& family, std::initializer_list<const char*> steps) {
    // "User_value" with step "3" gives the key "User_value_3", and describe stays empty. A step
    // repeated within a family would give two equal keys, on which Index throws.
    for (const char* step : steps) rows.push_back({.key = family + '_' + step});
  };
  add("24h_skillsad_90_LTV", {"3", "5", "7"});
  add("24h_tokenad_LTV", {"3", "5", "7"});
  add("24h_ad_LTV", {"4", "5", "7", "9"});
  add("User_value", {"3", "4", "5", "6", "7"});
  add("Retention", {"day2"});
  for (const char* family : {"Shake_Watch", "Wall_Watch", "Token_Watch"}) add(family, {"first_time", "5", "10", "15"});
  add("Slots_active", {"first_time", "5", "10", "15", "20"});
  return rows;
}

}  // namespace pellora
