/*
 * Keeps builders under paths, turns them into live objects, and looks up objects by name.
 * Instantiate fetches a template and has the World build it; the Scene calls act on the same
 * World, whose root holds the top-level objects.
 */
#include "engine/scene/scene.h"

#include "engine/core/resources.h"
#include "engine/scene/world.h"

namespace pellora {
namespace {

struct Template {
  std::string path;
  Builder build;
};

/// Visits the active objects, the shallowest first, until `visit` answers true.
template <class Visitor>
void SearchActive(Visitor visit) {
  std::vector<const Node*> queue{&World::Get().Root()};
  // The list grows while it is read, so it is walked by index. Children join at its end, behind
  // the rest of their parent's level, which gives the shallowest first.
  for (size_t next = 0; next < queue.size(); ++next) {
    for (Node* child : queue[next]->Children()) {
      // An inactive object is not queued, so everything below it is passed over too.
      if (!child->ActiveInHierarchy()) continue;
      if (visit(*child)) return;
      if (!child->Children().empty()) queue.push_back(child);
    }
  }
}

}  // namespace

void Templates::Register(std::string_view path, Builder builder) {
  Resources<Template>::Register(
      path, [made = std::make_shared<Template>(Template{std::string(path), std::move(builder)})] { return made; });
}

bool Templates::Exists(std::string_view path) { return Resources<Template>::Load(path) != nullptr; }
std::vector<std::string> Templates::Paths() { return Resources<Template>::Paths(); }

Node* Instantiate(std::string_view path, Node* parent) {
  const auto found = Resources<Template>::Load(path);
  if (!found) return nullptr;
  World& world = World::Get();
  // "ui/Button" gives "Button". Without a slash rfind returns npos, and npos + 1 wraps to 0, so
  // the whole path is the name.
  const std::string name = found->path.substr(found->path.rfind('/') + 1);
  return &world.Build(name, found->path, found->build, parent ? *parent : world.Root());
}

void Scene::Load(std::string_view name) { World::Get().RequestScene(name); }
Node& Scene::Create(std::string name) { return World::Get().Root().AddChild(std::move(name)); }
const std::vector<Node*>& Scene::TopLevel() { return World::Get().Root().Children(); }

Node* Scene::Find(std::string_view name) {
  Node* found = nullptr;
  SearchActive([&](Node& node) {
    if (node.Name() == name) found = &node;
    return found != nullptr;
  });
  return found;
}

std::vector<Node*> Scene::FindAll(std::string_view name) {
  std::vector<Node*> found;
  SearchActive([&](Node& node) {
    if (node.Name() == name) found.push_back(&node);
    return false;
  });
  return found;
}

}  // namespace pellora
