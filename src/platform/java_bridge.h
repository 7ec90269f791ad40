#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace pellora::platform {

class JavaObject;
/// A Java object or class; empty for null.
using JavaRef = std::shared_ptr<JavaObject>;
/// An argument or a result. The first alternative is null, and what a void method returns.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, JavaRef>;
using JavaArgs = std::vector<JavaValue>;

/// A class or a method is missing, or a value is not of the type that was expected.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The value as a T. Null is the empty text or reference; any other mismatch throws.
template <class T>
T JavaCast(const JavaValue& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  if (!std::is_arithmetic_v<T> && std::holds_alternative<std::monostate>(value)) return {};
  throw JavaError("a Java value is not of the expected type");
}

/// Something whose methods are called by name. Those of a class are its static methods.
class JavaObject {
 public:
  virtual ~JavaObject() = default;
  virtual JavaValue Call(const std::string& method, const JavaArgs& args = {}) = 0;
};

/// An object whose methods are written in C++, such as a listener that implements a Java interface. The Java side may
/// call it on any thread.
class JavaProxy : public JavaObject {
 public:
  using Methods = std::map<std::string, std::function<JavaValue(const JavaArgs&)>>;

  JavaProxy(std::string typeName, Methods methods) : mTypeName(std::move(typeName)), mMethods(std::move(methods)) {}

  JavaValue Call(const std::string& method, const JavaArgs& args = {}) override {
    const auto found = mMethods.find(method);
    if (found == mMethods.end()) throw JavaError("no Java method " + mTypeName + '.' + method);
    return found->second(args);
  }

 private:
  std::string mTypeName;
  Methods mMethods;
};

/// The way to the Android side. Any thread.
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;
  /// By its full name. Throws when there is no such class.
  virtual JavaRef FindClass(const std::string& name) = 0;
  virtual JavaRef CurrentActivity() = 0;
  /// Runs the task later on the interface thread, which is not the game's.
  virtual void RunOnUiThread(Action task) = 0;
};

}  // namespace pellora::platform
