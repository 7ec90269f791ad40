/*
 * Keeps a table of Java classes by name and runs interface-thread tasks on the workers. One lock
 * guards the table and another keeps the tasks apart, so a running task can still look up classes.
 */
#include "platform/desktop/desktop_java.h"

#include "engine/core/workers.h"
#include "platform/config.h"

namespace pellora::platform::desktop {

void DesktopJava::Define(const std::string& name, JavaProxy::Methods staticMethods) {
  const std::scoped_lock held(mClassesLock);
  // Whoever already found a replaced class keeps the old one through its shared pointer.
  mClasses[name] = std::make_shared<JavaProxy>(name, std::move(staticMethods));
}

JavaRef DesktopJava::FindClass(const std::string& name) {
  const std::scoped_lock held(mClassesLock);
  const auto found = mClasses.find(name);
  // The setting hides a class even when it is defined.
  if (found == mClasses.end() || name == Config::Current().local.missingJavaClass) {
    throw JavaError("no Java class " + name);
  }
  return found->second;
}

void DesktopJava::RunOnUiThread(Action task) {
  // The workers are joined before the run's services end.
  Workers::Post([this, task = std::move(task)] {
    const std::scoped_lock held(mUiThread);
    task();
  });
}

}  // namespace pellora::platform::desktop
