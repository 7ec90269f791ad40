/*
 * Warning, Error and SSLogger's lines also pass through this one switch.
 */
#include "foundation/logger.h"

#include "engine/core/log.h"

namespace pellora {

void Logger::Log(std::string_view message) {
  if (DebugMode) log::Info(message);
}

}  // namespace pellora
