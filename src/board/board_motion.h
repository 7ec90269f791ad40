#pragma once

#include <unordered_map>
#include <vector>

#include "board/data_stream.h"

// What the board is doing when it is saved, so that a relaunch goes on from there instead of from a still picture: the
// exact pose, velocity and stillness of every piece, and the pusher's place in its strokes. It follows the object
// records of the board file as an optional block, which a reader that does not know it never reaches.

namespace pellora {

class MSBaseObject;
class Node;

namespace board_motion {

/// Appends the block for `saved`, the objects whose records the stream holds, for the pusher and for the slot pocket.
void Write(DataStream& stream, const std::vector<MSBaseObject*>& saved);

enum class Outcome {
  Applied,
  /// The file is older than the block.
  Missing,
  /// Cut short, foreign, of another version or holding absurd values; left out whole, with a log line.
  Damaged,
  /// Read whole, but the pusher's or the pocket's phase makes no sense here: that part is left out, with a log line,
  /// and a pusher without its phase is placed as `PlacePusher` places it.
  PartlyApplied,
};

/// Reads the block, if the stream holds one after its records, and applies it to the objects restored from them, by
/// their saved instance ids.
Outcome Read(DataStream& stream, const std::unordered_map<int, Node*>& restored);

/// For a saved board without a block that applies: stands the pusher where the restored pieces show it stood. From the
/// back of its stroke, where it starts, the pieces that lay on its top near its face would lose their footing and pour
/// over the edge.
void PlacePusher(const std::unordered_map<int, Node*>& restored);

}  // namespace board_motion
}  // namespace pellora
