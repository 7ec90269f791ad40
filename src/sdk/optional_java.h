#pragma once

#include "foundation/logger.h"
#include "platform/java_bridge.h"

namespace pellora {

/// Makes a call into an advert library that the game can do without. When the library is missing, that is logged and
/// the result is false, null or nothing.
template <class Call>
auto UnlessJavaIsMissing(Call call) {
  try {
    return call();
  } catch (const platform::JavaError& error) {
    Logger::Error(error.what());
    return decltype(call())();
  }
}

}  // namespace pellora
