#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "app/settings.h"

namespace pellora {

/// The body of a `main` that takes the game's flags besides those already in `flags`. It reads them into `settings`
/// and calls `run`. A failure becomes one line on standard error and the exit status: 2 for a UsageError, else 1.
int RunProgram(CLI::App& flags, int argc, char** argv, Settings& settings, const std::function<void()>& run);

}  // namespace pellora
