#pragma once

#include <httplib.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>

namespace pellora::localhost {

/// The only interface that the host listens on.
inline constexpr const char* kLoopback = "127.0.0.1";
/// How long a connection may take to send the first byte of its request. An idle connection is closed after it.
inline constexpr std::chrono::milliseconds kFirstBytePatience{1000};
/// How long a connection may take from the moment it is taken to the end of its answer, whatever pace it sends at.
inline constexpr std::chrono::milliseconds kRequestDeadline{5000};
/// Bytes; the game's largest request is a few thousand.
inline constexpr size_t kMaxBodySize = 256 * 1024;
/// Connections served at once; each holds a thread while it is open. Further ones wait for a thread.
inline constexpr size_t kMostConnections = 512;

/// The HTTP server of the local host. Each connection is served on a thread of its own, made as connections need
/// them, and within `kRequestDeadline`, so slow or idle peers hold only their own threads and only for so long.
/// Requests addressed to a host name that it does not serve, or sent from a page of another origin, are refused.
class Server : public httplib::Server {
 public:
  Server();

  /// Returns the port that was bound on the loopback interface, or nothing. Port 0 takes any free one.
  std::optional<int> Bind(int port);

  /// The values of the "Host" header that requests may carry, as in "127.0.0.1:40123", and no others. A
  /// page's "Origin" is welcome when it is "http://" or "https://" and one of them.
  void Serve(std::set<std::string> hosts);

 private:
  bool process_and_close_socket(socket_t socket) override;
  bool Welcomes(const httplib::Request& request) const;

  std::set<std::string> mHosts;
};

}  // namespace pellora::localhost
