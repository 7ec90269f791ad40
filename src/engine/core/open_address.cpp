#include "engine/core/open_address.h"

#include <SDL.h>

namespace pellora {

bool OpenAddress(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

}  // namespace pellora
