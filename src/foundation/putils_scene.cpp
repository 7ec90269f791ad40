/*
 * Helps scene code start timers, build objects from templates, fill in their texts and look up
 * children. InstantiateDump ties these together: it picks a template for the language, creates it,
 * fills its texts when needed and resets its placement under the parent. Missing objects are
 * passed on as null.
 */
#include <algorithm>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "board/game_main.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "foundation/local_language.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "tables/strings_template.h"

namespace pellora {
namespace {

/// The object that hosts the game's timers, when there is one.
Component* TimerHost() { return GameMain::Singleton(); }

}  // namespace

// Without a GameMain no timer is made: the action is dropped, not run late, and the caller gets an
// empty Timer.
Timer PUtils::SetTimeout(float seconds, Action action) {
  return TimerHost() ? TimerHost()->After(seconds, std::move(action)) : Timer();
}

Timer PUtils::SetInterval(float seconds, Action action) {
  return TimerHost() ? TimerHost()->Every(seconds, std::move(action)) : Timer();
}

Node* PUtils::InstantiateDump(std::string_view path) { return InstantiateDump(path, nullptr); }

Node* PUtils::InstantiateDump(std::string_view path, Node* parent, bool layerFollowParent) {
  const std::string variant = LocalLanguage::GetPrefabLanguageFilePath(path);
  // A language's own template is used only if it exists and differs from the plain path. It keeps
  // its own texts; the plain template gets them from FillTexts.
  const bool translated = variant != path && Templates::Exists(variant);
  Node* object = InstantiatePrefab(translated ? std::string_view(variant) : path, parent);
  if (object && !translated) FillTexts(*object);
  return AddChild(parent, object, layerFollowParent);
}

// Without a parent the child keeps its transform. Under a parent, scale, rotation and position are
// reset even if it was already attached there, so any offset must be set afterwards.
Node* PUtils::AddChild(Node* parent, Node* child, bool) {
  if (!parent || !child) return child;
  if (child->Parent() != parent) child->SetParent(parent, false);
  child->SetLocalScale(1);
  child->SetLocalRotation(kNoRotation);
  child->SetLocalPosition(Vec3(0));
  return child;
}

// Touches an object only if its name starts with "@", it has a Text and the strings table has a
// row for that name, the "@" included.
void PUtils::FillTexts(Node& root) {
  root.Walk([](Node& object) {
    Text* label = object.Name().starts_with('@') ? object.Get<Text>() : nullptr;
    const StringsTemplate* row = label ? StringsTemplate::Tem(object.Name()) : nullptr;
    if (!row) return;
    label->text = row->text;
    // A few rows were sized for a tighter layout than ours; none may make a text smaller than reads.
    if (row->fontSize > 0) label->style.size = std::max(static_cast<float>(row->fontSize), Text::kLegibleSize);
  });
}

Node* PUtils::InstantiatePrefab(std::string_view path, Node* parent) {
  Node* object = Instantiate(path, parent);
  if (!object) Logger::Error("No object template " + std::string(path));
  return object;
}

Node* PUtils::InstantiatePrefab(std::string_view path, Vec3 position, Quat rotation, Node* parent) {
  Node* object = InstantiatePrefab(path, parent);
  if (object) {
    object->SetPosition(position);
    object->SetRotation(rotation);
  }
  return object;
}

Node* PUtils::FindGameObjectByName(const Node* parent, std::string_view name) {
  return parent ? parent->Child(name) : nullptr;
}

Node* PUtils::FindGameObjectByNameInAllChildren(const Node* parent, std::string_view name) {
  return parent ? parent->Descendant(name) : nullptr;
}

void PUtils::FreeMemory() {
#ifdef __GLIBC__
  // Hands free heap memory back to the system. This call exists only in glibc, so elsewhere the
  // method does nothing.
  malloc_trim(0);
#endif
}

}  // namespace pellora
