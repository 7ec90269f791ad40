#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "drive/temp_folder.h"

namespace pellora {

/// Empty for a file that cannot be read.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace pellora
