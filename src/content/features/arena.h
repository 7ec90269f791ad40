#pragma once

#include "engine/scene/node.h"

namespace pellora::content {

void RegisterArena();
void AddArenaButton(Node& canvas);
/// The strip that names other players' cash-outs.
void AddMarquee(Node& canvas);

}  // namespace pellora::content
