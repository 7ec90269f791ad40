#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/run_local.h"

namespace pellora {

std::string LowerCase(std::string_view text);

namespace detail {

/// The untyped part of a resource table.
class ResourceTable {
 public:
  using Factory = std::function<std::shared_ptr<const void>()>;

  ResourceTable();
  ~ResourceTable();
  void Register(std::string_view path, Factory factory);
  std::shared_ptr<const void> Load(std::string_view path);
  std::vector<std::string> Paths() const;

 private:
  struct Entries;
  std::unique_ptr<Entries> mEntries;
};

}  // namespace detail

/// Shared, read-only things of one kind (sprites, atlases, materials, templates) by path. Paths ignore letter case.
/// A resource is made when it is first loaded and kept for the run.
template <class T>
class Resources {
 public:
  using Handle = std::shared_ptr<const T>;

  static void Register(std::string_view path, std::function<Handle()> make) { sTable->Register(path, std::move(make)); }
  /// Empty when nothing is registered under the path.
  static Handle Load(std::string_view path) { return std::static_pointer_cast<const T>(sTable->Load(path)); }
  /// Every path as it was registered, in order.
  static std::vector<std::string> Paths() { return sTable->Paths(); }

 private:
  static inline RunLocal<detail::ResourceTable> sTable;
};

}  // namespace pellora
