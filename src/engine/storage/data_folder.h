#pragma once

#include <filesystem>

namespace pellora {

/// The folder that holds a player's data, readable by that user alone and locked for as long as this object lives.
class DataFolder {
 public:
  /// Creates it when missing. Throws one clear line when it cannot be written or another game has it.
  explicit DataFolder(std::filesystem::path path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return mPath; }

  /// The user's own place for an application's data.
  static std::filesystem::path Default(std::string_view application);
  /// Renames a damaged file, with the side files of a database, to a free name beside it, and logs where it went.
  static void SetAside(const std::filesystem::path& file);
  /// Copies a file that is damaged but still used, such as one read in part, to a free name beside it. Whoever found
  /// the damage logs it; only a failure to copy is logged here.
  static void CopyAside(const std::filesystem::path& file);

 private:
  std::filesystem::path mPath;
  int mLock = -1;
};

}  // namespace pellora
