/*
 * Writes and reads the header and object records of a board file, and checks a whole payload
 * without building a scene. The format has no field names or tags, so each reading method must
 * take its fields in exactly the order and types that its writing partner uses. Numbers with
 * fractions travel as scaled integers. Counts are checked as they are read, but poses only in
 * Check.
 */
#include "board/board_file.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace pellora {
namespace {

/// The header's version is stored times this.
constexpr float kVersionScale = 10000;

// No board comes near these limits: a crowded one has some 500 objects, within 100 units of the origin.
constexpr int kMaxCount = 3000;
constexpr float kMaxCoordinate = 1000;
constexpr float kMaxAngle = 360;
constexpr float kMaxScale = 10;

// Digits past the third decimal are cut off, not rounded: 1.2345 is stored as 1234 and read back
// as 1.234.
void WriteFixed(DataStream& stream, V3 vector) {
  for (int axis = 0; axis < 3; ++axis) {
    const float scaled = vector[axis] * MSBaseObjectData::floatRetainPlace;
    // Converting a float outside the integer's range is undefined in C++, so such a value is
    // written as 0. NaN fails the comparison too and also becomes 0.
    const bool fits = std::abs(scaled) < static_cast<float>(std::numeric_limits<int32_t>::max());
    stream.WriteSInt32(fits ? static_cast<int32_t>(scaled) : 0);
  }
}

V3 ReadFixed(DataStream& stream) {
  V3 vector;
  for (int axis = 0; axis < 3; ++axis) {
    vector[axis] = static_cast<float>(stream.ReadSInt32()) / MSBaseObjectData::floatRetainPlace;
  }
  return vector;
}

int ReadCount(DataStream& stream) {
  const int count = stream.ReadSInt32();
  // Checked before the count sizes a list or drives a loop: a negative one would turn into a huge
  // size, and a damaged one could claim far more memory than the file needs.
  if (count < 0 || count > kMaxCount) throw std::runtime_error("it holds an absurd count");
  return count;
}

bool Within(V3 vector, float min, float max) { return glm::clamp(vector, min, max) == vector; }

// Limits are inclusive on all three axes. Scale must lie between 0.1 and 10, which rules out zero
// and mirrored objects.
bool HasSoundPose(const MSBaseObjectData& data) {
  return Within(data.position, -kMaxCoordinate, kMaxCoordinate) && Within(data.rotation, -kMaxAngle, kMaxAngle) &&
         Within(data.scale, 1 / kMaxScale, kMaxScale);
}

}  // namespace

void LevelMessionData::serialize(DataStream& stream) const {
  stream.WriteSInt32(missionId);
  stream.WriteSInt32(count);
  stream.WriteString16(data);
}

LevelMessionData LevelMessionData::deserialize(DataStream& stream) {
  // Braces evaluate their elements from left to right, which keeps the three reads in file order;
  // function arguments would not promise that.
  return {stream.ReadSInt32(), stream.ReadSInt32(), stream.ReadString16()};
}

void MSLevelOptionDataModel::serialize(DataStream& stream) const {
  stream.WriteSInt32(static_cast<int32_t>(version * kVersionScale));
  stream.WriteString16(levelName);
  stream.WriteSInt32(mapWidth);
  stream.WriteSInt32(mapHeight);
  stream.WriteSInt32(static_cast<int32_t>(missionList.size()));
  for (const LevelMessionData& mission : missionList) mission.serialize(stream);
}

void MSLevelOptionDataModel::deserialize(DataStream& stream) {
  version = static_cast<float>(stream.ReadSInt32()) / kVersionScale;
  levelName = stream.ReadString16();
  mapWidth = stream.ReadSInt32();
  mapHeight = stream.ReadSInt32();
  missionList.resize(ReadCount(stream));
  for (LevelMessionData& mission : missionList) mission = LevelMessionData::deserialize(stream);
}

void MSBaseObjectData::Serialize(DataStream& stream) const {
  stream.WriteString16(name);
  stream.WriteSInt32(objID);
  stream.WriteSInt32(instanceID);
  for (const V3& vector : {position, rotation, scale}) WriteFixed(stream, vector);
}

void MSBaseObjectData::Deserialize(DataStream& stream) {
  name = stream.ReadString16();
  objID = stream.ReadSInt32();
  instanceID = stream.ReadSInt32();
  // Pointers are needed here, since a braced list of the vectors would hold copies and the values
  // read would be lost.
  for (V3* vector : {&position, &rotation, &scale}) *vector = ReadFixed(stream);
}

void ObjectRecord::Serialize(DataStream& stream) const {
  stream.WriteSInt32(itemtype);
  stream.WriteString16(itemid);
  myData.Serialize(stream);
  stream.WriteSInt32(parent);
}

void ObjectRecord::Deserialize(DataStream& stream) {
  itemtype = stream.ReadSInt32();
  itemid = stream.ReadString16();
  myData.Deserialize(stream);
  parent = stream.ReadSInt32();
}

void board_file::Check(DataStream payload) {
  // The header goes into a temporary; reading it is what moves the stream on to the object count.
  MSLevelOptionDataModel().deserialize(payload);
  for (int left = ReadCount(payload); left > 0; --left) {
    ObjectRecord record;
    record.Deserialize(payload);
    // An object that is not restored may have any pose. Its record is still read in full, because
    // names vary in length and the next record starts only where this one ends.
    if (record.itemtype != ObjectRecord::kNotRestored && !HasSoundPose(record.myData)) {
      throw std::runtime_error("it holds an absurd pose");
    }
  }
}

}  // namespace pellora
