#pragma once

#include <array>

#include "ui/flight.h"

namespace pellora {

/// A won note: it flies as a coin does, to the cash counter.
class DollarEffect final : public PictureFlight {
 public:
  /// The values that have a picture, named as in "0.25D". Any other value shows the first.
  static constexpr std::array kNotes{0.01f, 0.02f, 0.04f, 0.05f, 0.1f, 0.2f, 0.25f, 0.5f, 1.0f, 2.0f};

  /// Only `pos.x` is used.
  void Init(float dollar, Vec2 pos, Action handler = {});
};

/// One of a batch of notes.
class DollarEffectNo final : public PlainFlight {
 public:
  DollarEffectNo() : PlainFlight(kCashCounter) {}
};

}  // namespace pellora
