#pragma once

#include "content/looks/theme.h"
#include "engine/scene/node.h"

namespace pellora::looks {

// Each adds its meshes below the object, placed where table_layout.h has them while the object stands as it does now.

/// Everything that stands still, and the light.
void AddCabinet(Node& machine, const Theme& theme);
/// The pusher must stand at rest.
void AddPusher(Node& pusher, const Theme& theme);
/// The wall must be lowered. `side` is -1 for the left and 1 for the right.
void AddSkillWall(Node& wall, int side, const Theme& theme);

}  // namespace pellora::looks
