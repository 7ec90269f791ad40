#pragma once

#include "engine/gfx/sprite.h"

namespace pellora::svg {

/// The text of a file below assets/art, named without its ending. Throws when it is missing.
std::string Load(std::string_view art, const Substitutions& swaps = {});
/// The document's viewBox, or else its width and height. Throws when it has neither.
Rect ViewBox(std::string_view document);
/// Stretches the viewBox over that many pixels.
Bitmap Rasterise(std::string document, glm::ivec2 pixels);

}  // namespace pellora::svg
