/*
 * Owns the object tree and drives its components. Components enter through List;
 * StartNewComponents calls Start, and from then on Run calls the hook of each phase. Destruction
 * goes through Bury, which takes a node out of the tree but keeps its memory until Sweep, so code
 * still running in it can return. Start, the phase hooks and OnDestroy run inside Protect, so a
 * std::exception from one does not cost the others their turn.
 */
#include "engine/scene/world.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace pellora {
namespace {

struct SceneRecipe {
  Builder build;
};

std::vector<Ref<Node>> Handles(const std::vector<Node*>& nodes) { return {nodes.begin(), nodes.end()}; }

}  // namespace

World& World::Get() {
  static RunLocal<World> world;
  return *world;
}

World::World() : mRoot(std::make_unique<Node>("")) { mRoot->mActiveInHierarchy = true; }
World::~World() = default;

void World::ReportFault(const std::exception& failure) {
  ++Get().mFaults;
  log::Error(fmt::format("Unhandled exception: {}", failure.what()));
}

Node& World::Build(std::string name, std::string templatePath, const Builder& builder, Node& parent) {
  auto built = std::make_unique<Node>(std::move(name));
  built->mTemplatePath = std::move(templatePath);
  builder(*built);
  // The tree holds nodes by plain pointer, until Bury takes ownership back. Releasing only now
  // lets the unique_ptr free the node if the builder throws.
  Node& node = *built.release();
  node.SetParent(&parent, false);
  return node;
}

void Scene::Register(std::string_view name, Builder builder) {
  Resources<SceneRecipe>::Register(name, [builder] { return std::make_shared<SceneRecipe>(SceneRecipe{builder}); });
}

void World::LoadRequestedScene() {
  if (!mNextScene) return;
  // Cleared first, so a name that is not found is not tried again. The throw below comes before
  // anything is destroyed, which leaves the old scene in place.
  const std::string name = *std::exchange(mNextScene, std::nullopt);
  const auto recipe = Resources<SceneRecipe>::Load(name);
  if (!recipe) throw std::runtime_error("there is no scene named " + name);

  // Walks a copy of the list, as destroying changes it. Each handle is tested because an earlier
  // OnDestroy may have destroyed its node too.
  for (const auto& node : Handles(mRoot->Children())) {
    if (node && !node->mKept) node->DestroyNow();
  }
  Node scaffold(name);
  recipe->build(scaffold);
  // The whole scene is in place and can be found before any of it wakes.
  std::vector<Ref<Component>> woken;
  for (Node* node : std::exchange(scaffold.mChildren, {})) {
    node->mParent = mRoot.get();
    mRoot->mChildren.push_back(node);
    node->MarkActivity(woken);
  }
  for (const auto& component : woken) {
    if (component) component->Refresh();
  }
}

void World::List(Component& component) {
  if (!component.mStarted) mUnstarted.emplace_back(component);
  // A component that stopped and runs again before Sweep is still in the list and must not get a
  // second entry.
  if (!std::exchange(component.mListed, true)) mListed.push_back(&component);
}

void World::StartNewComponents() {
  while (!mUnstarted.empty()) {
    for (const auto& component : std::exchange(mUnstarted, {})) {
      // One that is not running stays unmarked, so List can queue it again. The mark is set before
      // Start, so neither a second entry nor a throw leads to a second call.
      if (!component || !component->mRunning || std::exchange(component->mStarted, true)) continue;
      Protect([&] { component->Start(); });
    }
  }
}

void World::Run(Phase phase) {
  const auto hook = phase == Phase::FixedUpdate ? &Component::FixedUpdate
                    : phase == Phase::Update    ? &Component::Update
                                                : &Component::LateUpdate;
  // NOLINTNEXTLINE(modernize-loop-convert): a hook may add to the list.
  for (size_t i = 0, count = mListed.size(); i < count; ++i) {
    Component& component = *mListed[i];
    if (component.mRunning && component.mStarted) Protect([&] { (component.*hook)(); });
  }
}

void World::ReportFocus(bool focused) {
  // NOLINTNEXTLINE(modernize-loop-convert): a hook may add to the list.
  for (size_t i = 0, count = mListed.size(); i < count; ++i) {
    Component& component = *mListed[i];
    if (component.mRunning) Protect([&] { component.OnApplicationFocus(focused); });
  }
}

void World::ReportContact(Node& node, Node& other, bool trigger) {
  const auto present = [](const Node& n) { return n.ActiveInHierarchy() && !n.MarkedForDestruction(); };
  // Asked again before each component, since a callback may have destroyed or deactivated either
  // node.
  for (size_t i = 0; i < node.mComponents.size() && present(node) && present(other); ++i) {
    Component& component = *node.mComponents[i];
    if (!component.mRunning) continue;
    Protect([&] { trigger ? component.OnTriggerEnter(other) : component.OnCollisionEnter(other); });
  }
}

void World::Bury(Node& node) {
  // Collected first, since an OnDestroy may change the tree during the walk.
  std::vector<Component*> components;
  node.Walk([&](Node& below) {
    for (const auto& component : below.mComponents) components.push_back(component.get());
  });
  for (Component* component : components) {
    if (std::exchange(component->mAwake, false)) Protect([&] { component->OnDestroy(); });
  }
  node.Walk([](Node& below) {
    below.Expire();
    for (const auto& component : below.mComponents) component->Expire();
  });
  node.Detach();
  mBuried.emplace_back(&node);
}

void World::Sweep() {
  while (!mDoomed.empty()) {
    for (const auto& node : std::exchange(mDoomed, {})) {
      if (node) node->DestroyNow();
    }
  }
  // Must come before mBuried is cleared, because the test reads components that those nodes may
  // own.
  std::erase_if(mListed, [](Component* component) {
    component->mListed = component->mRunning;
    return !component->mListed;
  });
  mBuried.clear();
}

void World::DestroyAll() {
  while (!mRoot->Children().empty()) mRoot->Children().back()->DestroyNow();
}

}  // namespace pellora
