#pragma once

#include "engine/scene/node.h"

namespace pellora::content {

/// The reward flights under "Prefabs/Effects/", and their atlas.
void RegisterFlights();
/// The rising banners under "Prefabs/Effects/".
void RegisterBanners();

/// The busy overlay. Add it after everything that it must cover.
void AddLoadingDialog(Node& canvas);

}  // namespace pellora::content
