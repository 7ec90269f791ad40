#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "localhost/database.h"
#include "localhost/options.h"

namespace pellora::localhost {

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpBadRequest = 400;
inline constexpr int kHttpNotFound = 404;
inline constexpr int kHttpServerError = 500;
inline constexpr int kHttpUnavailable = 503;

/// Stands for every request path in `local.refuse` and `local.lose`.
inline constexpr std::string_view kEveryPath = "all";

struct Request {
  std::string method;
  std::string target;  ///< The path with its query, as sent.
  std::string token;   ///< The "Authorization" header.
  std::string body;
};

struct Answer {
  int status = kHttpOk;
  std::string contentType = "text/plain";
  std::string body;
};

/// Everything the local host does, without the socket. Safe to call from several threads.
class Service {
 public:
  /// Throws `std::runtime_error` when the signing key is empty or the data cannot be opened.
  explicit Service(Options options);

  /// Answers any request at all. Each one changes the data wholly or not at all.
  Answer Handle(const Request& request);

  SetResult Set(std::string_view key, std::string_view value);

  /// Says where the host is reached, for the links in its answers.
  void SetAddress(std::string address, int port);
  /// The port of the last `SetAddress` on this data, or 0.
  int LastPort();

  static bool IsApiPath(std::string_view path);

 private:
  struct Route;
  static const Route* FindRoute(std::string_view path);

  Answer HandleApi(const Route& route, const Request& request, std::string_view fields);
  void Log(std::string line) const;

  std::mutex mMutex;
  Options mOptions;
  Database mDatabase;
  std::string mAddress = "http://127.0.0.1";
};

}  // namespace pellora::localhost
