/*
 * Declares the piggy bank's template registration and its canvas button.
 */
#pragma once

#include "engine/scene/node.h"

namespace pellora::content {

void RegisterPiggyBank();
void AddPiggyBankButton(Node& canvas);

}  // namespace pellora::content
