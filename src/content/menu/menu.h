#pragma once

#include "engine/scene/node.h"

namespace pellora {
class GameMain;
}

namespace pellora::content {

// Parts of the game scene.
void BuildMenu(GameMain& main);
void BuildSettingsPanel(GameMain& main);
void BuildInfoPanel(GameMain& main);
void BuildTutorial(Node& canvas);
void BuildGuideTips(Node& canvas);

// The menu's pages, each into the area between the title bar and the tabs.
void BuildMachinesPage(GameMain& main, Node& area);
void BuildCollectionPage(Node& area);

/// The carousel's cell and the dialogs about buying a machine.
void RegisterMachineShop();
/// The cards, pictures and dialogs of the collection levels.
void RegisterCollectionLevels();

}  // namespace pellora::content
