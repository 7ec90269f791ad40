/*
 * Maps lower-cased paths to factories and keeps what each one makes, so later loads share it.
 */
#include "engine/core/resources.h"

#include <unordered_map>

namespace pellora {

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Only ASCII letters change, so the locale plays no part and UTF-8 bytes stay whole.
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

namespace detail {

struct ResourceTable::Entries {
  struct Entry {
    Factory make;
    std::shared_ptr<const void> made;
  };

  std::unordered_map<std::string, Entry> byLowerPath;
  std::vector<std::string> paths;
};

ResourceTable::ResourceTable() : mEntries(std::make_unique<Entries>()) {}
ResourceTable::~ResourceTable() = default;

void ResourceTable::Register(std::string_view path, Factory factory) {
  // Registering a path again replaces its factory and forgets the made value, while the list keeps
  // the first spelling.
  const bool added =
      mEntries->byLowerPath.insert_or_assign(LowerCase(path), Entries::Entry{std::move(factory), nullptr}).second;
  if (added) mEntries->paths.emplace_back(path);
}

std::shared_ptr<const void> ResourceTable::Load(std::string_view path) {
  const auto found = mEntries->byLowerPath.find(LowerCase(path));
  if (found == mEntries->byLowerPath.end()) return nullptr;
  // The reference stays valid even if the factory registers more paths, as a rehash does not move
  // the entries.
  Entries::Entry& entry = found->second;
  if (!entry.made) entry.made = entry.make();
  return entry.made;
}

std::vector<std::string> ResourceTable::Paths() const { return mEntries->paths; }

}  // namespace detail
}  // namespace pellora
