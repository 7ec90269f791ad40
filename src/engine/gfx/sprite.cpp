/*
 * Builds sprites as recipes that are painted into a bitmap only when Paint is called for a given
 * pixel size. Named, SVG and emoji sprites all pass through Painted, which keeps one shared sprite
 * per name in gNamed under the gNaming lock.
 */
#include "engine/gfx/sprite.h"

#include <mutex>

#include "engine/core/run_local.h"
#include "engine/gfx/svg.h"

namespace pellora {
namespace {

/// The native side of an emoji sprite, in canvas units.
constexpr float kEmojiSide = 128;

RunLocal<SpriteAtlas> gNamed;
/// Recipes name other sprites while they paint, on the paint queue's threads.
std::mutex gNaming;

}  // namespace

// With no recipe, or a side that is zero or negative, the recipe is skipped and the bitmap comes
// back as Blank made it.
Bitmap SpriteData::Paint(int width, int height) const {
  Bitmap bitmap = Bitmap::Blank(width, height);
  Painter painter(size, bitmap);
  if (paint && width > 0 && height > 0 && size.x > 0 && size.y > 0) paint(painter);
  return bitmap;
}

Sprite SpriteAtlas::Find(std::string_view name) const {
  const auto found = sprites.find(name);
  return found == sprites.end() ? nullptr : found->second;
}

namespace sprite {

// The first call for a name wins: later ones get the same sprite, and their size, border and
// recipe are dropped.
Sprite Painted(std::string_view name, Vec2 size, std::function<void(Painter&)> paint, Border border) {
  const std::scoped_lock lock(gNaming);
  if (Sprite known = gNamed->Find(name)) return known;
  Sprite made = std::make_shared<const SpriteData>(SpriteData{std::string(name), size, border, std::move(paint)});
  gNamed->sprites.emplace(name, made);
  return made;
}

Sprite Svg(std::string_view art, Border border, const Substitutions& swaps) {
  std::string name(art);
  for (const auto& [from, to] : swaps) name.append(" ").append(from).append("=").append(to);
  for (const float edge : {border.left, border.bottom, border.right, border.top}) {
    if (border.left + border.bottom + border.right + border.top > 0) name += " " + std::to_string(std::lround(edge));
  }
  {
    // The lock ends with this block because Painted takes it again, and std::mutex is not
    // recursive. Painted repeats the lookup, so two threads that both miss here still share one
    // sprite.
    const std::scoped_lock lock(gNaming);
    if (Sprite known = gNamed->Find(name)) return known;
  }
  const auto paint = [file = std::string(art), swaps](Painter& painter) { painter.Svg(file, {}, swaps); };
  return Painted(name, svg::ViewBox(svg::Load(art, swaps)).Size(), paint, border);
}

Sprite Emoji(std::string_view emoji) {
  return Painted(emoji, Vec2(kEmojiSide), [text = std::string(emoji)](Painter& painter) {
    painter.Emoji(text, painter.Size() / 2.0f, kEmojiSide);
  });
}

// Skips gNamed, so each call makes a new sprite although all bear one name.
Sprite FromBitmap(Bitmap bitmap) {
  const Vec2 size(bitmap.width, bitmap.height);
  auto paint = [picture = std::move(bitmap)](Painter& painter) { painter.Picture(picture); };
  return std::make_shared<const SpriteData>(SpriteData{"bitmap", size, {}, std::move(paint)});
}

}  // namespace sprite
}  // namespace pellora
