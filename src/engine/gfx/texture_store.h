#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/gfx/gl.h"
#include "engine/gfx/sprite.h"

namespace pellora {

/// The painted sprites of one pass. Small ones share an atlas, so that they draw in one call; large ones get a texture
/// each. What has not been drawn for longest makes room for what is new.
class TextureStore {
 public:
  /// One sprite at one size.
  struct Entry {
    std::weak_ptr<const SpriteData> sprite;
    glm::ivec2 size{0};
    /// The corner of its padded place in the atlas; none when it has its own texture.
    std::optional<glm::ivec2> place;
    gl::Texture own;
    bool opaque = true;
    uint64_t lastFrame = 0;
  };

  /// `levels` counts the mipmaps, the full size included.
  explicit TextureStore(int levels);

  /// Lets go of pictures that are no longer needed, and with them of the entries of earlier frames.
  void BeginFrame();
  /// Paints the sprite if need be; no sprite gives plain white. It may move other entries, so make all the requests of
  /// a frame before asking where any of them lies.
  const Entry& Request(const Sprite& sprite, glm::ivec2 size);
  GLuint TextureOf(const Entry& entry) const { return entry.place ? mAtlas : entry.own; }
  Rect UvOf(const Entry& entry) const;

 private:
  using Key = std::tuple<const SpriteData*, int, int>;

  void Upload(Entry& entry, bool mayShare);
  glm::ivec2 PaddedSize(glm::ivec2 size) const;
  std::optional<glm::ivec2> Allocate(glm::ivec2 size);
  void ResetAtlas(int side);
  /// Moves the most recently drawn entries into a fresh atlas and forgets the rest.
  void Repack();

  int mLevels;
  /// Pixels around each picture that repeat its edge: one at the smallest mipmap.
  int mPadding;
  Sprite mWhite;
  gl::Texture mAtlas;
  int mSide = 0;
  /// How far each column of cells is filled, in pixels.
  std::vector<int> mSkyline;
  std::map<Key, Entry> mEntries;
  uint64_t mFrame = 0;
  uint64_t mLastRepack = 0;
};

}  // namespace pellora
