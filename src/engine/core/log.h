#pragma once

#include <functional>
#include <string_view>

namespace pellora::log {

// The engine's log goes to standard error. Any thread may write to it.
void Info(std::string_view line);
void Error(std::string_view line);

/// Sends every line to `sink` instead, one call at a time; no sink restores standard error.
void Redirect(std::function<void(std::string_view)> sink);

}  // namespace pellora::log
