#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace pellora {

/// A list of listeners, called in the order in which they were added. A listener ends with its owner.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(const Object& owner, Listener listener) {
    std::erase_if(mEntries, [](const auto& entry) { return !entry->Live(); });
    mEntries.push_back(std::make_shared<Entry>(Entry{&owner, owner.Life(), std::move(listener)}));
  }

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(Owner& owner, Method method) {
    Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  /// Removes the owner's most recent listener.
  void Remove(const Object& owner) {
    const auto found = std::find_if(mEntries.rbegin(), mEntries.rend(),
                                    [&](const auto& entry) { return entry->owner == &owner && entry->Live(); });
    if (found != mEntries.rend()) (*found)->life.reset();
  }

  bool Empty() const {
    return std::ranges::none_of(mEntries, [](const auto& entry) { return entry->Live(); });
  }

  void operator()(Args... args) const {
    // A listener may add or remove listeners, or destroy the event itself.
    const auto entries = mEntries;
    for (const auto& entry : entries) {
      if (entry->Live()) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    const Object* owner;
    std::weak_ptr<const void> life;
    Listener listener;

    bool Live() const { return !life.expired(); }
  };

  std::vector<std::shared_ptr<Entry>> mEntries;
};

}  // namespace pellora
