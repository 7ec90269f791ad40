#pragma once

namespace pellora::content {

/// What the desktop stand-ins show: the game's own house adverts, marked as adverts and in the player's language, and
/// the screens of the other services.
void RegisterStandIns();

}  // namespace pellora::content
