/*
 * Flies a won note to the cash counter, under the picture of its value.
 */
#include "ui/dollar_effect.h"

#include <algorithm>

#include "foundation/number_text.h"

namespace pellora {

void DollarEffect::Init(float dollar, Vec2 pos, Action handler) {
  // The match is exact: 0.25 finds its own picture, while 0.3 falls back to that of 0.01.
  const bool pictured = std::ranges::find(kNotes, dollar) != kNotes.end();
  FindParts("dollar");
  ShowPicture(mSprite, NumberText(pictured ? dollar : kNotes.front()) + "D");
  FlyFromBelow(pos.x, kCashCounter, std::move(handler));
}

}  // namespace pellora
