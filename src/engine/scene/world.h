#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace pellora {

/// The engine's own view of the scene: the tree, and the components that are called each frame.
class World {
 public:
  enum class Phase { FixedUpdate, Update, LateUpdate };

  static World& Get();

  World();
  ~World();

  /// The parent of the top-level objects.
  Node& Root() { return *mRoot; }
  Node& Build(std::string name, std::string templatePath, const Builder& builder, Node& parent);

  void RequestScene(std::string_view name) { mNextScene = name; }
  void LoadRequestedScene();
  void StartNewComponents();
  void Run(Phase phase);
  void ReportFocus(bool focused);
  /// Tells the components of `node` that it began to touch or overlap `other`.
  void ReportContact(Node& node, Node& other, bool trigger);
  /// Destroys what is marked, and frees what was destroyed in this frame.
  void Sweep();
  void DestroyAll();

  /// Runs a callback of the game. If it throws, that is logged and counted, and the frame goes on.
  template <class Callback>
  static void Protect(Callback&& callback) {
    try {
      callback();
    } catch (const std::exception& failure) {
      ReportFault(failure);
    }
  }
  int Faults() const { return mFaults; }

 private:
  friend class Component;
  friend class Node;

  static void ReportFault(const std::exception& failure);
  void List(Component& component);
  void Bury(Node& node);

  std::unique_ptr<Node> mRoot;
  std::optional<std::string> mNextScene;
  /// Every running component, in the order of enabling, and those that stopped in this frame.
  std::vector<Component*> mListed;
  std::vector<Ref<Component>> mUnstarted;
  std::vector<Ref<Node>> mDoomed;
  std::vector<std::unique_ptr<Node>> mBuried;
  int mFaults = 0;
};

}  // namespace pellora
