#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pellora::assets {

/// The folder of the game's files: "assets" beside the program, or its place in an installation.
const std::filesystem::path& Folder();

/// The bytes of a file below that folder, such as "art/ui/panel.svg". Letter case is ignored.
std::optional<std::string> Read(std::string_view path);

}  // namespace pellora::assets
