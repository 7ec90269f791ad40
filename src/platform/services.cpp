/*
 * Holds one set of services per run; the desktop set is installed on the first `Current` that
 * finds none.
 */
#include "platform/services.h"

#include <optional>

#include "engine/core/run_local.h"
#include "platform/desktop/desktop.h"

namespace pellora::platform {
namespace {

RunLocal<std::optional<Services>> gServices;

}  // namespace

Services& Services::Current() {
  if (!*gServices) desktop::Install();
  return **gServices;
}

void Services::Install(Services services) { *gServices = std::move(services); }

}  // namespace pellora::platform
