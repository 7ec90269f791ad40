#pragma once

#include <string>

namespace pellora {

/// Hands an address to the program that the system has for it, with no shell in between. Returns whether that worked.
bool OpenAddress(const std::string& address);

}  // namespace pellora
