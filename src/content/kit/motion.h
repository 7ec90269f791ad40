#pragma once

#include "engine/scene/node.h"

namespace pellora::kit {

// Idle movements for decorations. Each takes over one property of its object, so give it an object that no game
// code moves.

/// Turns about z for ever.
Node& Spin(Node& node, float degreesPerSecond);
/// Turns over and over about y, like a spun coin.
Node& Flip(Node& node, float period);
/// Swells and shrinks by a fraction of its size.
Node& Pulse(Node& node, float amount = 0.06f, float period = 1);
/// Floats up and down by so many units.
Node& Bob(Node& node, float height = 8, float period = 1.8f);
/// Rocks from side to side.
Node& Sway(Node& node, float degrees = 6, float period = 1.6f);

}  // namespace pellora::kit
