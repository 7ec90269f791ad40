#pragma once

#include <string>

#include "engine/gfx/sprite.h"
#include "engine/scene/node.h"

namespace pellora {
class GameMain;
class PlatformObjects;
class Text;
class UIEffect_DoMoveX;
}  // namespace pellora

namespace pellora::content {

void BuildFirstScene(Node& root);
void BuildGameScene(Node& root);

// The parts of the game scene. Each is added to the canvas that carries `main`, on top of those before it.
void BuildMainScreen(GameMain& main);
void BuildSlideInTips(GameMain& main);
void BuildPopUpTips(GameMain& main);
void BuildLoadingPage(Node& root, PlatformObjects& platform);
void BuildDebugPanel(Node& canvas);

/// The edges that tips slide in from.
enum class Side { Left = -1, Right = 1 };
/// Makes `tip` a tab that waits beside the screen in the given row, and returns its label.
Text& DressSlideInTip(UIEffect_DoMoveX& tip, Side side, int row, Sprite icon, std::string text);

}  // namespace pellora::content
