/*
 * Moves integers and texts in and out of the buffer at one shared position. Integers pass through
 * WriteBits and ReadBits, and each read ends in Take, which checks the bounds.
 */
#include "board/data_stream.h"

#include <stdexcept>

namespace pellora {

void DataStream::SetPosition(size_t position) {
  if (position > Length()) throw std::out_of_range("the position is outside the stream");
  mPosition = position;
}

void DataStream::Seek(std::ptrdiff_t offset, Origin origin) {
  const size_t from = origin == Origin::Begin ? 0 : origin == Origin::Current ? mPosition : Length();
  // A step to before the start wraps to a huge unsigned number, which SetPosition rejects.
  SetPosition(from + offset);
}

void DataStream::WriteRaw(std::string_view bytes) {
  // Overwrites what is there and grows past the end: 4 bytes written at 8 of 10 make the length
  // 12.
  mBytes.replace(mPosition, bytes.size(), bytes);
  mPosition += bytes.size();
}

void DataStream::WriteBits(uint64_t bits, size_t size) {
  char bytes[sizeof bits];
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(bits >> Shift(i, size));
  WriteRaw({bytes, size});
}

uint64_t DataStream::ReadBits(size_t size) {
  const std::string_view bytes = Take(size);
  uint64_t bits = 0;
  for (size_t i = 0; i < size; ++i) bits |= uint64_t{static_cast<uint8_t>(bytes[i])} << Shift(i, size);
  return bits;
}

void DataStream::WriteText(std::string_view text, size_t countSize) {
  // With a one-byte count, 255 passes and 256 is refused, before anything is written.
  if (text.size() >> (8 * countSize) != 0) throw std::length_error("the text is too long for its count");
  WriteBits(text.size(), countSize);
  WriteRaw(text);
}

std::string_view DataStream::Take(size_t size) {
  // Compared with what is left, since adding a huge size to the position could wrap round.
  if (size > Length() - mPosition) throw std::out_of_range("the stream ends too soon");
  mPosition += size;
  return std::string_view(mBytes).substr(mPosition - size, size);
}

}  // namespace pellora
