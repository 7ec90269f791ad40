#include "engine/gfx/canvas_pass.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace pellora {
namespace {

// In pixels.
constexpr float kLongestSide = 2048;
constexpr float kShortestSide = 4;
/// Sprites up to this size, letters above all, are painted finer than the screen: that keeps them crisp where they
/// fall between its pixels.
constexpr float kSmallSide = 64;
constexpr float kOversampling = 1.5f;
/// Painted sizes come in this many steps per doubling, so that a sprite that grows is not painted every frame.
constexpr float kStepsPerOctave = 4;
/// How long a frame waits for the pictures that it is the first to show, in milliseconds. Those that take longer
/// show in a later frame: a dialog then opens in pieces rather than freezing the game.
constexpr int kPaintingWait = 8;

glm::ivec2 PaintedSize(const CanvasQuad& quad, float pixelsPerUnit) {
  if (!quad.sprite) return {1, 1};
  const Vec2 native = glm::max(quad.sprite->size * pixelsPerUnit, 1.0f);
  Vec2 wanted = quad.detail.x > 0 && quad.detail.y > 0 ? quad.detail * pixelsPerUnit : native;
  if (std::max(wanted.x, wanted.y) <= kSmallSide) wanted *= kOversampling;
  // The steps count from the native size, so a sprite shown at that size matches the screen pixel for pixel.
  constexpr float kSlack = 0.1f;
  const Vec2 steps = glm::ceil(glm::log2(wanted / native) * kStepsPerOctave - kSlack);
  return glm::clamp(glm::round(native * glm::exp2(steps / kStepsPerOctave)), kShortestSide, kLongestSide);
}

/// What the next Prepare is to have painted, to keep and for a while.
RunLocal<CanvasList> gWarming;
RunLocal<CanvasList> gWarmingBriefly;
RunLocal<int> gMissing;

/// The passes that exist, on the one thread that draws. They may outlive a run, as a window's does.
std::vector<CanvasPass*>& Passes() {
  static std::vector<CanvasPass*> passes;
  return passes;
}

float PixelsPerUnit() { return static_cast<float>(Screen::Size().x) / Screen::kCanvasWidth; }

bool IsVisible(const CanvasQuad& quad, Rect screen) {
  if (std::ranges::none_of(quad.colors, [](Color color) { return color.a > 0; })) return false;
  Rect bounds{quad.corners[0], quad.corners[0]};
  for (const Vec2 corner : quad.corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  const Rect part{glm::max(bounds.min, glm::max(quad.clip.min, screen.min)),
                  glm::min(bounds.max, glm::min(quad.clip.max, screen.max))};
  return part.min.x < part.max.x && part.min.y < part.max.y;
}

}  // namespace

CanvasPass::CanvasPass() {
  glBindVertexArray(mLayout);
  glBindBuffer(GL_ARRAY_BUFFER, mBuffer);
  gl::FloatAttribute(0, 2, sizeof(Corner), offsetof(Corner, position));
  gl::FloatAttribute(1, 2, sizeof(Corner), offsetof(Corner, uv));
  gl::FloatAttribute(2, 4, sizeof(Corner), offsetof(Corner, color));
  gl::FloatAttribute(3, 1, sizeof(Corner), offsetof(Corner, silhouette));
  Passes().push_back(this);
}

CanvasPass::~CanvasPass() { std::erase(Passes(), this); }

void CanvasPass::Prepare(const CanvasList& quads, bool whole) {
  const Rect screen = Rect::Around({0, 0}, Screen::CanvasSize());
  const float pixelsPerUnit = PixelsPerUnit();
  mTextures.BeginFrame(Time::SinceStartup());
  std::vector<std::pair<const CanvasQuad*, const TextureStore::Entry*>> shown;
  for (const CanvasQuad& quad : quads) {
    if (IsVisible(quad, screen))
      shown.emplace_back(&quad, &mTextures.Request(quad.sprite, PaintedSize(quad, pixelsPerUnit)));
  }
  mTextures.Settle(whole ? PaintQueue::Clock::time_point::max()
                         : PaintQueue::Clock::now() + std::chrono::milliseconds(kPaintingWait));
  for (const CanvasQuad& quad : std::exchange(*gWarming, {})) {
    mTextures.Warm(quad.sprite, PaintedSize(quad, pixelsPerUnit));
  }
  for (const CanvasQuad& quad : std::exchange(*gWarmingBriefly, {})) {
    mTextures.Warm(quad.sprite, PaintedSize(quad, pixelsPerUnit), false);
  }
  mCorners.clear();
  mBatches.clear();
  mCovered.clear();
  *gMissing = 0;
  for (const auto& [quad, picture] : shown) {
    const TextureStore::Entry* ready = TextureStore::Shows(*picture) ? picture : mTextures.StandIn(*picture);
    if (ready) {
      AddQuad(*quad, *ready);
      AddCover(*quad, *ready);
    } else {
      ++*gMissing;
    }
  }
}

bool CanvasPass::Hurry(const CanvasList& quads) {
  const float pixelsPerUnit = PixelsPerUnit();
  bool painted = true;
  for (CanvasPass* pass : Passes()) {
    for (const CanvasQuad& quad : quads) {
      if (!pass->mTextures.Hurry(quad.sprite, PaintedSize(quad, pixelsPerUnit))) painted = false;
    }
  }
  return painted;
}

bool CanvasPass::AnyDraws() { return !Passes().empty(); }

int CanvasPass::LastMissing() { return *gMissing; }

void CanvasPass::Warm(CanvasList quads, bool keep) {
  CanvasList& warming = keep ? *gWarming : *gWarmingBriefly;
  warming.insert(warming.end(), std::make_move_iterator(quads.begin()), std::make_move_iterator(quads.end()));
}

void CanvasPass::AddQuad(const CanvasQuad& quad, const TextureStore::Entry& picture) {
  const Rect region = mTextures.UvOf(picture);
  const std::array<Vec2, 4> uvs{
      {{quad.uv.min.x, quad.uv.max.y}, quad.uv.min, {quad.uv.max.x, quad.uv.min.y}, quad.uv.max}};
  mPolygon.clear();
  for (size_t i = 0; i < uvs.size(); ++i) {
    const Color color = quad.colors[i];
    const float cover = quad.mode == CanvasQuad::Mode::Additive ? 0 : 1;
    mPolygon.push_back({quad.corners[i], region.min + uvs[i] * region.Size(),
                        Vec4(color.r, color.g, color.b, cover) * std::clamp(color.a, 0.0f, 1.0f),
                        quad.mode == CanvasQuad::Mode::Silhouette ? 1.0f : 0.0f});
  }
  if (!std::ranges::all_of(quad.corners, [&](Vec2 corner) { return quad.clip.Contains(corner); })) {
    for (const int axis : {0, 1}) {
      Cut(axis, -1, quad.clip.min);
      Cut(axis, 1, quad.clip.max);
    }
  }
  for (size_t i = 2; i < mPolygon.size(); ++i)
    mCorners.insert(mCorners.end(), {mPolygon[0], mPolygon[i - 1], mPolygon[i]});

  const GLuint texture = mTextures.TextureOf(picture);
  if (mBatches.empty() || mBatches.back().texture != texture) mBatches.push_back({texture, 0});
  mBatches.back().end = static_cast<int>(mCorners.size());
}

void CanvasPass::AddCover(const CanvasQuad& quad, const TextureStore::Entry& picture) {
  const auto& [ll, ul, ur, lr] = quad.corners;
  const bool upright = ll.x == ul.x && lr.x == ur.x && ll.y == lr.y && ul.y == ur.y;
  const bool solid = std::ranges::all_of(quad.colors, [](Color color) { return color.a >= 1; });
  if (quad.mode != CanvasQuad::Mode::Normal || !upright || !solid) return;
  // One row of the picture less at each end, as a filtered look-up there mixes in the rows beyond.
  const float rows = static_cast<float>(picture.size.y);
  const float top = std::max(static_cast<float>(picture.opaqueRows.x + 1) / rows, quad.uv.min.y);
  const float bottom = std::min(static_cast<float>(picture.opaqueRows.y - 1) / rows, quad.uv.max.y);
  if (top >= bottom || quad.uv.min.y >= quad.uv.max.y) return;
  const auto heightAt = [&quad, upper = ul.y, lower = ll.y](float v) {
    return glm::mix(upper, lower, (v - quad.uv.min.y) / quad.uv.Size().y);
  };
  const Vec2 half = Screen::CanvasSize() / 2.0f;
  const Vec2 low =
      glm::max(Vec2(std::min(ll.x, lr.x), std::min(heightAt(top), heightAt(bottom))), glm::max(quad.clip.min, -half));
  const Vec2 high =
      glm::min(Vec2(std::max(ll.x, lr.x), std::max(heightAt(top), heightAt(bottom))), glm::min(quad.clip.max, half));
  // To whole pixels within, less one on each side that lies within the screen.
  const float pixelsPerUnit = PixelsPerUnit();
  const glm::ivec2 screen = Screen::Size();
  glm::ivec2 from = glm::ivec2(glm::ceil((low + half) * pixelsPerUnit));
  glm::ivec2 to = glm::min(glm::ivec2(glm::floor((high + half) * pixelsPerUnit)), screen);
  for (const int axis : {0, 1}) {
    if (from[axis] > 0) ++from[axis];
    if (to[axis] < screen[axis]) --to[axis];
  }
  if (from.x < to.x && from.y < to.y) mCovered.emplace_back(from, to);
}

void CanvasPass::Cut(int axis, float side, Vec2 limit) {
  mScratch.clear();
  for (size_t i = 0; i < mPolygon.size(); ++i) {
    const Corner& from = mPolygon[i];
    const Corner& to = mPolygon[(i + 1) % mPolygon.size()];
    const float fromBeyond = (from.position[axis] - limit[axis]) * side;
    const float toBeyond = (to.position[axis] - limit[axis]) * side;
    if (fromBeyond <= 0) mScratch.push_back(from);
    if ((fromBeyond <= 0) == (toBeyond <= 0)) continue;
    const float t = fromBeyond / (fromBeyond - toBeyond);
    mScratch.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                        glm::mix(from.color, to.color, t), from.silhouette});
  }
  std::swap(mPolygon, mScratch);
}

int CanvasPass::Draw() const {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  mProgram.Use();
  mProgram.Set("uHalfCanvas", Screen::CanvasSize() / 2.0f);
  glBindVertexArray(mLayout);
  glBindBuffer(GL_ARRAY_BUFFER, mBuffer);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(mCorners) * GLsizeiptr{sizeof(Corner)}, mCorners.data(), GL_STREAM_DRAW);
  int first = 0;
  for (const Batch& batch : mBatches) {
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, first, batch.end - first);
    first = batch.end;
  }
  return static_cast<int>(mBatches.size());
}

}  // namespace pellora
