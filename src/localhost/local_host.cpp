#include "localhost/local_host.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "localhost/service.h"

namespace pellora::localhost {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kThreads = 3;
/// Bytes; the game's largest request is a few thousand.
constexpr size_t kMaxBodySize = 256 * 1024;
/// How long a silent client is waited for, which also bounds the time that stopping takes.
constexpr std::chrono::seconds kPatience{1};

class Server : public httplib::Server {
 public:
  Server() {
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    set_tcp_nodelay(true);
    set_keep_alive_max_count(1);
    set_keep_alive_timeout(kPatience.count());
    set_read_timeout(kPatience);
    set_write_timeout(kPatience);
    set_payload_max_length(kMaxBodySize);
    // The library's default would let two hosts share one port and split its requests between them.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
  }

  /// Returns the port that was bound, or nothing. Port 0 takes any free one.
  std::optional<int> Bind(int port) {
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
};

void Respond(Service& service, const httplib::Request& in, std::string body, httplib::Response& out) {
  const Answer answer = service.Handle({in.method, in.target, in.get_header_value("Authorization"), std::move(body)});
  out.status = answer.status;
  out.set_content(answer.body, answer.contentType);
}

/// Keeps the signals that end a program away from the calling thread and from the threads it starts.
void BlockQuitSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

struct LocalHost::Parts {
  explicit Parts(Options options) : service(std::move(options)) {}

  Service service;
  Server server;
  std::string address;
  std::atomic<bool> ended = false;
  std::thread thread;
};

LocalHost::LocalHost(Options options) {
  const int wantedPort = options.port;
  mParts = std::make_unique<Parts>(std::move(options));
  Parts& parts = *mParts;

  // The game caches pictures by address, so a port that stays the same keeps that cache from growing.
  auto port = parts.server.Bind(wantedPort != 0 ? wantedPort : parts.service.LastPort());
  if (!port && wantedPort == 0) port = parts.server.Bind(0);
  if (!port) throw std::runtime_error(fmt::format("the local host cannot listen on {}:{}", kLoopback, wantedPort));
  parts.address = fmt::format("http://{}:{}", kLoopback, *port);
  parts.service.SetAddress(parts.address, *port);

  constexpr const char* kAnyPath = R"(/[\w/.]{0,80})";
  parts.server.Get(kAnyPath, [&parts](const auto& in, auto& out) { Respond(parts.service, in, {}, out); });
  // Reading the body here keeps the library from parsing the form, which would lose the order of its fields.
  parts.server.Post(kAnyPath, [&parts](const auto& in, auto& out, const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&body](const char* data, size_t size) {
      return body.append(data, size).size() <= kMaxBodySize;
    };
    if (in.is_multipart_form_data() || !read(append)) {
      out.status = kHttpBadRequest;
    } else {
      Respond(parts.service, in, std::move(body), out);
    }
  });

  parts.thread = std::thread([&parts] {
    BlockQuitSignals();
    parts.server.listen_after_bind();
    parts.ended = true;
  });
  // A stop that comes before the server runs would be lost.
  while (!parts.server.is_running() && !parts.ended) std::this_thread::yield();
}

LocalHost::~LocalHost() {
  mParts->server.stop();
  mParts->thread.join();
}

const std::string& LocalHost::Address() const { return mParts->address; }

SetResult LocalHost::Set(std::string_view key, std::string_view value) { return mParts->service.Set(key, value); }

}  // namespace pellora::localhost
