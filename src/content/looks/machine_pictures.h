#pragma once

#include "content/looks/theme.h"

namespace pellora::looks {

/// What the backdrop covers, in the canvas units of a 9:16 screen from its top left. Taller screens see above its top.
inline const Rect kBackdropArea{{0, -30}, {720, 730}};

Sprite BackdropSprite(const Theme& theme);
Sprite TableSprite(const Theme& theme);
Sprite TileSprite(const Theme& theme);
/// The machine in small, for the carousel: 400 by 520 with rounded corners.
Sprite StageSprite(const Theme& theme);

}  // namespace pellora::looks
