/*
 * Finds and reads the game's files below one folder that is chosen once per process. Read has
 * Locate walk the path one name at a time, and each name may differ from the disk in letter case.
 * A file that is missing or cannot be opened gives an empty result.
 */
#include "engine/core/assets.h"

#include <fstream>
#include <sstream>

#include "engine/core/resources.h"

namespace pellora::assets {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> EntryIgnoringCase(const fs::path& folder, const fs::path& name) {
  std::error_code error;
  if (fs::exists(folder / name, error)) return folder / name;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (LowerCase(entry.path().filename().string()) == LowerCase(name.string())) return entry.path();
  }
  return std::nullopt;
}

std::optional<fs::path> Locate(std::string_view path) {
  std::optional<fs::path> found = Folder();
  // The root is dropped first, since joining an absolute path would replace the folder.
  for (const fs::path& name : fs::path(path).relative_path()) {
    if (name == "..") return std::nullopt;
    found = EntryIgnoringCase(*found, name);
    if (!found) return std::nullopt;
  }
  std::error_code error;
  // This also turns away an empty path, which leaves the folder itself.
  return fs::is_regular_file(*found, error) ? found : std::nullopt;
}

}  // namespace

const fs::path& Folder() {
  static const fs::path folder = [] {
    std::error_code error;
    // A program at /opt/x/bin/game looks in /opt/x/bin/assets, then settles for
    // /opt/x/share/pellora.
    const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path built = programs / "assets";
    return fs::is_directory(built, error) ? built : programs.parent_path() / "share" / "pellora";
  }();
  return folder;
}

std::optional<std::string> Read(std::string_view path) {
  const auto found = Locate(path);
  if (!found) return std::nullopt;
  std::ifstream file(*found, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace pellora::assets
