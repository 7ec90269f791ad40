#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pellora::localhost {

/// The path under which an avatar is served. Avatar 0 is for players; the others are the sample rivals'.
std::string AvatarPath(int avatar);

/// The avatar that a path names, if any.
std::optional<int> AvatarAt(std::string_view path);

/// A square PNG of a cartoon animal; the same number always gives the same picture.
std::string DrawAvatar(int avatar);

}  // namespace pellora::localhost
