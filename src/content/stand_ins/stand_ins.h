#pragma once

namespace pellora::content {

/// What the desktop stand-ins show. They are not the game's screens, so they are plain, in English, and labelled.
void RegisterStandIns();

}  // namespace pellora::content
