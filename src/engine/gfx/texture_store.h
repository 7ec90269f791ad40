#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/gfx/gl.h"
#include "engine/gfx/paint_queue.h"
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
    /// The longest run of rows, from the top and ending before `y`, in which every pixel is opaque; none where x = y.
    glm::ivec2 opaqueRows{0};
    uint64_t lastFrame = 0;
    /// When it was last drawn, or asked for ahead, on the frame clock in seconds.
    double lastSeen = 0;
    /// Until its picture is uploaded; it then shows.
    PaintQueue::Handle painting;
    /// Painted ahead and not drawn yet, so kept although idle, for a while.
    bool ahead = false;
    /// Painted ahead for a screen that opens again and again, such as the machine menu, so kept whether drawn or not.
    /// What is painted ahead is a set of its own, so memory stays bounded.
    bool kept = false;
  };

  enum class Painting {
    /// Within Request.
    Now,
    /// On the paint queue's threads, to be uploaded by Settle.
    Aside,
  };

  /// What the stores that exist hold on the graphics driver, to watch the memory of long runs.
  struct Usage {
    int textures = 0;
    int entries = 0;
    int64_t bytes = 0;
    /// Of the largest atlas, in pixels.
    int atlasSide = 0;
  };

  /// `levels` counts the mipmaps, the full size included.
  explicit TextureStore(int levels, Painting painting = Painting::Now);
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  /// Of all the stores, on the thread that draws.
  static Usage InUse();

  /// Lets go of pictures that are no longer needed, and with them of the entries of earlier frames. A store that paints
  /// aside lets go of a large picture that has not been drawn for a while, as it paints it again without a frame
  /// waiting.
  void BeginFrame();
  /// Paints the sprite if need be; no sprite gives plain white. It may move other entries, so make all the requests of
  /// a frame before asking where any of them lies.
  const Entry& Request(const Sprite& sprite, glm::ivec2 size);
  /// Has the sprite painted aside for a later frame, which does not wait for it. With `keep`, it is kept whether drawn
  /// or not, for a screen that opens again and again; without, it is kept while idle only for a while.
  void Warm(const Sprite& sprite, glm::ivec2 size, bool keep = true);
  /// The same, but painted before what is painted ahead, for a picture that is about to show. Returns whether it is
  /// painted; the next Settle uploads it.
  bool Hurry(const Sprite& sprite, glm::ivec2 size);
  /// Uploads what was painted aside, and waits until `deadline` for what this frame asked for. Call it after the
  /// requests of a frame and before asking where any of them lies.
  void Settle(PaintQueue::Clock::time_point deadline);
  /// What shows while the entry is still being painted: the largest size of the same sprite that is ready, or none.
  /// Ask it after Settle.
  const Entry* StandIn(const Entry& entry);
  static bool Shows(const Entry& entry) { return !entry.painting; }
  GLuint TextureOf(const Entry& entry) const { return entry.place ? mAtlas : entry.own; }
  Rect UvOf(const Entry& entry) const;

 private:
  using Key = std::tuple<const SpriteData*, int, int>;

  /// The entry of a sprite that is new, to be painted aside for a later frame; none when it has one already.
  Entry* Aside(const Sprite& sprite, glm::ivec2 size, bool ahead);
  /// Paints the entry now and uploads it.
  void Upload(Entry& entry, bool mayShare);
  void Upload(Entry& entry, Bitmap picture, bool mayShare);
  static bool MayShare(glm::ivec2 size);
  glm::ivec2 PaddedSize(glm::ivec2 size) const;
  std::optional<glm::ivec2> Allocate(glm::ivec2 size);
  /// The side of an atlas that would hold the shared entries drawn in that frame and those kept, with room to spare.
  int SideFor(uint64_t frame) const;
  void ResetAtlas(int side);
  /// Moves the most recently drawn entries into a fresh atlas and forgets the rest.
  void Repack();

  int mLevels;
  Painting mPainting;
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
  PaintQueue::Clock::time_point mLastRepackTime = PaintQueue::Clock::now();
};

}  // namespace pellora
