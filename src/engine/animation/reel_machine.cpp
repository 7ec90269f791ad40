/*
 * Rolls reels by tweening a fractional index, which MoveTo turns into places on a drum. Spin
 * starts the reels with staggered durations, and OnStopped counts them down before it reports the
 * lines.
 */
#include "engine/animation/reel_machine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/tween.h"

namespace pellora {
namespace {

/// Items a second, roughly: the exact speed is what brings the reel to its stop in time.
constexpr float kSpeed = 13;
/// Seconds in which the last item drops in and springs back.
constexpr float kSettleTime = 0.35f;
/// Radians from one item to the next on the drum that the reel seems to be.
constexpr float kCurve = 0.62f;

}  // namespace

const Reel::Item& Reel::ItemOn(Line line) const {
  const auto count = std::ssize(items);
  // Adding count keeps the index from going negative: at position 0 of 5 items, Bottom is (0 - 1 +
  // 5) % 5 = 4.
  return items[(std::lround(position) + static_cast<int>(line) + count) % count];
}

void Reel::Roll(int stopIndex, float seconds, Action stopped) {
  const auto count = static_cast<float>(items.size());
  const float cruise = seconds - kSettleTime;
  // Whole turns that keep the speed near kSpeed. With 5 items, from 0 to index 2 in 1.3 s: (12.35
  // - 2) / 5 rounds to 2 turns, so the stop is 12.
  const float turns = std::round((position + kSpeed * cruise - static_cast<float>(stopIndex)) / count);
  const float stop = static_cast<float>(stopIndex) + turns * count;

  const auto move = [this](float to) { MoveTo(to); };
  tween::Value(*this, position, stop - 1, cruise, move).With(Ease::Linear);
  tween::Value(*this, stop - 1, stop, kSettleTime, move)
      .Delay(cruise)
      .With(Ease::OutBack)
      .OnComplete(*this, std::move(stopped));
}

void Reel::MoveTo(float newPosition) {
  const auto count = static_cast<float>(items.size());
  position = std::fmod(newPosition, count);
  for (float index = 0; const Item& item : items) {
    // The shortest way round the ring, so item 4 of 5 lies at -1 from item 0.
    const float angle = std::remainder(index++ - position, count) * kCurve;
    item.node->SetActive(std::abs(angle) < kPi / 2);
    item.node->SetAnchoredPosition({0, std::sin(angle) * spacing / kCurve});
    item.node->SetLocalScale({1, std::cos(angle), 1});
  }
}

void ReelMachine::Spin() {
  if (Spinning()) return;
  // Set before any reel rolls, so that Spinning holds until the last one rests.
  mRolling = static_cast<int>(reels.size());
  for (int index = 0; index < mRolling; ++index) {
    Reel& reel = *reels[index];
    const int stop = fixedStops ? reel.fixedStopIndex : Random::Range(0, static_cast<int>(reel.items.size()));
    reel.Roll(stop, firstStop + stopInterval * static_cast<float>(index), Guarded([this, index] { OnStopped(index); }));
  }
  started();
}

std::vector<int> ReelMachine::Values(Reel::Line line) const {
  std::vector<int> values;
  for (const auto& reel : reels) values.push_back(reel->ItemOn(line).value);
  return values;
}

bool ReelMachine::Matches(Reel::Line line) const {
  const std::vector<int> values = Values(line);
  // Needs at least one reel, for front().
  return std::ranges::count(values, values.front()) == std::ssize(values);
}

void ReelMachine::OnStopped(int index) {
  // Lowered first, so listeners to the last reelFinished already find the machine at rest.
  --mRolling;
  reelFinished(index);
  if (Spinning()) return;
  if (Matches(Reel::Line::Middle)) middleMatch();
  if (Matches(Reel::Line::Top)) topMatch();
  if (Matches(Reel::Line::Bottom)) bottomMatch();
  finished();
}

}  // namespace pellora
