#pragma once

#include <string>

// What the dialogs that offer something for a video or for cash have in common.
namespace pellora {

/// As in "REMAINING: 90".
std::string RemainingText(int count);
/// Takes the dollars and fills the energy. A player who cannot pay gets the tip that says so, and the answer is false.
bool BuyFullEnergy(float price);

}  // namespace pellora
