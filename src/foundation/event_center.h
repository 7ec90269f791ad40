#pragma once

#include <string_view>

#include "engine/core/run_local.h"
#include "foundation/event_emitter.h"

namespace pellora {

using Event_CallBack = std::function<void(Object* sender)>;

/// The game-wide bus of named events.
class EventCenter {
 public:
  static constexpr char kRefreshPigNum[] = "refreshPigNum";
  static constexpr char kRefreshPigShow[] = "refreshPigShow";
  static constexpr char kRefreshHorseData[] = "refreshHorseData";

  static EventCenter& GetInstance() {
    static RunLocal<EventCenter> eventCenter;
    return *eventCenter;
  }

  /// The listener ends with its owner.
  void StartListening(std::string_view eventName, const Object& owner, Event_CallBack listener) {
    callbackList.Add(eventName, owner, std::move(listener));
  }
  /// Removes the owner's most recent listener of the event.
  void StopListening(std::string_view eventName, const Object& owner) { callbackList.Remove(eventName, owner); }
  void TriggerEvent(std::string_view eventName, Object* sender = nullptr) { callbackList.Fire(eventName, sender); }

 private:
  NamedEvents<Object*> callbackList;
};

}  // namespace pellora
