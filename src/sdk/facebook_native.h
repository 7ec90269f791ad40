#pragma once

#include <string>

#include "foundation/singleton.h"

namespace pellora {

/// Drives the plug-in that shows a native advert below a dialog. The plug-in sends its messages to the scene object
/// "FaceBookNative".
class FaceBookNative final : public MonoSingleton<FaceBookNative> {
 public:
  void OnCreate(const std::string& adUnitId);
  void ShowNative(float prop);
  void HideNative();
  bool IsNativeReaday() const;
  bool IsNativeInitialized() const;
  /// The advert has earned something; the admin host says how much.
  void Native_FBNative_Callback(const std::string& placementId);

 private:
  void OnMessage(std::string_view name, const std::string& argument) override;
};

}  // namespace pellora
