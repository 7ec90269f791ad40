#pragma once

#include "engine/gfx/sprite.h"

struct SDL_Surface;

namespace pellora {

/// Copies the pixels of a surface of any format and frees it. None for no surface.
std::optional<Bitmap> TakeSurface(SDL_Surface* surface);

}  // namespace pellora
