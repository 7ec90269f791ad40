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

/// Appends the block for `saved`, the objects whose records the stream holds, and for the pusher.
void Write(DataStream& stream, const std::vector<MSBaseObject*>& saved);

/// Reads the block, if the stream holds one after its records, and applies it to the objects restored from them, by
/// their saved instance ids. A block that is cut short or holds absurd values is left out whole, with a log line.
void Read(DataStream& stream, const std::unordered_map<int, Node*>& restored);

}  // namespace board_motion
}  // namespace pellora
