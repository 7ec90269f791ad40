#pragma once

#include <mutex>
#include <string>

#include "engine/core/log.h"

namespace pellora {

/// Collects the engine's log for as long as it lives.
class CapturedLog {
 public:
  CapturedLog() {
    log::Redirect([this](std::string_view line) {
      std::scoped_lock lock(mLock);
      mText.append(line).append("\n");
    });
  }
  ~CapturedLog() { log::Redirect(nullptr); }

  std::string Text() const {
    std::scoped_lock lock(mLock);
    return mText;
  }

 private:
  mutable std::mutex mLock;
  std::string mText;
};

}  // namespace pellora
