#include "engine/gfx/texture_store.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <tuple>

#include "engine/scene/world.h"

namespace pellora {
namespace {

// In pixels.
constexpr int kFirstSide = 2048;
constexpr int kSideStep = 512;
constexpr int kLargestSide = 4096;
/// Places in the atlas are multiples of it, so that mipmaps never mix two pictures.
constexpr int kCell = 8;
/// A picture of this area or with a longer side than this gets its own texture.
constexpr int kOwnArea = 512 * 512;
constexpr int kOwnSide = 1500;
/// How much of such textures is kept while not drawn: 4 MB, enough for the wallpaper of a full screen at 720x1280 that
/// opens again and again. The glows and rays of rarer moments are painted again when they come back.
constexpr int kIdleArea = 1024 * 1024;
/// In seconds of the frame clock: how long such a texture is kept while it is not drawn, by a store that paints aside.
/// What a screen no longer shows is so given back, rather than kept until the pictures of other screens fill the area
/// above, and memory stays flat over a long game. What was painted ahead stays.
constexpr double kIdleTime = 30;
/// The share of the atlas that a repacking fills.
constexpr float kKeptShare = 0.55f;
/// In seconds of the frame clock: after a repacking, the time before an atlas that grew for a crowded moment may shrink
/// again. It is counted in time, not in frames: what draws seldom, as the monkey does, would otherwise keep a grown
/// atlas for an hour.
constexpr double kTimeBeforeShrinking = 10;

/// The stores that exist, on the one thread that draws.
std::vector<const TextureStore*>& Stores() {
  static std::vector<const TextureStore*> stores;
  return stores;
}

/// Of a texture with its mipmaps.
int64_t Bytes(glm::ivec2 size, int levels) {
  int64_t bytes = 0;
  for (int level = 0; level < levels; ++level)
    bytes += int64_t{std::max(size.x >> level, 1)} * std::max(size.y >> level, 1) * 4;
  return bytes;
}

int Room(int side) { return static_cast<int>(kKeptShare * static_cast<float>(side * side)); }

int Area(glm::ivec2 size) { return size.x * size.y; }

/// Returns whether every pixel is opaque.
bool Premultiply(Bitmap& bitmap) {
  bool opaque = true;
  for (size_t at = 0; at < bitmap.pixels.size(); at += 4) {
    uint8_t* pixel = &bitmap.pixels[at];
    if (pixel[3] == 255) continue;
    opaque = false;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  return opaque;
}

glm::ivec2 OpaqueRows(const Bitmap& bitmap) {
  glm::ivec2 longest{0}, run{0};
  for (int y = 0; y < bitmap.height; ++y) {
    const uint8_t* row = bitmap.At(0, y);
    bool opaque = true;
    for (int x = 0; x < bitmap.width && opaque; ++x) opaque = row[4 * x + 3] == 255;
    run = opaque ? glm::ivec2(run.x, y + 1) : glm::ivec2(y + 1);
    if (run.y - run.x > longest.y - longest.x) longest = run;
  }
  return longest;
}

Bitmap Padded(const Bitmap& picture, int padding, glm::ivec2 size) {
  Bitmap padded = Bitmap::Blank(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    const int row = std::clamp(y - padding, 0, picture.height - 1);
    for (int x = 0; x < padding; ++x) std::memcpy(padded.At(x, y), picture.At(0, row), 4);
    std::memcpy(padded.At(padding, y), picture.At(0, row), static_cast<size_t>(picture.width) * 4);
    for (int x = padding + picture.width; x < size.x; ++x) std::memcpy(padded.At(x, y), padded.At(x - 1, y), 4);
  }
  return padded;
}

Bitmap Halved(const Bitmap& picture) {
  Bitmap half = Bitmap::Blank(picture.width / 2, picture.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const uint8_t* top = picture.At(2 * x, 2 * y);
      const uint8_t* bottom = picture.At(2 * x, 2 * y + 1);
      for (int c = 0; c < 4; ++c) half.At(x, y)[c] = (top[c] + top[c + 4] + bottom[c] + bottom[c + 4] + 2) / 4;
    }
  }
  return half;
}

}  // namespace

TextureStore::TextureStore(int levels, Painting painting)
    : mLevels(levels),
      mPainting(painting),
      mPadding(1 << (levels - 1)),
      mWhite(sprite::FromBitmap({1, 1, {255, 255, 255, 255}})) {
  ResetAtlas(kFirstSide);
  Stores().push_back(this);
}

TextureStore::~TextureStore() { std::erase(Stores(), this); }

TextureStore::Usage TextureStore::InUse() {
  Usage usage;
  for (const TextureStore* store : Stores()) {
    usage.textures += 1;
    usage.bytes += Bytes({store->mSide, store->mSide}, store->mLevels);
    usage.atlasSide = std::max(usage.atlasSide, store->mSide);
    for (const auto& [key, entry] : store->mEntries) {
      ++usage.entries;
      // A picture still being painted has no texture yet.
      if (entry.place || entry.painting) continue;
      int levels = store->mLevels;
      while (levels > 1 && std::min(entry.size.x, entry.size.y) >> (levels - 1) == 0) --levels;
      usage.textures += 1;
      usage.bytes += Bytes(entry.size, levels);
    }
  }
  return usage;
}

void TextureStore::BeginFrame(double now) {
  // A new run's clock starts again from naught, and counts as later than what was seen.
  const auto since = [now](double then) { return now < then ? std::numeric_limits<double>::infinity() : now - then; };
  mNow = now;
  std::erase_if(mEntries, [&](const auto& pair) {
    const Entry& entry = pair.second;
    if (entry.sprite.expired()) return true;
    const bool idle = !entry.place && !entry.painting && entry.lastFrame < mFrame;
    return idle && !entry.kept && mPainting == Painting::Aside && since(entry.lastSeen) >= kIdleTime;
  });
  std::vector<std::pair<uint64_t, Key>> idle;
  for (const auto& [key, entry] : mEntries) {
    if (!entry.place && !entry.painting && !entry.ahead && !entry.kept && entry.lastFrame < mFrame) {
      idle.emplace_back(entry.lastFrame, key);
    }
  }
  std::ranges::sort(idle, std::greater());
  int area = 0;
  for (const auto& [lastFrame, key] : idle) {
    area += Area(mEntries.at(key).size);
    if (area > kIdleArea) mEntries.erase(key);
  }
  // Repacking sizes the atlas for what the last frame drew, so a large one lets go of what went unused.
  if (since(mLastRepackTime) >= kTimeBeforeShrinking && SideFor(mFrame) < mSide) Repack();
  ++mFrame;
}

const TextureStore::Entry& TextureStore::Request(const Sprite& sprite, glm::ivec2 size) {
  if (!sprite) return Request(mWhite, {1, 1});
  const auto [found, isNew] = mEntries.try_emplace({sprite.get(), size.x, size.y});
  Entry& entry = found->second;
  entry.lastFrame = mFrame;
  entry.lastSeen = mNow;
  entry.ahead = false;
  if (isNew) {
    entry.sprite = sprite;
    entry.size = size;
    if (mPainting == Painting::Aside) {
      entry.painting = PaintQueue::Post(sprite, size);
    } else {
      Upload(entry, MayShare(size));
    }
  }
  return entry;
}

void TextureStore::Warm(const Sprite& sprite, glm::ivec2 size, bool keep) {
  Aside(sprite, size, true);
  if (!sprite || !keep) return;
  const auto found = mEntries.find({sprite.get(), size.x, size.y});
  if (found != mEntries.end()) found->second.kept = true;
}

bool TextureStore::Hurry(const Sprite& sprite, glm::ivec2 size) {
  // A plain quad shows the store's white, which is painted when first asked for, as any picture is.
  if (!sprite) return Hurry(mWhite, {1, 1});
  if (mPainting != Painting::Aside) return true;
  if (Aside(sprite, size, false)) return false;
  const Entry& entry = mEntries.at({sprite.get(), size.x, size.y});
  if (!entry.painting) return true;
  PaintQueue::Hurry(entry.painting);
  return PaintQueue::Done(*entry.painting);
}

TextureStore::Entry* TextureStore::Aside(const Sprite& sprite, glm::ivec2 size, bool ahead) {
  if (!sprite || mPainting != Painting::Aside) return nullptr;
  const auto [found, isNew] = mEntries.try_emplace({sprite.get(), size.x, size.y});
  if (!isNew) return nullptr;
  Entry& entry = found->second;
  entry.sprite = sprite;
  entry.size = size;
  // Drawn in no frame yet, so that no frame waits for it; and kept until it is first drawn.
  entry.lastFrame = mFrame > 0 ? mFrame - 1 : 0;
  entry.lastSeen = mNow;
  entry.ahead = true;
  entry.painting = PaintQueue::Post(sprite, size, ahead);
  return &entry;
}

const TextureStore::Entry* TextureStore::StandIn(const Entry& entry) {
  const SpriteData* sprite = entry.sprite.lock().get();
  Entry* best = nullptr;
  for (auto it = mEntries.lower_bound({sprite, INT_MIN, INT_MIN});
       it != mEntries.end() && std::get<0>(it->first) == sprite; ++it) {
    if (Shows(it->second) && (!best || Area(it->second.size) > Area(best->size))) best = &it->second;
  }
  if (best) {
    best->lastFrame = mFrame;
    best->lastSeen = mNow;
  }
  return best;
}

void TextureStore::Settle(PaintQueue::Clock::time_point deadline) {
  std::vector<Key> painting;
  for (const auto& [key, entry] : mEntries) {
    if (entry.painting) painting.push_back(key);
  }
  for (const Key& key : painting) {
    // An upload may drop entries of earlier frames, so each is looked up anew.
    const auto found = mEntries.find(key);
    if (found == mEntries.end()) continue;
    Entry& entry = found->second;
    const PaintQueue::Job& job = *entry.painting;
    if (!(entry.lastFrame == mFrame ? PaintQueue::Wait(job, deadline) : PaintQueue::Done(job))) continue;
    if (job.dropped) {
      // The run that was to paint it has ended; a later request paints it anew.
      mEntries.erase(found);
      continue;
    }
    const PaintQueue::Handle done = std::move(entry.painting);
    if (done->failure) World::Protect([&] { std::rethrow_exception(done->failure); });
    Upload(entry, std::move(done->picture), MayShare(entry.size));
  }
}

Rect TextureStore::UvOf(const Entry& entry) const {
  if (!entry.place) return {{0, 0}, {1, 1}};
  const Vec2 corner = *entry.place + mPadding;
  return {corner / static_cast<float>(mSide), (corner + Vec2(entry.size)) / static_cast<float>(mSide)};
}

bool TextureStore::MayShare(glm::ivec2 size) { return Area(size) < kOwnArea && std::max(size.x, size.y) <= kOwnSide; }

void TextureStore::Upload(Entry& entry, bool mayShare) {
  // A sprite that fails to paint is logged once and stays blank.
  Bitmap picture;
  World::Protect([&] { picture = entry.sprite.lock()->Paint(entry.size.x, entry.size.y); });
  Upload(entry, std::move(picture), mayShare);
}

void TextureStore::Upload(Entry& entry, Bitmap picture, bool mayShare) {
  if (picture.pixels.empty()) picture = Bitmap::Blank(entry.size.x, entry.size.y);
  entry.opaqueRows = OpaqueRows(picture);
  entry.opaque = Premultiply(picture);

  if (mayShare) entry.place = Allocate(PaddedSize(entry.size));
  if (mayShare && !entry.place && mLastRepack != mFrame) {
    Repack();
    entry.place = Allocate(PaddedSize(entry.size));
  }
  int levels = mLevels;
  if (entry.place) {
    picture = Padded(picture, mPadding, PaddedSize(entry.size));
    glBindTexture(GL_TEXTURE_2D, mAtlas);
  } else {
    while (std::min(entry.size.x, entry.size.y) >> (levels - 1) == 0) --levels;
    entry.own = gl::MakeTexture(GL_RGBA8, entry.size, levels);
  }
  for (int level = 0; level < levels; ++level) {
    if (level > 0) picture = Halved(picture);
    const glm::ivec2 corner = entry.place.value_or(glm::ivec2(0)) >> level;
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
  }
}

glm::ivec2 TextureStore::PaddedSize(glm::ivec2 size) const { return (size + 2 * mPadding + kCell - 1) / kCell * kCell; }

std::optional<glm::ivec2> TextureStore::Allocate(glm::ivec2 size) {
  const int columns = size.x / kCell;
  glm::ivec2 best(0, mSide);
  for (int first = 0; first + columns <= std::ssize(mSkyline); ++first) {
    if (mSkyline[first] >= best.y) continue;
    const int floor = *std::max_element(mSkyline.begin() + first, mSkyline.begin() + first + columns);
    if (floor < best.y) best = {first * kCell, floor};
  }
  if (best.y + size.y > mSide) return {};
  std::fill_n(mSkyline.begin() + best.x / kCell, columns, best.y + size.y);
  return best;
}

void TextureStore::ResetAtlas(int side) {
  mSide = side;
  mAtlas = gl::MakeTexture(GL_RGBA8, {side, side}, mLevels);
  mSkyline.assign(side / kCell, 0);
}

int TextureStore::SideFor(uint64_t frame) const {
  int neededArea = 0;
  for (const auto& [key, entry] : mEntries) {
    if (entry.place && (entry.lastFrame == frame || entry.kept)) neededArea += Area(PaddedSize(entry.size));
  }
  GLint limit = kFirstSide;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  int side = kFirstSide;
  while (Room(side) < neededArea && side < std::min(limit, kLargestSide)) side += kSideStep;
  return side;
}

void TextureStore::Repack() {
  mLastRepack = mFrame;
  mLastRepackTime = mNow;
  const int side = SideFor(mFrame);
  std::vector<std::pair<Key, Entry*>> shared;
  for (auto& [key, entry] : mEntries) {
    if (entry.place) shared.emplace_back(key, &entry);
  }

  // What the frame draws stays, and what was painted ahead for a screen that opens again, as the side holds both; then
  // what was painted ahead and has not shown yet, as for a dialog that waits for it; then the most recent.
  std::ranges::stable_sort(shared, std::greater(), [this](const auto& pair) {
    const Entry& entry = *pair.second;
    return std::tuple(entry.lastFrame == mFrame, entry.kept, entry.ahead, entry.lastFrame);
  });
  int area = 0;
  std::vector<std::pair<Key, Entry*>> kept;
  for (const auto& [key, entry] : shared) {
    area += Area(PaddedSize(entry->size));
    if (entry->lastFrame == mFrame || entry->kept || area <= Room(side)) {
      kept.emplace_back(key, entry);
    } else {
      mEntries.erase(key);
    }
  }
  std::ranges::stable_sort(kept, std::greater(), [](const auto& pair) { return pair.second->size.y; });

  const gl::Texture old = std::move(mAtlas);
  ResetAtlas(side);
  const gl::Framebuffer source;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  for (const auto& [key, entry] : kept) {
    const glm::ivec2 size = PaddedSize(entry->size);
    const glm::ivec2 from = *std::exchange(entry->place, Allocate(size));
    if (!entry->place) {
      Upload(*entry, false);
      continue;
    }
    glBindTexture(GL_TEXTURE_2D, mAtlas);
    for (int level = 0; level < mLevels; ++level) {
      glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, old, level);
      glCopyTexSubImage2D(GL_TEXTURE_2D, level, entry->place->x >> level, entry->place->y >> level, from.x >> level,
                          from.y >> level, size.x >> level, size.y >> level);
    }
  }
}

}  // namespace pellora
