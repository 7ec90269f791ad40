// The local host among hostile peers: how long the game's requests take while slow and idle connections stay open.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "backend/http_helper.h"
#include "bench/measure.h"
#include "bench/scenes.h"
#include "localhost/local_host.h"

namespace pellora::bench {
namespace {

constexpr int kRequests = 100;
constexpr int kSlowPeers = 50;
constexpr int kIdlePeers = 200;
/// A slow peer sends one byte of its header this often, which no wait for a single read ever runs out on.
constexpr std::chrono::milliseconds kSlowPace{500};
/// The pace of the measured requests, so that they span the moments when the host drops peers and they come back.
constexpr std::chrono::milliseconds kRequestPace{50};
constexpr std::chrono::seconds kCrowdGathers{2};

/// Connections that send their request a byte at a time, or nothing at all, and connect again whenever the host
/// closes them: the crowd stays as large as it began.
class Crowd {
 public:
  explicit Crowd(int port) : mPort(port) {
    for (int i = 0; i < kSlowPeers + kIdlePeers; ++i) mPeers.push_back({Connect(), i < kSlowPeers});
    mThread = std::thread([this] { Run(); });
  }

  ~Crowd() {
    mEnded = true;
    mThread.join();
    for (const Peer& peer : mPeers) close(peer.socket);
  }

  int Reconnections() const { return mReconnections; }

 private:
  struct Peer {
    int socket;
    bool slow;
    size_t sent = 0;
  };

  int Connect() const {
    const int made = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(mPort);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(made, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("a peer cannot connect");
    }
    return made;
  }

  void Run() {
    const std::string header =
        fmt::format("POST /api/ad_worth HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: 1000\r\nX-Padding: {}", mPort,
                    std::string(4000, 'x'));
    auto nextByte = std::chrono::steady_clock::now();
    while (!mEnded) {
      std::vector<pollfd> watched;
      for (const Peer& peer : mPeers) watched.push_back({peer.socket, POLLIN, 0});
      poll(watched.data(), watched.size(), 20);
      const bool paced = std::chrono::steady_clock::now() >= nextByte;
      if (paced) nextByte += kSlowPace;
      for (size_t i = 0; i < mPeers.size(); ++i) {
        Peer& peer = mPeers[i];
        char ignored[256];
        if ((watched[i].revents & (POLLIN | POLLHUP | POLLERR)) && recv(peer.socket, ignored, sizeof ignored, 0) <= 0) {
          close(peer.socket);
          peer = {Connect(), peer.slow};
          ++mReconnections;
        } else if (paced && peer.slow && peer.sent < header.size()) {
          peer.sent += std::max<ssize_t>(0, send(peer.socket, header.data() + peer.sent, 1, MSG_NOSIGNAL));
        }
      }
    }
  }

  int mPort;
  std::vector<Peer> mPeers;
  std::atomic<bool> mEnded = false;
  std::atomic<int> mReconnections = 0;
  std::thread mThread;
};

/// The game's own requests, as it sends them, one after another.
void MeasureRequests(const std::string& address, const char* prefix, Figures& figures) {
  Samples took;
  int failed = 0;
  for (int i = 0; i < kRequests; ++i) {
    const auto watch = Stopwatch::Real();
    try {
      HttpHelper::Post(address + "/api/ad_worth",
                       {{"af_id", "bench"}, {"bundle_id", "com.pellora.app"}, {"type", "1"}, {"revenue", "0"}});
    } catch (const std::exception&) {
      ++failed;
    }
    took.Add(watch.Milliseconds());
    std::this_thread::sleep_for(kRequestPace);
  }
  figures[fmt::format("{}_ms", prefix)] = took.Median();
  figures[fmt::format("{}_p99_ms", prefix)] = took.Quantile(0.99);
  figures[fmt::format("{}_failed", prefix)] = failed;
}

}  // namespace

void MeasureHost(Figures& figures) {
  const localhost::LocalHost host({.signingKey = "0123456789abcdef0123456789abcdef"});
  const std::string& address = host.Address();
  MeasureRequests(address, "quiet", figures);
  const Crowd crowd(std::stoi(address.substr(address.rfind(':') + 1)));
  std::this_thread::sleep_for(kCrowdGathers);
  MeasureRequests(address, "crowded", figures);
  figures["slow_peers"] = kSlowPeers;
  figures["idle_peers"] = kIdlePeers;
  figures["peers_dropped"] = crowd.Reconnections();
}

}  // namespace pellora::bench
