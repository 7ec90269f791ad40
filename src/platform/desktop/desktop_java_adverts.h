#pragma once

#include "platform/desktop/desktop_java.h"
#include "platform/desktop/desktop_mediation.h"

// The advert libraries that are reached through the Java bridge.
namespace pellora::platform::desktop {

/// Names the network that filled one of the mediation's units.
void DefineMediationClass(DesktopJava& java, const DesktopMediation& mediation);
/// The maker's rewarded videos. Their listeners are called on the bridge's other thread.
void DefineKorvelClasses(DesktopJava& java);
/// The native advert. Its revenue goes as a message to the scene object "FaceBookNative".
void DefineNativeAdvertClass(DesktopJava& java);

}  // namespace pellora::platform::desktop
