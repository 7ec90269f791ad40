/*
 * Sets up the single application object and passes native messages on to KVUtils. Awake names the
 * node and runs SuperOnAwake, which records the instance, so AppInstance answers null until then.
 */
#include "board/kv_application.h"

#include <stdexcept>

#include "engine/core/run_local.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "foundation/kv_sound_2d.h"
#include "sdk/kv_utils.h"

namespace pellora {
namespace {

/// Frames a second.
constexpr int kFrameRate = 60;

RunLocal<Ref<KVApplication>> s_instance;
RunLocal<Event<>> sDidEnterBackground;
RunLocal<Event<>> sWillEnterForeground;

}  // namespace

KVApplication* KVApplication::AppInstance() { return s_instance->Get(); }

Event<>& KVApplication::onApplicationDidEnterBackground() { return *sDidEnterBackground; }

Event<>& KVApplication::onApplicationWillEnterForeground() { return *sWillEnterForeground; }

void KVApplication::Awake() {
  // Native messages are addressed to this name.
  node().SetName("_KVLibraryTavin_");
  // Virtual, so an override must call the base version or no instance is recorded.
  SuperOnAwake();
}

void KVApplication::SuperOnAwake() {
  // Checked before the instance is stored, so a second object throws and the first stays in place.
  if (AppInstance()) throw std::logic_error("KVLibrary: There can be only one instance for KVApplication.");
  Application::Device().targetFrameRate = kFrameRate;
  *s_instance = this;
  node().Add<KVSound2D>();
  node().KeepAcrossScenes();
}

void KVApplication::OnMessage(std::string_view name, const std::string& argument) {
  // Messages of any other name are ignored.
  if (name == "Native_Callback") Native_Callback(argument);
}

void KVApplication::Native_Callback(const std::string& param) { KVUtils::Native_Callback(param); }

}  // namespace pellora
