#include "engine/gfx/scene_pass.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/core/time.h"
#include "engine/gfx/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace pellora {
namespace {

// In pixels.
constexpr float kLongestPictureSide = 2048;
constexpr int kFastShadowSide = 640;
constexpr int kFineShadowSide = 1024;

/// A mesh that was not drawn for this many frames gives up its buffers.
constexpr uint64_t kIdleFrames = 600;
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr int kShadowUnit = 1;
/// In the order of the Feature bits.
constexpr std::array kFeatureNames{"PICTURE", "CUTOUT", "LIT", "METAL", "RELIEF", "BLENDED", "FINE", "SHADOW_MAP"};

}  // namespace

void ScenePass::Prepare(const Camera& camera, Quality quality) {
  ++mFrame;
  mQuality = quality;
  mEye = camera.node().Position();
  mViewProjection = camera.ViewProjection();
  std::erase_if(mShapes, [this](const auto& pair) {
    return pair.second.source.expired() || mFrame - pair.second.lastFrame > kIdleFrames;
  });
  mTextures.BeginFrame(Time::SinceStartup());
  PlaceSun();
  BuildBatches(Gather());

  glSamplerParameteri(mPictureSampler, GL_TEXTURE_MIN_FILTER,
                      quality == Quality::Fine ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  glSamplerParameteri(mPictureSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(mPictureSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const ScenePass::Shape& ScenePass::ShapeOf(const Mesh& mesh) {
  const auto [found, isNew] = mShapes.try_emplace(mesh.get());
  Shape& shape = found->second;
  shape.lastFrame = mFrame;
  if (!isNew) return shape;

  shape.source = mesh;
  shape.indexCount = static_cast<int>(mesh->indices.size());
  Vec3 low = mesh->vertices.front().position;
  Vec3 high = low;
  for (const Vertex& vertex : mesh->vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  shape.centre = (low + high) / 2.0f;
  shape.base = low.y;
  shape.radius = std::max(glm::distance(low, high) / 2, glm::epsilon<float>());

  glBindVertexArray(shape.layout);
  glBindBuffer(GL_ARRAY_BUFFER, shape.vertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh->vertices) * GLsizeiptr{sizeof(Vertex)}, mesh->vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, shape.indexCount * GLsizeiptr{sizeof(uint32_t)}, mesh->indices.data(),
               GL_STATIC_DRAW);
  gl::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  gl::FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  gl::FloatAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
  gl::FloatAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
  return shape;
}

std::vector<ScenePass::Item> ScenePass::Gather() {
  std::vector<Item> items;
  for (const MeshRenderer* renderer : MeshRenderer::Running()) {
    if (!renderer->mesh || renderer->mesh->indices.empty()) continue;
    const Material& material = renderer->material;
    if (material.blend != Material::Blend::Opaque && material.color.a <= 0) continue;
    const Shape& shape = ShapeOf(renderer->mesh);
    const Vec2 pixels = material.picture ? glm::clamp(material.picture->size, 1.0f, kLongestPictureSide) : Vec2(1);
    const Mat4 model = Physics::DrawnMatrix(renderer->node());
    const bool plainCaster = renderer->caster && !renderer->caster->indices.empty();
    // The sun is as far as it goes: it is above the caster's base where its way comes down on the caster's top.
    const bool sunAbove = plainCaster && renderer->casterTopside && !renderer->casterTopside->indices.empty() &&
                          (glm::inverse(glm::mat3(model)) * mLighting->direction).y < 0;
    const Shape& caster = sunAbove ? ShapeOf(renderer->casterTopside) : plainCaster ? ShapeOf(renderer->caster) : shape;
    const float scale = std::max({glm::length(model[0]), glm::length(model[1]), glm::length(model[2])});
    // Seen from above its base, the mesh's base faces away from the eye, and its topside draws the same.
    const bool fromAbove = renderer->topside && !renderer->topside->indices.empty() &&
                           (glm::affineInverse(model) * Vec4(mEye, 1)).y > shape.base;
    items.push_back({renderer, fromAbove ? &ShapeOf(renderer->topside) : &shape, &shape, &caster,
                     &mTextures.Request(material.picture, pixels), model,
                     glm::distance(mEye, Vec3(model * Vec4(shape.centre, 1))), shape.radius * scale});
  }
  return items;
}

size_t ScenePass::BatchKeyHash::operator()(const BatchKey& key) const {
  size_t hash = std::hash<const void*>()(key.drawn);
  for (const size_t part :
       {std::hash<const void*>()(key.shape), size_t{key.texture},
        static_cast<size_t>(key.blend) << 2 | size_t{key.castsShadow} << 1 | size_t{key.mirrored}}) {
    hash = hash * 0x9e3779b97f4a7c15u + part;
  }
  return hash;
}

void ScenePass::BuildBatches(std::vector<Item> items) {
  // Solid objects go near to far, so that hidden pixels are not shaded; blended ones must go far to near.
  const auto isSolid = [](const Item& item) { return item.renderer->material.blend == Material::Blend::Opaque; };
  std::ranges::stable_sort(items, {}, [&](const Item& item) { return isSolid(item) ? item.distance : -item.distance; });

  mBatches.clear();
  mBatchOf.clear();
  std::vector<size_t> batchOf(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const Material& material = item.renderer->material;
    const bool solid = isSolid(item);
    const BatchKey key{item.drawn,
                       item.shape,
                       mTextures.TextureOf(*item.picture),
                       material.blend,
                       solid && item.renderer->castsShadow,
                       glm::determinant(glm::mat3(item.model)) < 0};
    const auto [found, isNew] = mBatchOf.try_emplace(key, mBatches.size());
    // Among solids the small ones come first: the pieces hide the table, and the table the backdrop.
    if (isNew) mBatches.push_back({.key = key, .order = solid ? item.radius : -item.distance});
    batchOf[i] = found->second;

    Batch& batch = mBatches[found->second];
    ++batch.count;
    if (material.picture) batch.features |= kPicture;
    if (!solid) batch.features |= kBlended;
    if (solid && !item.picture->opaque) batch.features |= kCutout;
    if (material.glow < 1) batch.features |= kLit;
    if (material.glow < 1 && material.metallic > 0) batch.features |= kMetal;
    if (material.glow < 1 && material.picture && material.emboss != 0) batch.features |= kRelief;
  }

  // Each batch's instances lie together, in the order of its items.
  int first = 0;
  for (Batch& batch : mBatches) {
    batch.first = first;
    first += std::exchange(batch.count, 0);
  }
  mInstanceData.resize(items.size());
  mOwners.resize(items.size());
  mOwnCasters.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const Material& material = item.renderer->material;
    Batch& batch = mBatches[batchOf[i]];
    const auto at = static_cast<size_t>(batch.first + batch.count++);
    const Mat4 rows = glm::transpose(item.model);
    mInstanceData[at] = {{rows[0], rows[1], rows[2]},
                         material.color,
                         mTextures.UvOf(*item.picture),
                         {material.metallic, material.gloss, material.glow, material.emboss},
                         {item.shape->centre, 1 / item.shape->radius}};
    mOwners[at] = item.renderer;
    mOwnCasters[at] = item.caster;
  }

  mCasters.clear();
  for (const Batch& batch : mBatches) {
    if (!batch.key.castsShadow) continue;
    // A cut-out picture decides the shadow's outline, and it is laid out for the mesh itself.
    const bool cutout = batch.features & kCutout;
    for (auto at = static_cast<size_t>(batch.first); at < static_cast<size_t>(batch.first + batch.count); ++at) {
      mCasters.push_back({mOwners[at],
                          {cutout ? batch.key.shape : mOwnCasters[at], cutout ? batch.key.texture : 0,
                           mInstanceData[at].modelRows, cutout ? mInstanceData[at].region : Rect{}},
                          batch.key.mirrored});
    }
  }
  std::ranges::stable_sort(mBatches, {}, [](const Batch& batch) { return std::pair(batch.key.blend, batch.order); });
  glBindBuffer(GL_ARRAY_BUFFER, mInstances);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(mInstanceData) * GLsizeiptr{sizeof(Instance)}, mInstanceData.data(),
               GL_STREAM_DRAW);
}

void ScenePass::PlaceSun() {
  const bool lit = !Lighting::Running().empty();
  mLighting = lit ? Lighting::Running().front() : &mDefaultLighting;
  const Vec3 centre = lit ? mLighting->node().Position() : Vec3(0);
  const Vec3 way = glm::normalize(mLighting->direction);
  const Vec3 up = std::abs(way.z) < std::abs(way.y) ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const float radius = mLighting->shadowRadius;
  mSunProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, -2 * radius, 2 * radius) *
                   glm::lookAtLH(centre, centre + way, up);

  const int side = mQuality == Quality::Fine ? kFineShadowSide : kFastShadowSide;
  if (std::exchange(mShadowSide, side) == side) return;
  mSunInMaps = Mat4(0);
  for (DepthMap* map : {&mShadows, &mStillLayer}) {
    map->texture = gl::MakeTexture(GL_DEPTH_COMPONENT16, {side, side});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, map->target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map->texture, 0);
  }
}

int ScenePass::DrawShadows() {
  // Most of a table's pieces lie still, while a software renderer pays for every caster at every frame. So those that
  // stand still are drawn into a layer of their own, and each frame copies it and adds those that move.
  if (mSunProjection != mSunInMaps) {
    mSunInMaps = mSunProjection;
    for (auto& [renderer, track] : mTracks) track.inLayer = false;
    mLayerCount = -1;
  }
  bool layerChanged = false;
  int calls = UpdateStillLayer(layerChanged);

  std::vector<const Caster*> moving;
  std::vector<CasterPose> movingPoses;
  for (const Caster& caster : mCasters) {
    if (caster.track->inLayer) continue;
    moving.push_back(&caster);
    movingPoses.push_back(caster.pose);
  }
  if (!layerChanged && mMapCurrent && movingPoses == mMovingInMap) return calls;
  mMovingInMap = std::move(movingPoses);
  mMapCurrent = true;

  glBindFramebuffer(GL_READ_FRAMEBUFFER, mStillLayer.target);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mShadows.target);
  SetSolidState();
  glBlitFramebuffer(0, 0, mShadowSide, mShadowSide, 0, 0, mShadowSide, mShadowSide, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, mShadows.target);
  glViewport(0, 0, mShadowSide, mShadowSide);
  calls += DrawCasters(moving);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
  return calls;
}

int ScenePass::UpdateStillLayer(bool& changed) {
  /// Frames that a caster stands still before it joins the layer, and the share of the layer that may wait to join:
  /// each redrawing of the layer costs as much as drawing all that it holds.
  constexpr int kStillFrames = 30;
  constexpr float kWaitingShare = 1.0f / 8;

  bool holds = mLayerCount >= 0;
  int kept = 0, waiting = 0;
  for (Caster& caster : mCasters) {
    const auto [found, isNew] = mTracks.try_emplace(caster.renderer);
    CasterTrack& track = found->second;
    if (!isNew && track.pose == caster.pose) {
      ++track.stillFrames;
    } else {
      if (track.inLayer) holds = false;
      track = {caster.pose};
    }
    track.frame = mFrame;
    caster.track = &track;
    kept += track.inLayer;
    waiting += !track.inLayer && track.stillFrames >= kStillFrames;
  }
  std::erase_if(mTracks, [this](const auto& pair) { return pair.second.frame != mFrame; });
  // A caster of the layer that has gone leaves its shadow behind until the layer is redrawn.
  holds &= kept == mLayerCount;
  if (holds && waiting <= kWaitingShare * mLayerCount) return 0;

  changed = true;
  std::vector<const Caster*> still;
  for (const Caster& caster : mCasters) {
    CasterTrack& track = *caster.track;
    track.inLayer = track.stillFrames >= kStillFrames;
    if (track.inLayer) still.push_back(&caster);
  }
  mLayerCount = static_cast<int>(still.size());
  BeginShadowMap(mStillLayer);
  const int calls = DrawCasters(still);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
  return calls;
}

void ScenePass::BeginShadowMap(const DepthMap& map) const {
  glBindFramebuffer(GL_FRAMEBUFFER, map.target);
  glViewport(0, 0, mShadowSide, mShadowSide);
  SetSolidState();
  glClear(GL_DEPTH_BUFFER_BIT);
}

int ScenePass::DrawCasters(const std::vector<const Caster*>& casters) {
  // The map's rim stays clear, and so does all that lies beyond it.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, mShadowSide - 2, mShadowSide - 2);
  // Surfaces that slope away from the sun must not shade themselves within the reach of the soft edge.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(mQuality == Quality::Fine ? 3.5f : 2.0f, 24);

  // Casters of one shape, picture and handedness are drawn together.
  const auto key = [](const Caster* caster) {
    return std::tuple(caster->pose.shape, caster->pose.texture, caster->mirrored);
  };
  std::vector<const Caster*> sorted = casters;
  std::ranges::stable_sort(sorted, {}, key);
  std::vector<Instance> instances;
  instances.reserve(sorted.size());
  for (const Caster* caster : sorted) {
    instances.push_back({.modelRows = caster->pose.modelRows, .region = caster->pose.region});
  }
  glBindBuffer(GL_ARRAY_BUFFER, mCasterInstances);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(instances) * GLsizeiptr{sizeof(Instance)}, instances.data(), GL_STREAM_DRAW);

  glBindSampler(0, mPictureSampler);
  int calls = 0;
  for (size_t first = 0; first < sorted.size();) {
    size_t end = first + 1;
    while (end < sorted.size() && key(sorted[end]) == key(sorted[first])) ++end;
    const Caster& caster = *sorted[first];
    UseProgram(kShadowMap | (caster.pose.texture != 0 ? kCutout : 0u));
    glFrontFace(caster.mirrored ? GL_CCW : GL_CW);
    glBindTexture(GL_TEXTURE_2D, caster.pose.texture);
    DrawInstances(*caster.pose.shape, mCasterInstances, static_cast<int>(first), static_cast<int>(end - first));
    ++calls;
    first = end;
  }
  glBindSampler(0, 0);
  return calls;
}

void ScenePass::SetSolidState() {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

int ScenePass::Draw(glm::ivec2 rows) {
  // Whatever ran before, the shadow pass or the canvas of the last frame, the pass starts from its own state.
  SetSolidState();
  // Every column of those rows: a scissor may reach beyond the target.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, rows.x, 1 << 15, rows.y - rows.x);
  const auto bindShadows = [](GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
  };
  bindShadows(mShadows.texture);
  glBindSampler(0, mPictureSampler);
  // A software renderer sets up the triangles on this thread and rasterizes them on its own only once they are
  // handed over, so the first half goes as soon as it is set up, and the renderer's threads shade it while this one
  // sets up the rest.
  const auto corners = [](const Batch& batch) { return int64_t{batch.count} * batch.key.drawn->indexCount; };
  int64_t all = 0;
  for (const Batch& batch : mBatches) all += corners(batch);
  bool handOver = mQuality == Quality::Fast;
  int64_t setUp = 0;
  for (const Batch& batch : mBatches) {
    if (handOver && 2 * setUp >= all) {
      glFlush();
      handOver = false;
    }
    setUp += corners(batch);
    if (batch.key.blend != Material::Blend::Opaque) {
      glEnable(GL_BLEND);
      glDepthMask(GL_FALSE);
    }
    if (batch.key.blend == Material::Blend::Additive) glBlendFunc(GL_ONE, GL_ONE);
    DrawBatch(batch, *batch.key.drawn, batch.features | (mQuality == Quality::Fine ? kFine : 0u));
  }
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  glBindSampler(0, 0);
  bindShadows(0);
  return static_cast<int>(mBatches.size());
}

void ScenePass::UseProgram(unsigned features) {
  if (!mPrograms.contains(features)) {
    std::string defines;
    for (size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
      defines += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);
    }
    mPrograms.try_emplace(features, "mesh.vert", features & kShadowMap ? "shadow.frag" : "mesh.frag", defines);
  }
  const gl::Program& program = mPrograms.at(features);
  program.Use();
  program.Set("uViewProjection", features & kShadowMap ? mSunProjection : mViewProjection);
  if (!(features & kLit)) return;
  program.Set("uSunProjection", mSunProjection);
  program.Set("uShadows", kShadowUnit);
  program.Set("uShadowTexel", Vec2(1 / static_cast<float>(mShadowSide)));
  program.Set("uEye", mEye);
  program.Set("uToSun", -glm::normalize(mLighting->direction));
  program.Set("uSun", mLighting->sun);
  program.Set("uSky", mLighting->sky);
  program.Set("uGround", mLighting->ground);
}

void ScenePass::DrawBatch(const Batch& batch, const Shape& shape, unsigned features) {
  UseProgram(features);
  glFrontFace(batch.key.mirrored ? GL_CCW : GL_CW);
  glBindTexture(GL_TEXTURE_2D, batch.key.texture);
  DrawInstances(shape, mInstances, batch.first, batch.count);
}

void ScenePass::DrawInstances(const Shape& shape, GLuint instances, int first, int count) {
  glBindVertexArray(shape.layout);
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
    gl::FloatAttribute(kFirstInstanceAttribute + i, 4, sizeof(Instance), first * sizeof(Instance) + i * sizeof(Vec4),
                       true);
  }
  glDrawElementsInstanced(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace pellora
