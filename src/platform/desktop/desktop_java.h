#pragma once

#include <mutex>

#include "platform/java_bridge.h"

namespace pellora::platform::desktop {

/// A Java side made of the classes that other stand-ins, or tests, define.
class DesktopJava final : public JavaBridge {
 public:
  /// Adds or replaces a class.
  void Define(const std::string& name, JavaProxy::Methods staticMethods);

  JavaRef FindClass(const std::string& name) override;
  JavaRef CurrentActivity() override { return mActivity; }
  /// The run's workers play the interface thread, one task at a time.
  void RunOnUiThread(Action task) override;

 private:
  const JavaRef mActivity = std::make_shared<JavaProxy>("android.app.Activity", JavaProxy::Methods());
  std::mutex mClassesLock;
  std::map<std::string, JavaRef> mClasses;
  std::mutex mUiThread;
};

}  // namespace pellora::platform::desktop
