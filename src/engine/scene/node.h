#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace pellora {

/// A scene object: a name, a transform, a rectangle for those on a canvas, components and children. Its parent owns
/// it; anything else holds it through a Ref.
class Node final : public Object {
 public:
  /// Make objects with AddChild, Scene::Create or Instantiate.
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  /// Unique in the run.
  int InstanceId() const { return mInstanceId; }
  /// The path of the template that this object is the top of; empty for any other object.
  const std::string& TemplatePath() const { return mTemplatePath; }
  /// The names from the top of the scene down to this object, joined by "/".
  std::string Path() const;

  // Life

  bool ActiveSelf() const { return mActiveSelf; }
  /// Active itself, in the scene, and below no inactive object.
  bool ActiveInHierarchy() const { return mActiveInHierarchy; }
  void SetActive(bool active);
  /// Destroys the object and its children at the end of the frame.
  void Destroy();
  /// Destroys it at once. Its memory lasts until the frame ends, so a handler may destroy its own object.
  void DestroyNow();
  /// Whether it, or an object above it, waits for the end of the frame to be destroyed.
  bool MarkedForDestruction() const;
  /// Lets a top-level object survive scene loads.
  void KeepAcrossScenes() { mKept = true; }

  // Tree

  /// None for a top-level object.
  Node* Parent() const;
  /// Makes it the last child of `parent`, or a top-level object for none.
  void SetParent(Node* parent, bool keepWorldPose = true);
  Node& AddChild(std::string name);
  /// Back to front on a canvas. Copy the list before destroying or moving children in a loop.
  const std::vector<Node*>& Children() const { return mChildren; }
  void SetSiblingIndex(int index);
  /// The first direct child of that name, active or not.
  Node* Child(std::string_view name) const;
  /// The direct children first, then each child's subtree in the same way.
  Node* Descendant(std::string_view name) const;
  /// Visits this object and everything below it, parents first. The visitor must not change the tree.
  template <class Visitor>
  void Walk(Visitor&& visit) {
    visit(*this);
    for (Node* child : mChildren) child->Walk(visit);
  }

  // Components

  /// On an object that is active in the scene the component wakes before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// The first component that is a T, or none.
  template <class T>
  T* Get() const {
    for (const auto& component : mComponents) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Of this object and everything below it, inactive objects included.
  template <class T>
  std::vector<T*> GetInChildren() {
    std::vector<T*> all;
    Walk([&all](Node& node) {
      if (T* found = node.Get<T>()) all.push_back(found);
    });
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }
  /// Calls OnMessage of every component, if the object is active.
  void SendMessage(std::string_view name, const std::string& argument = {});

  // Transform. On a canvas, local positions count from the parent's pivot.

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return mRotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalScale() const { return mScale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  /// The product of the scales from the top of the scene down.
  Vec3 WorldScale() const;
  Mat4 LocalMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// Changes whenever the transform of this object or of one above it does.
  uint64_t PoseStamp() const;

  // Rectangle, in canvas units. Anchors and pivot are fractions from the lower left; both start in the centre.

  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 point) { SetAnchors(point, point); }
  Vec2 Pivot() const { return mPivot; }
  void SetPivot(Vec2 pivot);
  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return mOffset; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 Size() const;
  /// The size beyond the span of the anchors: with the anchors in one point, the size itself.
  void SetSize(Vec2 size) { mSizeDelta = size; }
  /// From the lower-left anchor to the lower-left corner, and likewise for the upper right.
  void SetOffsets(Vec2 min, Vec2 max);
  /// Anchors it to all four sides of its parent, `inset` from each.
  void Stretch(Vec2 inset = {0, 0});
  /// Around the pivot.
  Rect LocalRect() const;

 private:
  friend class World;
  friend class Scheduler;

  Component& Attach(std::unique_ptr<Component> component);
  void Detach();
  void RefreshActivity();
  void MarkActivity(std::vector<Ref<Component>>& changed);
  Vec2 AnchorPoint() const;
  void Moved();

  std::string mName;
  std::string mTemplatePath;
  int mInstanceId;
  Node* mParent = nullptr;
  std::vector<Node*> mChildren;
  std::vector<std::unique_ptr<Component>> mComponents;
  bool mActiveSelf = true;
  bool mActiveInHierarchy = false;
  bool mDoomed = false;
  bool mDying = false;
  bool mKept = false;
  /// Counts deactivations; a routine that sees another count than it started with has been stopped.
  int mActivation = 0;

  Vec3 mOffset{0};
  Quat mRotation = kNoRotation;
  Vec3 mScale{1};
  uint64_t mPoseStamp = 0;
  Vec2 mAnchorMin{0.5f};
  Vec2 mAnchorMax{0.5f};
  Vec2 mPivot{0.5f};
  Vec2 mSizeDelta{0};
};

}  // namespace pellora
