#pragma once

#include <mutex>

#include "engine/gfx/sprite.h"

struct SDL_Surface;

namespace pellora {

/// Copies the pixels of a surface of any format and frees it. None for no surface.
std::optional<Bitmap> TakeSurface(SDL_Surface* surface);
/// SDL shares its pixel formats between all surfaces, so one thread at a time makes and frees them: hold this while
/// calling anything that makes one.
std::unique_lock<std::recursive_mutex> LockSurfaces();

}  // namespace pellora
