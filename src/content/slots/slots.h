#pragma once

#include "engine/gfx/sprite.h"
#include "engine/scene/node.h"

namespace pellora {
class Button;
class GameMain;
}  // namespace pellora

namespace pellora::content {

/// The picture of a reel symbol, 1 to 8. It shows what three of them win.
Sprite ReelSymbol(int value);

// Parts of the game scene.
void BuildSlotMachine(GameMain& main);
void BuildFever(GameMain& main);
void BuildSlotPocket(Node& sceneRoot);

/// The buttons of a dialog that offers a spin for a video.
struct SpinOffer {
  Button& watch;
  Button& close;
};
SpinOffer BuildSpinOffer(Node& root);

/// The once-more offer and the fever summary.
void RegisterSlotDialogs();
/// The overlays under "Win/" and their counting labels.
void RegisterCelebrations();

}  // namespace pellora::content
