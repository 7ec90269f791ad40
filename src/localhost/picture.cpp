#include "localhost/picture.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace pellora::localhost {
namespace {

float Channel(Rgb color, int channel) { return color >> (16 - 8 * channel) & 0xff; }

std::string BigEndian(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::string Chunk(const char* type, const std::string& data) {
  const std::string body = type + data;
  return BigEndian(data.size()) + body + BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

}  // namespace

Picture::Picture(int size, Rgb top, Rgb bottom) : mSize(size), mPixels(size * size) {
  for (int i = 0; i < size * size; ++i) {
    const int row = i / size;
    const float down = static_cast<float>(row) / size;
    for (int c = 0; c < 3; ++c) mPixels[i][c] = std::lerp(Channel(top, c), Channel(bottom, c), down);
  }
}

void Picture::Paint(const Ellipse& ellipse, Rgb color, float opacity, float shade) {
  const float pixel = 2.0f / mSize;
  const float reach = std::max(ellipse.width, ellipse.height) + pixel;
  const auto index = [&](float position) { return std::clamp(static_cast<int>((position + 1) / pixel), 0, mSize - 1); };
  const float angle = ellipse.tilt * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(angle), sin = std::sin(angle);

  for (int row = index(ellipse.y - reach); row <= index(ellipse.y + reach); ++row) {
    for (int column = index(ellipse.x - reach); column <= index(ellipse.x + reach); ++column) {
      const float dx = (column + 0.5f) * pixel - 1 - ellipse.x, dy = (row + 0.5f) * pixel - 1 - ellipse.y;
      const float u = (dx * cos + dy * sin) / ellipse.width, v = (dy * cos - dx * sin) / ellipse.height;
      const float radius = std::sqrt(u * u + v * v);
      // The distance to the edge, to first order: the radius's excess over the length of its gradient.
      const float gu = u / ellipse.width, gv = v / ellipse.height;
      const float distance = radius > 0 ? (radius - 1) * radius / std::sqrt(gu * gu + gv * gv) : -1;
      const float cover = std::clamp(0.5f - distance / pixel, 0.0f, 1.0f) * opacity;
      if (cover <= 0) continue;
      const float low = std::clamp(0.5f + 0.5f * dy / ellipse.height, 0.0f, 1.0f);
      const float light = 1 - shade * low * low * radius;
      auto& target = mPixels[row * mSize + column];
      for (int c = 0; c < 3; ++c) target[c] += (Channel(color, c) * light - target[c]) * cover;
    }
  }
}

void Picture::PaintPair(const Ellipse& ellipse, Rgb color, float opacity, float shade) {
  Paint(ellipse, color, opacity, shade);
  Paint({-ellipse.x, ellipse.y, ellipse.width, ellipse.height, -ellipse.tilt}, color, opacity, shade);
}

std::string Picture::EncodePng() const {
  std::vector<Bytef> rows;
  for (size_t i = 0; i < mPixels.size(); ++i) {
    if (i % mSize == 0) rows.push_back(0);  // Each row begins with its filter: none.
    for (const float channel : mPixels[i]) rows.push_back(static_cast<Bytef>(std::lround(channel)));
  }
  uLongf size = compressBound(rows.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, rows.data(), rows.size(), Z_BEST_SPEED) != Z_OK) {
    throw std::runtime_error("a picture cannot be compressed");
  }
  packed.resize(size);

  const std::string eightBitRgb{8, 2, 0, 0, 0};
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", BigEndian(mSize) + BigEndian(mSize) + eightBitRgb) +
         Chunk("IDAT", packed) + Chunk("IEND", "");
}

}  // namespace pellora::localhost
