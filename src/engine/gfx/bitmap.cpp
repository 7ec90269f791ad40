/*
 * Decodes PNG and JPEG bytes into tightly packed RGBA pixels, and encodes such pixels as PNG.
 * Decode reads the sides from the file's header first, so that a picture that is too large is
 * refused before a codec unpacks it. The work on SDL surfaces here runs under one lock, which
 * LockSurfaces also hands to callers.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>
#include <stdexcept>

#include "engine/gfx/sprite.h"
#include "engine/gfx/surface.h"

namespace pellora {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Sides = std::pair<int64_t, int64_t>;

// Recursive because Decode still holds it when TakeSurface locks it again.
std::recursive_mutex gSurfaces;

// Takes at most four bytes here, so the value never turns negative: 00 00 02 D0 gives 720.
int64_t BigEndian(std::string_view bytes) {
  int64_t value = 0;
  for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

std::optional<Sides> PngSides(std::string_view bytes) {
  // The signature fills 8 bytes and the chunk's length 4; then come the type at 12, the width at
  // 16 and the height at 20.
  if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.substr(12, 4) != "IHDR") return {};
  return Sides{BigEndian(bytes.substr(16, 4)), BigEndian(bytes.substr(20, 4))};
}

// Hops from segment to segment until a frame header gives the sides.
std::optional<Sides> JpegSides(std::string_view bytes) {
  if (!bytes.starts_with("\xff\xd8")) return {};
  for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
    const auto marker = static_cast<uint8_t>(bytes[at + 1]);
    // C4, C8 and CC lie in the same range but do not start a frame.
    const bool frameHeader = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    // JPEG stores the height before the width.
    if (frameHeader) return Sides{BigEndian(bytes.substr(at + 7, 2)), BigEndian(bytes.substr(at + 5, 2))};
    // A marker without a length has no place here, and could hide the real frame header from this scan.
    if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) return {};
    // FF in the marker's place is padding, passed one byte at a time. Otherwise the length counts
    // its own two bytes but not the marker's: FF E0 00 10 moves on by 18.
    at += marker == 0xff ? 1 : 2 + BigEndian(bytes.substr(at + 2, 2));
  }
  return {};
}

/// The codecs load themselves on first use, which is not safe on two threads at once.
void LoadCodecs() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

std::unique_lock<std::recursive_mutex> LockSurfaces() { return std::unique_lock(gSurfaces); }

// Takes ownership of the surface, which is freed on every path; null gives no bitmap.
std::optional<Bitmap> TakeSurface(SDL_Surface* surface) {
  const std::scoped_lock lock(gSurfaces);
  Surface owned(surface, SDL_FreeSurface);
  // A colour key forces a conversion even from RGBA32, since the copy below takes only the pixels
  // and would lose it.
  if (owned && (owned->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(surface))) {
    owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!owned || owned->w <= 0 || owned->h <= 0) return {};
  Bitmap bitmap = Bitmap::Blank(owned->w, owned->h);
  const auto* row = static_cast<const uint8_t*>(owned->pixels);
  // A surface's rows may be padded, so the source moves by its pitch while the bitmap has no gaps.
  for (int y = 0; y < bitmap.height; ++y, row += owned->pitch) {
    std::memcpy(bitmap.At(0, y), row, static_cast<size_t>(bitmap.width) * 4);
  }
  return bitmap;
}

Bitmap Bitmap::Blank(int width, int height) {
  return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int maxSide) {
  const std::optional<Sides> png = PngSides(bytes);
  const std::optional<Sides> sides = png ? png : JpegSides(bytes);
  if (!sides || sides->first > maxSide || sides->second > maxSide) return {};
  LoadCodecs();
  const std::scoped_lock lock(gSurfaces);
  // The stream reads the caller's bytes in place and is closed before they can go away.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return {};
  SDL_Surface* surface = png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
  SDL_RWclose(stream);
  return TakeSurface(surface);
}

std::string Bitmap::EncodePng() const {
  LoadCodecs();
  const std::scoped_lock lock(gSurfaces);
  // The surface borrows the pixels, and encoding only reads them, hence the const_cast.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string file;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &file;
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // The 0 keeps SDL from closing the stream, which lives on the stack and has only a write
  // function.
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
    throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
  }
  return file;
}

}  // namespace pellora
