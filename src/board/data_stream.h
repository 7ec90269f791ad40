/*
 * Declares a byte stream with one position for reading and writing. The typed methods all reduce
 * to a few private helpers that treat an integer as 64 bits plus a size, with Shift alone deciding
 * the byte order. After writing, a caller has to move the position back before reading the same
 * bytes.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pellora {

/// Integers and texts over a buffer of bytes, in either byte order. Going past its end throws std::out_of_range.
class DataStream {
 public:
  enum class Origin { Begin, Current, End };

  explicit DataStream(bool isBigEndian) : mBEMode(isBigEndian) {}
  DataStream(std::string buffer, bool isBigEndian) : mBytes(std::move(buffer)), mBEMode(isBigEndian) {}
  // Copies the chosen part, so the source need not outlive the stream. A count beyond the source's
  // end is cut short, while an index beyond it throws std::out_of_range.
  DataStream(std::string_view buffer, size_t index, size_t count, bool isBigEndian)
      : DataStream(std::string(buffer.substr(index, count)), isBigEndian) {}

  // Empties the buffer and returns to the start but keeps the byte order, so the stream can be
  // filled again.
  void Close() { *this = DataStream(mBEMode); }
  bool IsBigEndian() const { return mBEMode; }
  // Affects later reads and writes; bytes already held are not rearranged.
  void SetBigEndian(bool isBigEndian) { mBEMode = isBigEndian; }
  size_t Position() const { return mPosition; }
  void SetPosition(size_t position);
  size_t Length() const { return mBytes.size(); }
  void Seek(std::ptrdiff_t offset, Origin origin);
  // The whole buffer, wherever the position is. The reference shows later writes and must not
  // outlive the stream.
  const std::string& ToByteArray() const { return mBytes; }

  void WriteRaw(std::string_view bytes);
  void WriteRaw(std::string_view bytes, size_t offset, size_t count) { WriteRaw(bytes.substr(offset, count)); }

  // The integers without a letter are unsigned.
  void WriteByte(uint8_t value) { Write(value); }
  void WriteUByte(uint8_t value) { Write(value); }
  void WriteSByte(int8_t value) { Write(value); }
  void WriteInt16(uint16_t value) { Write(value); }
  void WriteUInt16(uint16_t value) { Write(value); }
  void WriteSInt16(int16_t value) { Write(value); }
  void WriteInt32(uint32_t value) { Write(value); }
  void WriteUInt32(uint32_t value) { Write(value); }
  void WriteSInt32(int32_t value) { Write(value); }
  void WriteInt64(uint64_t value) { Write(value); }
  void WriteUInt64(uint64_t value) { Write(value); }
  void WriteSInt64(int64_t value) { Write(value); }

  uint8_t ReadByte() { return Read<uint8_t>(); }
  uint8_t ReadUByte() { return Read<uint8_t>(); }
  int8_t ReadSByte() { return Read<int8_t>(); }
  uint16_t ReadInt16() { return Read<uint16_t>(); }
  uint16_t ReadUInt16() { return Read<uint16_t>(); }
  int16_t ReadSInt16() { return Read<int16_t>(); }
  uint32_t ReadInt32() { return Read<uint32_t>(); }
  uint32_t ReadUInt32() { return Read<uint32_t>(); }
  int32_t ReadSInt32() { return Read<int32_t>(); }
  uint64_t ReadInt64() { return Read<uint64_t>(); }
  uint64_t ReadUInt64() { return Read<uint64_t>(); }
  int64_t ReadSInt64() { return Read<int64_t>(); }

  // A count of bytes, then the bytes. A text too long for its count throws std::length_error.
  void WriteString8(std::string_view text) { WriteText(text, 1); }
  void WriteString16(std::string_view text) { WriteText(text, 2); }
  std::string ReadString8() { return std::string(Take(ReadUByte())); }
  std::string ReadString16() { return std::string(Take(ReadUInt16())); }

 private:
  template <class Integer>
  void Write(Integer value) {
    // Widening a negative value fills the upper bytes, which WriteBits leaves out: -2 as int16_t
    // gives the bytes FE FF in little-endian order, FF FE in big-endian.
    WriteBits(static_cast<uint64_t>(value), sizeof(Integer));
  }
  template <class Integer>
  Integer Read() {
    // The cast to the narrow type brings the sign back: bits 0xFFFE become -2 as int16_t.
    return static_cast<Integer>(ReadBits(sizeof(Integer)));
  }
  void WriteBits(uint64_t bits, size_t size);
  uint64_t ReadBits(size_t size);
  void WriteText(std::string_view text, size_t countSize);
  // The view points into the buffer, so it has to be used or copied before the next write.
  std::string_view Take(size_t size);
  /// How far the byte at `index` of an integer of `size` bytes is shifted, in bits.
  size_t Shift(size_t index, size_t size) const { return 8 * (mBEMode ? size - 1 - index : index); }

  std::string mBytes;
  // SetPosition, WriteRaw and Take keep it within the length; Take relies on this, as its
  // subtraction would wrap otherwise.
  size_t mPosition = 0;
  bool mBEMode;
};

}  // namespace pellora
