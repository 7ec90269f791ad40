/*
 * Keeps the picture's size for the run and converts between pixels and canvas units.
 */
#include "engine/core/screen.h"

#include "engine/core/run_local.h"

namespace pellora {
namespace {

RunLocal<glm::ivec2> gPixels{{720, 1280}};

float UnitsPerPixel() { return Screen::kCanvasWidth / static_cast<float>(gPixels->x); }

}  // namespace

glm::ivec2 Screen::Size() { return *gPixels; }
// At least one pixel each way, so that UnitsPerPixel never divides by zero.
void Screen::SetSize(glm::ivec2 pixels) { *gPixels = glm::max(pixels, 1); }
Vec2 Screen::CanvasSize() { return {kCanvasWidth, static_cast<float>(gPixels->y) * UnitsPerPixel()}; }
// At 1440 x 2560 a pixel is half a unit, so (0, 0) becomes (-360, -640).
Vec2 Screen::ToCanvas(Vec2 screenPoint) { return (screenPoint - Vec2(Size()) / 2.0f) * UnitsPerPixel(); }
Vec2 Screen::FromCanvas(Vec2 canvasPoint) { return canvasPoint / UnitsPerPixel() + Vec2(Size()) / 2.0f; }

}  // namespace pellora
