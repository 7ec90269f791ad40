#pragma once

#include <string>
#include <vector>

#include "tables/table.h"

namespace pellora {

/// The names of the analytics events that may leave the device.
struct TrackEventTemplate : Table<TrackEventTemplate> {
  std::string key;
  std::string describe;

  static std::vector<TrackEventTemplate> Rows();
};

}  // namespace pellora
