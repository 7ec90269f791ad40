#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace pellora {

/// Events by name. A name with no listeners is simply quiet.
template <class... Args>
class NamedEvents {
 public:
  void Add(std::string_view name, const Object& owner, typename Event<Args...>::Listener listener) {
    mEvents[std::string(name)].Add(owner, std::move(listener));
  }
  void Remove(std::string_view name, const Object& owner) {
    if (const auto found = mEvents.find(name); found != mEvents.end()) found->second.Remove(owner);
  }
  void Fire(std::string_view name, Args... args) const {
    if (const auto found = mEvents.find(name); found != mEvents.end()) found->second(args...);
  }

 private:
  std::map<std::string, Event<Args...>, std::less<>> mEvents;
};

/// An object that raises named events which carry `Args`.
template <class Args>
class IEventEmitter : public Object {
 public:
  using EventArgs = Args;
  using Handler = std::function<void(Object& sender, const Args& args)>;

  /// The handler ends with its owner.
  virtual void On(std::string_view key, const Object& owner, Handler handler) = 0;
  /// Removes the owner's most recent handler of the event.
  virtual void Un(std::string_view key, const Object& owner) = 0;
  /// Calls the handlers at once, in the order in which they subscribed.
  virtual void Fire(std::string_view key, const Args& args) = 0;
};

template <class Args>
class EventEmitter : public IEventEmitter<Args> {
 public:
  void On(std::string_view key, const Object& owner, typename IEventEmitter<Args>::Handler handler) override {
    eventMap.Add(key, owner, std::move(handler));
  }
  template <class Owner>
  void On(std::string_view key, Owner& owner, void (Owner::*method)(Object&, const Args&)) {
    On(key, owner, [&owner, method](Object& sender, const Args& args) { (owner.*method)(sender, args); });
  }
  void Un(std::string_view key, const Object& owner) override { eventMap.Remove(key, owner); }
  void Fire(std::string_view key, const Args& args) override { eventMap.Fire(key, *this, args); }

 private:
  NamedEvents<Object&, const Args&> eventMap;
};

}  // namespace pellora
