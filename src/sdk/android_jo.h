#pragma once

#include <string>

#include "platform/services.h"

namespace pellora::KvSdk {

/// Calls the static methods of one Java class. A missing class or method throws platform::JavaError.
class AndroidJO {
 public:
  explicit AndroidJO(const std::string& fullClassName)
      : androidJavaClass(platform::Services::Current().java->FindClass(fullClassName)) {}

  static platform::JavaRef Activity() { return platform::Services::Current().java->CurrentActivity(); }

  template <class Result = void>
  Result CallStatic(const std::string& methodName, const platform::JavaArgs& args = {}) const {
    const platform::JavaValue result = androidJavaClass->Call(methodName, args);
    if constexpr (!std::is_void_v<Result>) return platform::JavaCast<Result>(result);
  }

 private:
  platform::JavaRef androidJavaClass;
};

}  // namespace pellora::KvSdk
