#include "engine/gfx/renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/screen.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/canvas_pass.h"
#include "engine/gfx/scene_pass.h"

namespace pellora {
namespace {

/// Every OpenGL ES 3 device can do this many.
constexpr int kSamples = 4;

/// The framebuffers of one picture size and quality.
struct Targets {
  Targets(glm::ivec2 pixels, Quality drawn) : size(pixels), quality(drawn) {
    const int samples = quality == Quality::Fine ? kSamples : 0;
    const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format, int count) {
      glBindRenderbuffer(GL_RENDERBUFFER, buffer);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, format, size.x, size.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    attach(GL_COLOR_ATTACHMENT0, pictureColor, GL_RGBA8, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, scene);
    attach(GL_DEPTH_ATTACHMENT, sceneDepth, GL_DEPTH_COMPONENT24, samples);
    if (samples > 0) {
      attach(GL_COLOR_ATTACHMENT0, sceneSamples, GL_RGBA8, samples);
    } else {
      sceneTexture = gl::MakeTexture(GL_RGBA8, size);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneTexture, 0);
    }
  }

  glm::ivec2 size;
  Quality quality;
  /// The meshes, before their edges are smoothed.
  gl::Framebuffer scene;
  gl::Renderbuffer sceneDepth;
  gl::Renderbuffer sceneSamples;
  gl::Texture sceneTexture;
  /// The finished frame.
  gl::Framebuffer picture;
  gl::Renderbuffer pictureColor;
};

void Clear(GLuint framebuffer, glm::ivec2 size, Color color) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  // Both limit what a clear reaches.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// Makes the canvas's opaque rectangles nearer than any mesh, so that no mesh is shaded below them.
void HideCovered(const std::vector<glm::ivec4>& covered) {
  glEnable(GL_SCISSOR_TEST);
  glClearDepthf(0);
  for (const glm::ivec4& rectangle : covered) {
    glScissor(rectangle.x, rectangle.y, rectangle.z - rectangle.x, rectangle.w - rectangle.y);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glClearDepthf(1);
  glDisable(GL_SCISSOR_TEST);
}

/// The rows, from the bottom and ending before `y`, between the opaque rectangles that span the screen at its bottom
/// and top, such as the bars of a game's screen.
glm::ivec2 OpenRows(const std::vector<glm::ivec4>& covered, glm::ivec2 size) {
  glm::ivec2 open{0, size.y};
  for (bool narrowed = true; narrowed;) {
    narrowed = false;
    for (const glm::ivec4& rectangle : covered) {
      if (rectangle.x > 0 || rectangle.z < size.x) continue;
      if (rectangle.y <= open.x && rectangle.w > open.x) {
        open.x = rectangle.w;
        narrowed = true;
      }
      if (rectangle.w >= open.y && rectangle.y < open.y) {
        open.y = rectangle.y;
        narrowed = true;
      }
    }
  }
  return open;
}

}  // namespace

struct Renderer::Passes {
  /// Brings the rows of the scene into the picture with smooth edges, and leaves the picture bound.
  void Resolve(glm::ivec2 rows) {
    const glm::ivec2 size = targets->size;
    if (targets->quality == Quality::Fine) {
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets->picture);
      glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, targets->picture);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    if (rows.x >= rows.y) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, rows.x, size.x, rows.y - rows.x);
    smoothing.Use();
    glBindVertexArray(noAttributes);
    glBindTexture(GL_TEXTURE_2D, targets->sceneTexture);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
    ++drawCalls;
  }

  ScenePass scene;
  CanvasPass canvas;
  gl::Program smoothing{"screen.vert", "smooth_edges.frag"};
  gl::VertexArray noAttributes;
  std::optional<Targets> targets;
  int drawCalls = 0;
};

Quality Renderer::SuitableQuality() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"}) {
    if (name.find(software) != name.npos) return Quality::Fast;
  }
  return Quality::Fine;
}

Renderer::Renderer() : mPasses(std::make_unique<Passes>()) {
  // All colours are premultiplied.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Of two surfaces in one place the later shows, as a decal should.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::Draw(const CanvasList& canvas, Quality quality, bool whole) {
  Passes& passes = *mPasses;
  const glm::ivec2 size = Screen::Size();
  if (!passes.targets || passes.targets->size != size || passes.targets->quality != quality) {
    passes.targets.emplace(size, quality);
  }
  passes.drawCalls = 0;
  passes.canvas.Prepare(canvas, whole);
  const Camera* camera = Camera::Main();
  if (camera && !MeshRenderer::Running().empty()) {
    passes.scene.Prepare(*camera, quality);
    passes.drawCalls += passes.scene.DrawShadows();
    // A software renderer pays for each pixel that it shades, so what the canvas hides is left out: the rows that it
    // covers across the screen are neither drawn nor smoothed, and keep what they held.
    glm::ivec2 rows{0, size.y};
    Clear(passes.targets->scene, size, camera->background);
    if (quality == Quality::Fast) {
      rows = OpenRows(passes.canvas.Covered(), size);
      HideCovered(passes.canvas.Covered());
    }
    passes.drawCalls += passes.scene.Draw(rows);
    passes.Resolve(rows);
  } else {
    Clear(passes.targets->picture, size, camera ? camera->background : kBlack);
  }
  passes.drawCalls += passes.canvas.Draw();
}

void Renderer::Present(glm::ivec2 windowSize) {
  const auto& targets = mPasses->targets;
  if (!targets || targets->size != windowSize) Clear(0, windowSize, kBlack);
  if (!targets) return;
  const glm::ivec2 size = targets->size;
  const glm::ivec2 corner = (windowSize - size) / 2;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, targets->picture);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

Bitmap Renderer::Capture() const {
  const auto& targets = mPasses->targets;
  if (!targets) return {};
  Bitmap picture = Bitmap::Blank(targets->size.x, targets->size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, targets->picture);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // OpenGL's rows run upwards.
  for (int y = 0; y < picture.height / 2; ++y) {
    std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, picture.height - 1 - y));
  }
  return picture;
}

int Renderer::DrawCalls() const { return mPasses->drawCalls; }

}  // namespace pellora
