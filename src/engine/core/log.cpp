/*
 * Sends each log line either to a redirected sink or to standard error, under one lock that also
 * covers changing the sink.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace pellora::log {
namespace {

struct Output {
  Output() { standardError.set_pattern("%H:%M:%S.%e %L %v"); }

  std::mutex lock;
  std::function<void(std::string_view)> sink;
  spdlog::logger standardError{"pellora", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

// Made on first use, so static initialisers can log too.
Output& TheOutput() {
  static Output output;
  return output;
}

void Write(spdlog::level::level_enum level, std::string_view line) {
  Output& output = TheOutput();
  std::scoped_lock lock(output.lock);
  if (output.sink) {
    // The lock is still held here, so a sink must not log or call Redirect itself.
    output.sink(line);
  } else {
    output.standardError.log(level, spdlog::string_view_t(line.data(), line.size()));
  }
}

}  // namespace

void Info(std::string_view line) { Write(spdlog::level::info, line); }
void Error(std::string_view line) { Write(spdlog::level::err, line); }

void Redirect(std::function<void(std::string_view)> sink) {
  Output& output = TheOutput();
  std::scoped_lock lock(output.lock);
  output.sink = std::move(sink);
}

}  // namespace pellora::log
