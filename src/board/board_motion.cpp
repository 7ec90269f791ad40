#include "board/board_motion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "board/ms_base_object.h"
#include "board/pusher.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "foundation/logger.h"
#include "slots/slot_collision.h"

namespace pellora::board_motion {
namespace {

/// Opens the block. The records before it end with a parent's id, never with this text's length and bytes.
constexpr std::string_view kTag = "pellora.motion";
constexpr int kVersion = 1;

// No board comes near these: a crowded one has some 500 objects within 100 units of the origin, moving at a few
// units a second.
constexpr int kMostEntries = 3000;
constexpr float kMostCoordinate = 1000;
constexpr float kMostSpeed = 1000;
constexpr int kMostStillSteps = 1 << 20;

/// Units between a board's pusher that lost its phase and the nearest piece before its face.
constexpr float kGap = 0.02f;

struct Entry {
  int instanceId = 0;
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Rigidbody::Motion motion;
};

struct Block {
  std::vector<Entry> entries;
  std::optional<Pusher::Phase> pusher;
  std::optional<SlotCollision::Phase> pocket;
};

void WriteFloat(DataStream& stream, float value) { stream.WriteSInt32(std::bit_cast<int32_t>(value)); }

float ReadFloat(DataStream& stream, float most) {
  const float value = std::bit_cast<float>(stream.ReadSInt32());
  if (!std::isfinite(value) || std::abs(value) > most) throw std::runtime_error("it holds an absurd number");
  return value;
}

void WriteVector(DataStream& stream, Vec3 vector) {
  for (int axis = 0; axis < 3; ++axis) WriteFloat(stream, vector[axis]);
}

Vec3 ReadVector(DataStream& stream, float most) {
  Vec3 vector;
  for (int axis = 0; axis < 3; ++axis) vector[axis] = ReadFloat(stream, most);
  return vector;
}

Block ReadBlock(DataStream& stream) {
  if (stream.ReadSInt32() != kVersion) throw std::runtime_error("it is of another version");
  Block block;
  const int count = stream.ReadSInt32();
  if (count < 0 || count > kMostEntries) throw std::runtime_error("it holds an absurd count");
  block.entries.resize(count);
  for (Entry& entry : block.entries) {
    entry.instanceId = stream.ReadSInt32();
    entry.position = ReadVector(stream, kMostCoordinate);
    const float w = ReadFloat(stream, 2);
    entry.rotation = Quat(w, ReadVector(stream, 2));
    if (std::abs(glm::length(entry.rotation) - 1) > 1e-3f) throw std::runtime_error("it holds a twisted rotation");
    entry.rotation = glm::normalize(entry.rotation);
    entry.motion.velocity = ReadVector(stream, kMostSpeed);
    entry.motion.spin = ReadVector(stream, kMostSpeed);
    entry.motion.stillSteps = stream.ReadSInt32();
    if (entry.motion.stillSteps < 0 || entry.motion.stillSteps > kMostStillSteps) {
      throw std::runtime_error("it holds an absurd stillness");
    }
  }
  if (stream.ReadSInt32() != 0) {
    Pusher::Phase& phase = block.pusher.emplace();
    phase.stroke = stream.ReadSInt32();
    for (float* value : {&phase.time, &phase.speed, &phase.length, &phase.startZ, &phase.z, &phase.widthScale}) {
      *value = ReadFloat(stream, kMostCoordinate);
    }
  }
  // Files written before the pocket was saved end here.
  if (stream.Position() < stream.Length() && stream.ReadSInt32() != 0) {
    SlotCollision::Phase& phase = block.pocket.emplace();
    phase.x = ReadFloat(stream, kMostCoordinate);
    phase.moveRight = stream.ReadSInt32() != 0;
    phase.turned = ReadFloat(stream, kMostCoordinate);
  }
  return block;
}

/// How far a piece reaches from its centre in any direction, at the most.
float Reach(const Collider& collider, Vec3 scale) {
  const Shape& shape = collider.LocalShape();
  const float most = std::max({scale.x, scale.y, scale.z});
  float reach = std::max({shape.size.x, shape.size.y, shape.size.z}) / 2;
  for (const Vec3 point : shape.points) reach = std::max(reach, glm::length(point));
  return (reach + glm::length(shape.centre)) * most;
}

}  // namespace

void Write(DataStream& stream, const std::vector<MSBaseObject*>& saved) {
  std::vector<const MSBaseObject*> moving;
  for (const MSBaseObject* object : saved) {
    if (object->node().Get<Rigidbody>() && object->node().Get<Collider>()) moving.push_back(object);
  }
  stream.WriteString16(kTag);
  stream.WriteSInt32(kVersion);
  stream.WriteSInt32(static_cast<int32_t>(moving.size()));
  for (const MSBaseObject* object : moving) {
    const Node& node = object->node();
    const Quat rotation = node.Rotation();
    const Rigidbody::Motion motion = node.Get<Rigidbody>()->SavedMotion();
    stream.WriteSInt32(object->myData.instanceID);
    WriteVector(stream, node.Position());
    WriteFloat(stream, rotation.w);
    WriteVector(stream, {rotation.x, rotation.y, rotation.z});
    WriteVector(stream, motion.velocity);
    WriteVector(stream, motion.spin);
    stream.WriteSInt32(motion.stillSteps);
  }
  const Pusher* pusher = Pusher::Singleton();
  stream.WriteSInt32(pusher ? 1 : 0);
  if (pusher) {
    const Pusher::Phase phase = pusher->SavedPhase();
    stream.WriteSInt32(phase.stroke);
    for (const float value : {phase.time, phase.speed, phase.length, phase.startZ, phase.z, phase.widthScale}) {
      WriteFloat(stream, value);
    }
  }
  // Last, so that a reader that knows only the pusher stops before it.
  const SlotCollision* pocket = SlotCollision::Singleton();
  stream.WriteSInt32(pocket ? 1 : 0);
  if (!pocket) return;
  const SlotCollision::Phase phase = pocket->SavedPhase();
  WriteFloat(stream, phase.x);
  stream.WriteSInt32(phase.moveRight ? 1 : 0);
  WriteFloat(stream, phase.turned);
}

Outcome Read(DataStream& stream, const std::unordered_map<int, Node*>& restored) {
  if (stream.Position() >= stream.Length()) return Outcome::Missing;
  Block block;
  try {
    if (stream.ReadString16() != kTag) throw std::runtime_error("it is not a block of motion");
    block = ReadBlock(stream);
    // The pieces lay where this pusher stood; from anywhere else it would shove them about.
    const Pusher* pusher = Pusher::Singleton();
    if (pusher && block.pusher && !pusher->Fits(*block.pusher)) throw std::runtime_error("its pusher cannot be there");
  } catch (const std::exception& failure) {
    Logger::Error(std::string("The board's motion is left out, and the board starts still: ") + failure.what());
    return Outcome::Damaged;
  }
  for (const Entry& entry : block.entries) {
    const auto found = restored.find(entry.instanceId);
    if (found == restored.end()) continue;
    Node& node = *found->second;
    auto* body = node.Get<Rigidbody>();
    if (!body || !node.Get<Collider>()) continue;
    node.SetPosition(entry.position);
    node.SetRotation(entry.rotation);
    body->RestoreMotion(entry.motion);
  }
  Pusher* pusher = Pusher::Singleton();
  const bool pusherKept = !pusher || !block.pusher || pusher->RestorePhase(*block.pusher);
  SlotCollision* pocket = SlotCollision::Singleton();
  const bool pocketKept = !pocket || !block.pocket || pocket->RestorePhase(*block.pocket);
  if (pusherKept && pocketKept) return Outcome::Applied;
  // The pieces' motion holds; a pusher that lost its phase stands where they show it stood, as without a block.
  if (!pusherKept) PlacePusher(restored);
  return Outcome::PartlyApplied;
}

void PlacePusher(const std::unordered_map<int, Node*>& restored) {
  // The pieces below the block's top lay before its face, so it stands as far forward as they let it: where it stood,
  // or a little before, which only gives those on its top more to stand on.
  Pusher* pusher = Pusher::Singleton();
  const Collider* collider = pusher ? pusher->node().Get<Collider>() : nullptr;
  if (!collider) return;
  const Vec3 centre = pusher->node().Position();
  const Vec3 half = collider->LocalShape().size * pusher->node().WorldScale() / 2.0f;
  const float top = centre.y + collider->LocalShape().centre.y * pusher->node().WorldScale().y + half.y;
  float face = -std::numeric_limits<float>::infinity();
  for (const auto& [id, node] : restored) {
    const Vec3 at = node->Position();
    const Collider* piece = node->Get<Collider>();
    if (!piece || !node->Get<Rigidbody>() || at.y >= top || std::abs(at.x - centre.x) >= half.x) continue;
    face = std::max(face, at.z + Reach(*piece, node->WorldScale()));
  }
  pusher->StandAt(face + kGap + half.z);
}

}  // namespace pellora::board_motion
