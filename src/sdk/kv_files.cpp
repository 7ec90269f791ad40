/*
 * Reads text from disk or from a URL, turns XML property lists into JSON, and lists folders.
 * ReadFileAllText chooses the source and brings the text to UTF-8, and the property-list readers
 * pass its result through ParsePlist and check the kind of the root. Failures travel as values: an
 * unreadable source gives empty text, empty text parses to null, and the readers replace null by
 * an empty object or array. QueryAllFilePaths shares none of this and only walks the file system.
 */
#include "sdk/kv_files.h"

#include <curl/curl.h>
#include <plist/plist.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/utf8.h"
#include "foundation/tools.h"

namespace pellora {
namespace {

constexpr long kFetchSeconds = 10;

/// Memory that the property-list library has handed over.
template <class T>
auto Owned(T* memory) {
  // These blocks come from malloc, so they have to be released with free and not with delete.
  return std::unique_ptr<T, void (*)(void*)>(memory, std::free);
}

// libcurl calls this for each piece of the body, with an element size of 1, so `count` is the
// number of bytes. Returning a different number makes libcurl abort the transfer, so a body above
// Tools::kMaxBytes ends as a failed fetch and not as a truncated text.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* into) {
  auto& body = *static_cast<std::string*>(into);
  body.append(bytes, count);
  return body.size() <= Tools::kMaxBytes ? count : 0;
}

std::string Fetch(const std::string& url) {
  const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
  std::string body;
  curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
  // ReadFileAllText sends anything with "://" here, so the accepted schemes are limited at this
  // point.
  curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https,file");
  // The limit covers the whole transfer, connecting included, and so bounds how long the caller is
  // blocked.
  curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, kFetchSeconds);
  // Keeps libcurl from using signals for its timeouts, which do not suit a program with several
  // threads.
  curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
  // Makes an HTTP status of 400 or above a failure, so that an error page is not taken for the
  // file's text.
  curl_easy_setopt(request.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);
  // A transfer that breaks off may have filled part of the body, which is dropped here.
  return curl_easy_perform(request.get()) == CURLE_OK ? body : std::string();
}

std::string Decode(std::string_view bytes, KVFiles::Encoding encoding) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (encoding == KVFiles::Encoding::Latin1) {
    std::u32string characters;
    // A Latin-1 byte is its own code point: 0xE9 becomes U+00E9, which is written as the two bytes
    // C3 A9. The unsigned type keeps bytes above 0x7F from turning negative.
    for (const unsigned char byte : bytes) characters += byte;
    return utf8::Encode(characters);
  }
  // Left in place, the mark would become the first character of the text.
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return utf8::Encode(utf8::Decode(bytes));
}

// Adapts the library's getters, which write through a pointer, to return their value. The value
// starts at zero or null, which is what remains if the getter writes nothing.
template <class T>
T ValueOf(plist_t node, void (*get)(plist_t, T*)) {
  T value{};
  get(node, &value);
  return value;
}

// Declared ahead because MembersOf and ToJson call each other for nested nodes.
Json ToJson(plist_t node);

Json MembersOf(plist_t dictionary) {
  Json object = Json::object();
  const auto place = Owned(ValueOf(dictionary, plist_dict_new_iter));
  for (std::uint32_t left = plist_dict_get_size(dictionary); left > 0; --left) {
    char* name = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(dictionary, place.get(), &name, &value);
    // The name is allocated for the caller and freed when this statement ends, after the object
    // has copied it. The value still belongs to the dictionary and must not be freed here.
    object[Owned(name).get()] = ToJson(value);
  }
  return object;
}

Json ToJson(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: return ValueOf(node, plist_get_bool_val) != 0;
    // The library hands out a negative integer as its unsigned 64-bit pattern. The cast restores
    // the sign, so 18446744073709551615 becomes -1.
    case PLIST_UINT: return static_cast<std::int64_t>(ValueOf(node, plist_get_uint_val));
    case PLIST_REAL: return ValueOf(node, plist_get_real_val);
    case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
    case PLIST_DICT: return MembersOf(node);
    case PLIST_ARRAY: {
      Json array = Json::array();
      const std::uint32_t size = plist_array_get_size(node);
      for (std::uint32_t i = 0; i < size; ++i) array.push_back(ToJson(plist_array_get_item(node, i)));
      return array;
    }
    case PLIST_DATA: {
      std::uint64_t size = 0;
      const char* bytes = plist_get_data_ptr(node, &size);
      return Tools::ToBase64String({bytes, size});
    }
    case PLIST_DATE: {
      std::int32_t seconds = 0, microseconds = 0;
      plist_get_date_val(node, &seconds, &microseconds);
      // The microseconds are dropped, which keeps the result a whole number.
      return seconds;
    }
    // A null node also lands here, since the library reports no type for it.
    default: return nullptr;
  }
}

Json ReadPlistOf(Json::value_t kind, std::string_view path) {
  const Json list = KVFiles::ParsePlist(KVFiles::ReadStreamingAssetsFileAllText(path));
  // Json(kind) is an empty value of the wanted type: a file whose root is an array, read as an
  // object, gives {}.
  return list.type() == kind ? list : Json(kind);
}

}  // namespace

std::string KVFiles::ReadFileAllText(const std::string& fullPath, Encoding encoding) {
  const bool address = fullPath.find("://") != std::string::npos;
  return Decode(address ? Fetch(fullPath) : Tools::ReadByteToFile(fullPath).value_or(""), encoding);
}

std::string KVFiles::ReadStreamingAssetsFileAllText(std::string_view path) {
  return ReadFileAllText(assets::Folder() / path);
}

Json KVFiles::ReadStreamingAssetsPlist(std::string_view path) { return ReadPlistOf(Json::value_t::object, path); }
Json KVFiles::ReadStreamingAssetsPlistArray(std::string_view path) { return ReadPlistOf(Json::value_t::array, path); }

Json KVFiles::ParsePlist(std::string_view xml) {
  plist_t root = nullptr;
  // The result code is not needed: on failure the root stays null, and ToJson turns that into a
  // JSON null.
  plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &root);
  const std::unique_ptr<void, void (*)(plist_t)> owned(root, plist_free);
  return ToJson(root);
}

std::vector<std::string> KVFiles::QueryAllFilePaths(const std::string& rootDir, bool needMeta,
                                                    const std::vector<std::string>& excludeDir) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  // Opening and advancing the iterator throw on an error, so a missing root folder ends in an
  // exception and not in an empty list.
  for (auto entry = fs::recursive_directory_iterator(rootDir); entry != fs::end(entry); ++entry) {
    const std::string path = entry->path();
    if (entry->is_directory()) {
      const auto excluded = [&path](const std::string& ending) { return path.ends_with(ending); };
      // Keeps the walk out of the folder. Only the end of the path is compared, so the entry
      // "Temp" also excludes a folder named "OldTemp".
      if (std::ranges::any_of(excludeDir, excluded)) entry.disable_recursion_pending();
    } else if (!path.ends_with(".meta") || (needMeta && !fs::is_directory(fs::path(path).replace_extension()))) {
      paths.push_back(path);
    }
  }
  // The file system gives its entries in no particular order, so sorting is what makes the list
  // repeatable.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace pellora
