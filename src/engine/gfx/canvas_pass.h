#pragma once

#include <vector>

#include "engine/gfx/canvas_list.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/texture_store.h"

namespace pellora {

/// Draws a canvas in as few calls as its textures allow: clipping and blend modes do not break a batch.
class CanvasPass {
 public:
  CanvasPass();
  ~CanvasPass();
  CanvasPass(const CanvasPass&) = delete;
  CanvasPass& operator=(const CanvasPass&) = delete;

  /// Has the sprites that are new painted, and builds the triangles of those that are ready. With `whole`, it waits
  /// until all are.
  void Prepare(const CanvasList& quads, bool whole = false);
  /// Into the bound framebuffer. Returns the number of draw calls.
  int Draw() const;
  /// Where the last Prepare's canvas is opaque, in whole pixels from the lower left of the screen: what lies below is
  /// never seen, and neither is a pixel beside these, so that a filter over the scene may read there.
  const std::vector<glm::ivec4>& Covered() const { return mCovered; }
  /// Has these painted on the painting threads before they are first drawn, as the next Prepare finds them. Until a
  /// picture is painted at the size that a frame asks for, any size of it that is ready stands in.
  /// With `keep`, they stay painted whether drawn or not, for a screen that opens again and again.
  static void Warm(CanvasList quads, bool keep = true);
  /// Has these painted for every pass that draws a canvas, before what is painted ahead and without a frame waiting for
  /// them. Returns whether all of them are painted, as the next Prepare then finds them.
  static bool Hurry(const CanvasList& quads);
  /// Whether any pass draws a canvas, so that a picture would be waited for.
  static bool AnyDraws();
  /// The quads that the last Prepare of a pass left out, since neither they nor a stand-in were painted yet.
  static int LastMissing();

 private:
  struct Corner {
    Vec2 position;
    Vec2 uv;
    /// Premultiplied; an alpha of 0 adds to what lies below.
    Vec4 color;
    float silhouette;
  };
  /// A run of corners that ends before `end`.
  struct Batch {
    GLuint texture;
    int end;
  };

  void AddQuad(const CanvasQuad& quad, const TextureStore::Entry& picture);
  /// Notes the rectangle within the quad that its picture fills with opaque rows.
  void AddCover(const CanvasQuad& quad, const TextureStore::Entry& picture);
  /// Cuts off the part of the polygon whose coordinate `axis`, times `side`, lies beyond that of `limit`.
  void Cut(int axis, float side, Vec2 limit);

  gl::Program mProgram{"canvas.vert", "canvas.frag"};
  gl::VertexArray mLayout;
  gl::Buffer mBuffer;
  TextureStore mTextures{1, TextureStore::Painting::Aside};
  std::vector<Corner> mCorners;
  std::vector<Batch> mBatches;
  /// Left, bottom, right and top, the last two beyond the rectangle.
  std::vector<glm::ivec4> mCovered;
  /// The quad being clipped, and room for the next step.
  std::vector<Corner> mPolygon;
  std::vector<Corner> mScratch;
};

}  // namespace pellora
