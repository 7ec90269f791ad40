#pragma once

#include <atomic>
#include <string_view>

#include "engine/scene/component.h"

namespace pellora {

/// The game's log. All three kinds of line are written at the plain level. Any thread.
class Logger {
 public:
  static void Log(std::string_view message);
  static void Warning(std::string_view message) { Log(message); }
  static void Error(std::string_view message) { Log(message); }

  /// Nothing is written while it is false.
  static inline std::atomic<bool> DebugMode = true;
};

enum class SSLoggerLevel { Log, Warning, Error, None };

/// Passes on to Logger the lines of at least its level.
class SSLogger : public Component {
 public:
  static void Log(std::string_view message) { Write(SSLoggerLevel::Log, message); }
  static void LogWarning(std::string_view message) { Write(SSLoggerLevel::Warning, message); }
  static void LogError(std::string_view message) { Write(SSLoggerLevel::Error, message); }

  static inline std::atomic<SSLoggerLevel> _loggerLevel = SSLoggerLevel::Log;

 private:
  static void Write(SSLoggerLevel level, std::string_view message) {
    if (level >= _loggerLevel) Logger::Log(message);
  }
};

}  // namespace pellora
