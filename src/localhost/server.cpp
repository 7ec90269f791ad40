#include "localhost/server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace pellora::localhost {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kHttpForbidden = 403;
/// The longest wait between two looks at whether the server is stopping, so that stopping stays quick.
constexpr std::chrono::milliseconds kStopLook{100};
/// Bytes read from the socket at a time; the library reads the request line and headers a byte at a time.
constexpr size_t kReadChunk = 4096;

/// Threads made as tasks need them, up to a limit, and kept until the end. The library's pool has a fixed number,
/// which either starves behind a few slow peers or holds hundreds of threads in every game that never needs them.
class GrowingPool : public httplib::TaskQueue {
 public:
  explicit GrowingPool(size_t most) : mMost(most) {}

  void enqueue(std::function<void()> task) override {
    const std::scoped_lock lock(mMutex);
    mTasks.push_back(std::move(task));
    if (mTasks.size() > mIdle && mThreads.size() < mMost) {
      mThreads.emplace_back([this] { Work(); });
    } else {
      mWake.notify_one();
    }
  }

  void shutdown() override {
    {
      const std::scoped_lock lock(mMutex);
      mStopping = true;
    }
    mWake.notify_all();
    for (std::thread& thread : mThreads) thread.join();
  }

 private:
  void Work() {
    std::unique_lock lock(mMutex);
    for (;;) {
      ++mIdle;
      mWake.wait(lock, [this] { return !mTasks.empty() || mStopping; });
      --mIdle;
      if (mTasks.empty()) return;
      std::function<void()> task = std::move(mTasks.front());
      mTasks.pop_front();
      lock.unlock();
      task();
      lock.lock();
    }
  }

  const size_t mMost;
  std::mutex mMutex;
  std::condition_variable mWake;
  std::deque<std::function<void()>> mTasks;
  std::vector<std::thread> mThreads;  ///< Only grows, and only under the lock, until `shutdown`.
  size_t mIdle = 0;                   ///< Threads waiting for a task.
  bool mStopping = false;
};

/// A connection's socket whose every read and write gives up at one deadline for the whole exchange, and whose first
/// byte is waited for `kFirstBytePatience` at most.
class DeadlineStream : public httplib::Stream {
 public:
  DeadlineStream(socket_t socket, const std::atomic<socket_t>& listening)
      : mSocket(socket), mListening(listening), mDeadline(Clock::now() + kRequestDeadline) {}

  /// Whether the first byte of a request came in time.
  bool Begins() const { return Wait(POLLIN, std::min(Clock::now() + kFirstBytePatience, mDeadline)); }

  // As the library's own socket stream: whether the socket becomes ready in time.
  bool is_readable() const override { return mStart < mBuffer.size() || Wait(POLLIN, mDeadline); }
  bool is_writable() const override { return Wait(POLLOUT, mDeadline); }

  ssize_t read(char* data, size_t size) override {
    if (mStart == mBuffer.size()) {
      if (!Wait(POLLIN, mDeadline)) return -1;
      mBuffer.resize(kReadChunk);
      const ssize_t got = recv(mSocket, mBuffer.data(), mBuffer.size(), 0);
      mBuffer.resize(std::max<ssize_t>(got, 0));
      mStart = 0;
      if (got <= 0) return got;
    }
    const size_t taken = std::min(size, mBuffer.size() - mStart);
    std::copy_n(mBuffer.data() + mStart, taken, data);
    mStart += taken;
    return static_cast<ssize_t>(taken);
  }

  ssize_t write(const char* data, size_t size) override {
    if (!Wait(POLLOUT, mDeadline)) return -1;
    return send(mSocket, data, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Name(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Name(getsockname, ip, port); }
  socket_t socket() const override { return mSocket; }

 private:
  /// Whether the socket is ready for `events` before `until`, and the server is not stopping.
  bool Wait(short events, Clock::time_point until) const {
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
      if (left.count() <= 0 || mListening == INVALID_SOCKET) return false;
      pollfd ready{mSocket, events, 0};
      const int result = poll(&ready, 1, static_cast<int>(std::min(left, kStopLook).count()));
      if (result > 0) return true;
      if (result < 0 && errno != EINTR) return false;
    }
  }

  template <class Ask>
  void Name(Ask ask, std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    char text[INET_ADDRSTRLEN] = "";
    if (ask(mSocket, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET) {
      inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
      port = ntohs(address.sin_port);
    }
    ip = text;
  }

  socket_t mSocket;
  const std::atomic<socket_t>& mListening;  ///< Becomes `INVALID_SOCKET` when the server stops.
  Clock::time_point mDeadline;
  std::vector<char> mBuffer;
  size_t mStart = 0;  ///< Where the unread part of `mBuffer` begins.
};

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

Server::Server() {
  new_task_queue = [] { return new GrowingPool(kMostConnections); };
  set_tcp_nodelay(true);
  set_keep_alive_max_count(1);
  set_payload_max_length(kMaxBodySize);
  // The library's default would let two hosts share one port and split its requests between them.
  set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    if (Welcomes(request)) return HandlerResponse::Unhandled;
    response.status = kHttpForbidden;
    return HandlerResponse::Handled;
  });
}

std::optional<int> Server::Bind(int port) {
  if (port == 0) {
    port = bind_to_any_port(kLoopback);
  } else if (!bind_to_port(kLoopback, port)) {
    return std::nullopt;
  }
  if (port <= 0) return std::nullopt;
  // The library's backlog of 5 overflows in a burst of requests, and each overflow costs its client a second.
  ::listen(svr_sock_, SOMAXCONN);
  return port;
}

void Server::Serve(std::set<std::string> hosts) {
  mHosts.clear();
  for (const std::string& host : hosts) mHosts.insert(Lower(host));
}

bool Server::Welcomes(const httplib::Request& request) const {
  // A page in a browser can reach a loopback port by a name of its own (DNS rebinding), and post to it from any page.
  if (!mHosts.contains(Lower(request.get_header_value("Host")))) return false;
  if (!request.has_header("Origin")) return true;
  const std::string origin = Lower(request.get_header_value("Origin"));
  return std::ranges::any_of(
      mHosts, [&](const std::string& host) { return origin == "http://" + host || origin == "https://" + host; });
}

bool Server::process_and_close_socket(socket_t socket) {
  bool served = false;
  {
    DeadlineStream stream(socket, svr_sock_);
    if (stream.Begins()) {
      bool closed = false;
      served = process_request(stream, true, closed, nullptr);
    }
  }
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return served;
}

}  // namespace pellora::localhost
