#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace pellora {

/// Runs the commands of docs/settings.md, one a line, until the input ends or the game quits. `state` prints to `out`.
/// A command that fails throws, with its line number.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace pellora
