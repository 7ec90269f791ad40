#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json_read.h"

namespace pellora {

/// Compression, encodings and files. Bytes are held in strings.
class Tools {
 public:
  /// Bytes. Nothing that the game reads or unpacks comes near it.
  static constexpr std::size_t kMaxBytes = 16 << 20;
  static constexpr float GAME_DATA_VERSION = 0;

  static std::string CompressGZip(std::string_view bytes);
  /// Nothing when the data is damaged, cut short, or unpacks to more than `maxBytes`.
  static std::optional<std::string> UnGZip(std::string_view bytes, std::size_t maxBytes = kMaxBytes);

  static std::string ToBase64String(std::string_view text);
  /// Empty when the text is not Base64.
  static std::string UnBase64String(std::string_view text);

  // To and from CBOR. T is int or std::string. Empty collections are no bytes, and bytes that hold something
  // else read as null or empty.
  static std::string SerializeObject(const Json& object);
  static Json DeserializeObject(std::string_view bytes);
  template <class T>
  static std::string SerializeDic(const std::map<std::string, T>& dic);
  template <class T>
  static std::map<std::string, T> DeserializeDic(std::string_view bytes);
  template <class T>
  static std::string SerializeList(const std::vector<T>& list);
  template <class T>
  static std::vector<T> DeserializeList(std::string_view bytes);

  /// Writes beside the file and renames, so that it is replaced whole or not at all. A failure is logged and false.
  static bool WriteByteToFile(std::string_view bytes, const std::filesystem::path& path);
  /// Nothing, after a log line, when the file is missing, unreadable or larger than kMaxBytes.
  static std::optional<std::string> ReadByteToFile(const std::filesystem::path& path);
  /// The text resource registered under the path in Resources<std::string>, or else the asset file of that path.
  static std::optional<std::string> ReadByteToTextFile(std::string_view path);
  static std::filesystem::path GetLevelDataFilePath(std::string_view filename);
};

/// The place for calls into native code, of which the game makes none.
class NativeCall {};

}  // namespace pellora
