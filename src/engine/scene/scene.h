#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace pellora {

/// Fills an empty object. Nothing of it wakes until the builder has returned.
using Builder = std::function<void(Node& root)>;

/// Object templates by path. Paths ignore letter case.
class Templates {
 public:
  static void Register(std::string_view path, Builder builder);
  static bool Exists(std::string_view path);
  static std::vector<std::string> Paths();
};

/// Builds a template whole, names it after the last part of its path, puts it below `parent` (or at the top of the
/// scene) with the template's pose as its local one, and wakes it. None when there is no such template.
Node* Instantiate(std::string_view path, Node* parent = nullptr);

/// The objects of the run.
class Scene {
 public:
  /// The children that the builder gives to its root become the scene's top-level objects.
  static void Register(std::string_view name, Builder builder);
  /// At the start of the next frame, replaces every top-level object that is not kept across scenes.
  static void Load(std::string_view name);

  /// A new, empty top-level object.
  static Node& Create(std::string name);
  static const std::vector<Node*>& TopLevel();
  /// An active object of that name, the shallowest first; none when there is none.
  static Node* Find(std::string_view name);
  /// Every active object of that name.
  static std::vector<Node*> FindAll(std::string_view name);
};

}  // namespace pellora
