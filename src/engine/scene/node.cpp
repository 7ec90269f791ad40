/*
 * Keeps the tree of scene objects and who is active in it. Parents own their children through
 * plain pointers, and top-level objects hang below the world's hidden root. Switching, moving and
 * destroying an object all end in RefreshActivity, which first marks the subtree and then lets the
 * affected components call their hooks. Hooks may change the tree, so state is set before they
 * run.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/scene/world.h"

namespace pellora {
namespace {

RunLocal<int> gLastInstanceId;

}  // namespace

Node::Node(std::string name) : mName(std::move(name)), mInstanceId(++*gLastInstanceId) {}

Node::~Node() {
  for (Node* child : mChildren) delete child;
}

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + mName : mName; }

void Node::SetActive(bool active) {
  mActiveSelf = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  // The whole subtree takes its new state first, so a waking component can find and use what is below it.
  std::vector<Ref<Component>> changed;
  // Collected as Refs, because a hook may destroy components whose turn is still to come.
  MarkActivity(changed);
  for (const auto& component : changed) {
    if (component) component->Refresh();
  }
}

void Node::MarkActivity(std::vector<Ref<Component>>& changed) {
  const bool active = mActiveSelf && !mDying && mParent && mParent->mActiveInHierarchy;
  // If this object's state stays the same, so does that of everything below it, and the walk can
  // end here.
  if (active == mActiveInHierarchy) return;
  mActiveInHierarchy = active;
  // A count, unlike the flag, also shows a routine that its object was switched off and on again
  // in between.
  if (!active) ++mActivation;
  for (const auto& component : mComponents) changed.emplace_back(component.get());
  for (Node* child : mChildren) child->MarkActivity(changed);
}

void Node::Destroy() {
  // Keeps an object from being queued twice.
  if (mDoomed || mDying) return;
  mDoomed = true;
  World::Get().mDoomed.emplace_back(this);
}

void Node::DestroyNow() {
  if (mDying) return;
  // Marked before any hook runs: a handler that destroys the object again returns at once, and
  // SetParent no longer moves it. An object already queued by Destroy still passes the check
  // above.
  Walk([](Node& node) { node.mDying = true; });
  RefreshActivity();
  World::Get().Bury(*this);
}

bool Node::MarkedForDestruction() const { return mDoomed || mDying || (mParent && mParent->MarkedForDestruction()); }

Node* Node::Parent() const { return mParent == &World::Get().Root() ? nullptr : mParent; }

void Node::Detach() {
  if (mParent) std::erase(mParent->mChildren, this);
  mParent = nullptr;
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
  Node& target = parent ? *parent : World::Get().Root();
  if (mDying || mParent == &target) return;
  // Checked before anything changes, so a throw leaves the tree as it was.
  for (const Node* above = &target; above; above = above->mParent) {
    if (above == this) throw std::logic_error("an object cannot be put below itself");
  }

  // Read while the old parent is still in place, as the world pose depends on it.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Detach();
  mParent = &target;
  target.mChildren.push_back(this);
  if (keepWorldPose) {
    // A world scale of 2 below a parent of world scale 4 becomes a local scale of 0.5.
    mScale = scale / target.WorldScale();
    SetRotation(rotation);
    SetPosition(position);
  }
  Moved();
  RefreshActivity();
}

Node& Node::AddChild(std::string name) {
  Node& child = *mChildren.emplace_back(new Node(std::move(name)));
  child.mParent = this;
  // Copied directly, because a new child has no components whose hooks could be due.
  child.mActiveInHierarchy = mActiveInHierarchy;
  return child;
}

void Node::SetSiblingIndex(int index) {
  if (!mParent) return;
  auto& siblings = mParent->mChildren;
  std::erase(siblings, this);
  // The index counts the siblings without this object: moving A of A, B, C to 1 gives B, A, C. An
  // index past the end puts it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Node* Node::Child(std::string_view name) const {
  const auto found = std::ranges::find(mChildren, name, &Node::Name);
  return found == mChildren.end() ? nullptr : *found;
}

Node* Node::Descendant(std::string_view name) const {
  if (Node* child = Child(name)) return child;
  for (const Node* child : mChildren) {
    if (Node* found = child->Descendant(name)) return found;
  }
  return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *mComponents.emplace_back(std::move(component));
  // Refresh does nothing without a node. The component is already in the list, so its Awake can
  // find it through Get, and the reference holds even if Awake adds more.
  attached.mNode = this;
  attached.Refresh();
  return attached;
}

void Node::SendMessage(std::string_view name, const std::string& argument) {
  // Goes by index and reads the size each time, since a handler may add components; it stops once
  // one deactivates the object.
  for (size_t i = 0; i < mComponents.size() && mActiveInHierarchy; ++i) {
    World::Protect([&] { mComponents[i]->OnMessage(name, argument); });
  }
}

}  // namespace pellora
