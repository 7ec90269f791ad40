/*
 * Turns values into bytes and back through CBOR, gzip and Base64, and reads and replaces whole
 * files. The steps share no state, so a caller can chain them, for instance serialize, compress,
 * then write, and undo them in reverse order. Both gzip directions run through `Pump`, and the map
 * and list templates go through the two object functions. Input that cannot be decoded comes back
 * as an empty or null result rather than an exception.
 */
#include "foundation/tools.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#define ZLIB_CONST
#include <zlib.h>

#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/resources.h"
#include "foundation/logger.h"

namespace pellora {
namespace {

/// Asks zlib for the gzip wrapper around its largest window.
constexpr int kGzipWindowBits = 16 + MAX_WBITS;
constexpr int kDeflateMemoryLevel = 8;
// The output grows by at most this much per step; it limits neither the input nor the result.
constexpr std::size_t kChunkBytes = 50000;

// zlib and OpenSSL work on unsigned bytes. The second overload writes into the string's own
// storage, so the string must already have its full size.
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

/// Runs a zlib stream over all of `input`; nothing unless it reaches its end within `maxBytes` of output.
std::optional<std::string> Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input,
                                std::size_t maxBytes) {
  stream.next_in = Bytes(input);
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::string chunk(kChunkBytes, '\0');
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = Bytes(chunk);
    stream.avail_out = kChunkBytes;
    status = step(&stream, flush);
    // `avail_out` is what the step left unused: with 20000 left, the first 30000 bytes of the
    // chunk are appended.
    output.append(chunk, 0, kChunkBytes - stream.avail_out);
    // Input that is cut short ends here too, since zlib then reports Z_BUF_ERROR instead of
    // Z_STREAM_END. The size is checked after each chunk, so a small input cannot unpack without
    // bound.
    if ((status != Z_OK && status != Z_STREAM_END) || output.size() > maxBytes) return std::nullopt;
  }
  return output;
}

/// The bytes reach the disk before this returns, so that a rename never publishes a file that a power cut empties.
bool WriteAndSync(std::string_view bytes, const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  // One write may take only part of the bytes, so the rest is offered again, as it is after an
  // interrupting signal.
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    bytes.remove_prefix(written);
  }
  // Bytes left over mean that the loop gave up. The file is closed in either case, and a failing
  // close also counts as a failure.
  const bool synced = bytes.empty() && fdatasync(file) == 0;
  return close(file) == 0 && synced;
}

template <class Collection>
std::string SerializeCollection(const Collection& collection) {
  return collection.empty() ? std::string() : Tools::SerializeObject(collection);
}

template <class Collection>
Collection DeserializeCollection(std::string_view bytes) {
  // Empty or damaged bytes arrive here as null, which does not convert to a collection, so they
  // give an empty one. This is how an empty collection survives the round trip.
  try {
    return Tools::DeserializeObject(bytes).get<Collection>();
  } catch (const Json::type_error&) {
    return {};
  }
}

}  // namespace

std::string Tools::CompressGZip(std::string_view bytes) {
  z_stream stream{};
  // The fastest level, since the board is saved in the middle of play.
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, kDeflateMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::bad_alloc();
  }
  // The limit `npos` can never be exceeded, so packing has no size limit.
  auto packed = Pump(stream, deflate, Z_FINISH, bytes, std::string::npos);
  deflateEnd(&stream);
  return std::move(packed).value();
}

std::optional<std::string> Tools::UnGZip(std::string_view bytes, std::size_t maxBytes) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return std::nullopt;
  auto unpacked = Pump(stream, inflate, Z_NO_FLUSH, bytes, maxBytes);
  inflateEnd(&stream);
  return unpacked;
}

std::string Tools::ToBase64String(std::string_view text) {
  // Four characters per started group of three bytes, plus one for the terminating zero that
  // OpenSSL writes. Two bytes need 4 + 1; the returned length, 4, then cuts the zero off.
  std::string encoded((text.size() + 2) / 3 * 4 + 1, '\0');
  encoded.resize(EVP_EncodeBlock(Bytes(encoded), Bytes(text), static_cast<int>(text.size())));
  return encoded;
}

std::string Tools::UnBase64String(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char character) { return std::isspace(character); });
  // Counts from the first '=' to the end, so a '=' in the middle is caught by the next check:
  // "YW=I" counts 2 but does not end in "==". For "YWI=" it is 1, and the 3 decoded bytes are cut
  // to 2.
  const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  if (padding > 2 || !digits.ends_with(std::string(padding, '='))) return {};

  std::string decoded(digits.size(), '\0');
  const int length = EVP_DecodeBlock(Bytes(decoded), Bytes(digits), static_cast<int>(digits.size()));
  // The library counts the padding as zero bytes.
  decoded.resize(length > 0 ? length - padding : 0);
  return decoded;
}

std::string Tools::SerializeObject(const Json& object) {
  std::string bytes;
  Json::to_cbor(object, bytes);
  return bytes;
}

Json Tools::DeserializeObject(std::string_view bytes) {
  // The flags demand that the value uses up all the bytes, and ask for a discarded value instead
  // of an exception on bad input.
  Json object = Json::from_cbor(bytes, true, false);
  if (object.is_discarded()) return nullptr;
  return object;
}

template <class T>
std::string Tools::SerializeDic(const std::map<std::string, T>& dic) {
  return SerializeCollection(dic);
}

template <class T>
std::map<std::string, T> Tools::DeserializeDic(std::string_view bytes) {
  return DeserializeCollection<std::map<std::string, T>>(bytes);
}

template <class T>
std::string Tools::SerializeList(const std::vector<T>& list) {
  return SerializeCollection(list);
}

template <class T>
std::vector<T> Tools::DeserializeList(std::string_view bytes) {
  return DeserializeCollection<std::vector<T>>(bytes);
}

// The template bodies are visible only here, so other sources can link only against these
// instances. Another T needs its own lines.
template std::string Tools::SerializeDic(const std::map<std::string, int>&);
template std::string Tools::SerializeDic(const std::map<std::string, std::string>&);
template std::map<std::string, int> Tools::DeserializeDic(std::string_view);
template std::map<std::string, std::string> Tools::DeserializeDic(std::string_view);
template std::string Tools::SerializeList(const std::vector<int>&);
template std::string Tools::SerializeList(const std::vector<std::string>&);
template std::vector<int> Tools::DeserializeList(std::string_view);
template std::vector<std::string> Tools::DeserializeList(std::string_view);

bool Tools::WriteByteToFile(std::string_view bytes, const std::filesystem::path& path) {
  const std::filesystem::path draft = path.string() + ".tmp";
  if (WriteAndSync(bytes, draft) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  Logger::Error("Could not write " + path.string() + ": " + std::generic_category().message(errno));
  // A failed write or rename can leave the draft behind; the file at `path` still has its former
  // content.
  unlink(draft.c_str());
  return false;
}

std::optional<std::string> Tools::ReadByteToFile(const std::filesystem::path& path) {
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(path, failure);
  if (failure == std::errc::no_such_file_or_directory) {
    Logger::Log("-------文件不存在------" + path.string());
    return std::nullopt;
  }
  // The size is checked before the buffer is allocated. A file that shrinks in between fails the
  // read, while an empty file gives an empty string, not nothing.
  if (!failure && size <= kMaxBytes) {
    std::string bytes(size, '\0');
    if (std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return bytes;
  }
  Logger::Error("Could not read " + path.string());
  return std::nullopt;
}

std::optional<std::string> Tools::ReadByteToTextFile(std::string_view path) {
  SSLogger::Log("---init file----");
  if (const auto registered = Resources<std::string>::Load(path)) return *registered;
  return assets::Read(path);
}

// Only builds the path; it does not check that the file exists.
std::filesystem::path Tools::GetLevelDataFilePath(std::string_view filename) {
  // The levels ship with the game; they are not the player's data.
  return assets::Folder() / "Game/Resources/LevelData" / filename;
}

}  // namespace pellora
