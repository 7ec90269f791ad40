#include "engine/core/open_address.h"

#include <SDL.h>

namespace pellora {

bool OpenAddress(const std::string& address) {
  // The opener would take a leading dash for an option.
  return !address.empty() && address.front() != '-' && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace pellora
