#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace pellora {

/// A ring of items on a canvas that rolls downwards past the middle of its object. Put it below a Mask.
class Reel final : public Component {
 public:
  /// Items from the middle line.
  enum class Line { Bottom = -1, Middle = 0, Top = 1 };
  struct Item {
    /// A child of the reel's object.
    Ref<Node> node;
    int value;
  };

  const Item& ItemOn(Line line) const;
  /// Rolls for that long and comes to rest with the item of that index on the middle line.
  void Roll(int stopIndex, float seconds, Action stopped);

  std::vector<Item> items;
  /// Canvas units from one item to the next.
  float spacing = 100;
  /// Where it stops while the machine's stops are fixed.
  int fixedStopIndex = 0;
  /// The index that is on the middle line, with a fraction while it rolls.
  float position = 0;

 private:
  void Start() override { MoveTo(position); }
  void MoveTo(float newPosition);
};

/// Spins a row of reels, stops them one after another, and reports the lines whose values match.
class ReelMachine final : public Component {
 public:
  /// Ignored while the reels turn.
  void Spin();
  bool Spinning() const { return mRolling > 0; }
  std::vector<int> Values(Reel::Line line) const;

  std::vector<Ref<Reel>> reels;
  /// When off, the reels stop at random.
  bool fixedStops = false;
  /// Seconds until the first reel rests, and from each reel to the next.
  float firstStop = 1.3f;
  float stopInterval = 0.45f;

  Event<> started;
  /// Carries the reel's index.
  Event<int> reelFinished;
  /// These three come before `finished`.
  Event<> middleMatch, topMatch, bottomMatch;
  Event<> finished;

 private:
  void OnStopped(int index);
  bool Matches(Reel::Line line) const;

  int mRolling = 0;
};

}  // namespace pellora
