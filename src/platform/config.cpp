/*
 * Hands out the run's settings by reference, so a change reaches later callers.
 */
#include "platform/config.h"

#include "engine/core/run_local.h"

namespace pellora::platform {

Config& Config::Current() {
  static RunLocal<Config> current;
  return *current;
}

}  // namespace pellora::platform
