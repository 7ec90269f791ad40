#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/json_read.h"

namespace pellora {

/// The part of KVUtils that reads and lists files.
class KVFiles {
 public:
  enum class Encoding { Utf8, Latin1 };

  /// As UTF-8; empty when it cannot be read. A path with "://" is fetched, which holds the game up to 10 seconds.
  static std::string ReadFileAllText(const std::string& fullPath, Encoding encoding = Encoding::Utf8);
  /// A file below the assets folder.
  static std::string ReadStreamingAssetsFileAllText(std::string_view path);
  // An XML property list as an object, and as an array; empty when the file holds something else.
  static Json ReadStreamingAssetsPlist(std::string_view path);
  static Json ReadStreamingAssetsPlistArray(std::string_view path);
  /// Null when the text is no property list. Data becomes Base64, and a date the seconds since 2001.
  static Json ParsePlist(std::string_view xml);

  /// Every file below the folder, sorted, except in folders whose path ends with an entry of `excludeDir`. ".meta"
  /// files are listed only when asked for, and those of folders never.
  static std::vector<std::string> QueryAllFilePaths(const std::string& rootDir, bool needMeta = false,
                                                    const std::vector<std::string>& excludeDir = {});
};

}  // namespace pellora
