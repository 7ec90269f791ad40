#include "localhost/local_host.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "localhost/server.h"
#include "localhost/service.h"

namespace pellora::localhost {
namespace {

constexpr int kHttpPort = 80;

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
  const std::vector<std::string> servedHosts = options.servedHosts;
  mParts = std::make_unique<Parts>(std::move(options));
  Parts& parts = *mParts;

  // The game caches pictures by address, so a port that stays the same keeps that cache from growing.
  auto port = parts.server.Bind(wantedPort != 0 ? wantedPort : parts.service.LastPort());
  if (!port && wantedPort == 0) port = parts.server.Bind(0);
  if (!port) throw std::runtime_error(fmt::format("the local host cannot listen on {}:{}", kLoopback, wantedPort));
  parts.address = fmt::format("http://{}:{}", kLoopback, *port);
  parts.service.SetAddress(parts.address, *port);
  std::set<std::string> hosts(servedHosts.begin(), servedHosts.end());
  hosts.insert(parts.address.substr(parts.address.find("//") + 2));
  // A client leaves out the port that the scheme implies.
  if (*port == kHttpPort) hosts.insert(kLoopback);
  parts.server.Serve(std::move(hosts));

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
