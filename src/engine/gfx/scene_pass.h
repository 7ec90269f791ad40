#pragma once

#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/gfx/gl.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_store.h"

namespace pellora {

class Camera;

/// Draws the running MeshRenderers and their shadows, with one instanced call for each mesh and texture.
class ScenePass {
 public:
  /// Gathers the objects, and uploads the meshes and pictures that are new.
  void Prepare(const Camera& camera, Quality quality);
  // Both return the number of draw calls.
  /// Into a framebuffer of its own. Only the casters that move are drawn anew.
  int DrawShadows();
  /// Into the bound framebuffer, whose depth is cleared, and only within its `rows`: from the bottom, ending before
  /// `y`.
  int Draw(glm::ivec2 rows);

 private:
  /// What a batch needs of the shader. A software renderer pays for every line of it at every pixel, so each
  /// combination is compiled apart.
  enum Feature : unsigned {
    kPicture = 1,
    kCutout = 2,
    kLit = 4,
    kMetal = 8,
    kRelief = 16,
    kBlended = 32,
    kFine = 64,
    kShadowMap = 128,
  };

  struct Shape {
    std::weak_ptr<const MeshData> source;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
    int indexCount = 0;
    /// Of a sphere around the mesh.
    Vec3 centre{0};
    float radius = 0;
    /// The lowest y of a vertex.
    float base = 0;
    uint64_t lastFrame = 0;
  };
  /// The per-instance attributes of mesh.vert.
  struct Instance {
    std::array<Vec4, 3> modelRows;
    Color color;
    Rect region;
    /// Metallic, gloss, glow and emboss.
    Vec4 finish;
    /// The centre of the mesh, and the inverse of its radius.
    Vec4 bounds;
  };
  struct Item {
    const MeshRenderer* renderer;
    /// The mesh or its topside.
    const Shape* drawn;
    /// The mesh, which gives the bounds.
    const Shape* shape;
    const Shape* caster;
    const TextureStore::Entry* picture;
    Mat4 model;
    float distance;
    float radius;
  };
  /// All that decides what one caster leaves in the shadow map.
  struct CasterPose {
    const Shape* shape;
    GLuint texture;
    std::array<Vec4, 3> modelRows;
    Rect region;
    bool operator==(const CasterPose&) const = default;
  };
  /// What the last frames saw of one caster.
  struct CasterTrack {
    CasterPose pose;
    /// Frames in a row in the same pose.
    int stillFrames = 0;
    bool inLayer = false;
    /// The last frame that drew it.
    uint64_t frame = 0;
  };
  struct Caster {
    const MeshRenderer* renderer;
    CasterPose pose;
    bool mirrored;
    /// Set by UpdateStillLayer.
    CasterTrack* track = nullptr;
  };
  /// A depth map and the framebuffer that draws into it.
  struct DepthMap {
    gl::Framebuffer target;
    gl::Texture texture;
  };
  /// What the objects of one draw call share; their casters may differ, as the sun sees them from either side.
  struct BatchKey {
    const Shape* drawn;
    const Shape* shape;
    GLuint texture;
    Material::Blend blend;
    bool castsShadow;
    bool mirrored;
    bool operator==(const BatchKey&) const = default;
  };
  struct BatchKeyHash {
    size_t operator()(const BatchKey& key) const;
  };
  struct Batch {
    BatchKey key;
    unsigned features = 0;
    /// Batches are drawn in rising order of it.
    float order = 0;
    int first = 0;
    int count = 0;
  };

  const Shape& ShapeOf(const Mesh& mesh);
  std::vector<Item> Gather();
  void BuildBatches(std::vector<Item> items);
  void PlaceSun();
  /// Depth tested and written, back faces culled, nothing blended, clipped or offset.
  static void SetSolidState();
  void UseProgram(unsigned features);
  void DrawBatch(const Batch& batch, const Shape& shape, unsigned features);
  void DrawInstances(const Shape& shape, GLuint instances, int first, int count);
  /// Starts a map of the sun's depth: cleared, and its rim kept clear.
  void BeginShadowMap(const DepthMap& map) const;
  /// Into the shadow map being drawn. Returns the number of draw calls.
  int DrawCasters(const std::vector<const Caster*>& casters);
  /// Decides which casters the still layer holds, and redraws it if they have changed. Returns the draw calls.
  int UpdateStillLayer(bool& changed);

  /// Pieces are seen down to an eighth of their picture's size.
  TextureStore mTextures{4};
  gl::Sampler mPictureSampler;
  std::unordered_map<const MeshData*, Shape> mShapes;
  std::map<unsigned, gl::Program> mPrograms;
  gl::Buffer mInstances;
  std::vector<Batch> mBatches;
  // Kept from frame to frame for their room.
  std::unordered_map<BatchKey, size_t, BatchKeyHash> mBatchOf;
  std::vector<Instance> mInstanceData;
  std::vector<const MeshRenderer*> mOwners;
  std::vector<const Shape*> mOwnCasters;
  /// The sun's view of all the casters, which the lit shader reads.
  DepthMap mShadows;
  /// The casters that have stood still for a while, from which each frame's map starts, so that a frame draws only
  /// those that move.
  DepthMap mStillLayer;
  int mShadowSide = 0;
  std::vector<Caster> mCasters;
  std::unordered_map<const MeshRenderer*, CasterTrack> mTracks;
  int mLayerCount = 0;
  /// The sun of both maps, and the moving casters that the shadow map holds besides the still layer.
  Mat4 mSunInMaps{0};
  std::vector<CasterPose> mMovingInMap;
  bool mMapCurrent = false;
  gl::Buffer mCasterInstances;
  uint64_t mFrame = 0;

  Quality mQuality = Quality::Fine;
  Vec3 mEye{0};
  Mat4 mViewProjection{1};
  Mat4 mSunProjection{1};
  const Lighting* mLighting = nullptr;
  const Lighting mDefaultLighting{};
};

}  // namespace pellora
