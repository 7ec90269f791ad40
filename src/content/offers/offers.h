#pragma once

namespace pellora {
class GameMain;
}

namespace pellora::content {

/// The dialogs that offer energy, skills and the offerwall, and the login prompt.
void RegisterOffers();

// Parts of the game scene.
void BuildSkillButtons(GameMain& main);
void BuildOfferwallButton(GameMain& main);

}  // namespace pellora::content
