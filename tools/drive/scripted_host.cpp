/*
 * Serves HTTP on a free loopback port from a background thread and passes each request through
 * Parts::Respond. A request first meets the trouble, if one is set. Otherwise it is noted, shown
 * to its path's watcher, answered from the scripted answers or by the local service, shown to the
 * watcher again, and sent. The caller scripts answers and reads requests back through the same
 * containers, which one lock guards, while the trouble is atomic so that it can change under a
 * waiting request.
 */
#include "drive/scripted_host.h"

#include <fmt/format.h>
#include <httplib.h>

#include "localhost/form.h"
#include "localhost/text.h"

namespace pellora {

struct ScriptedHost::Parts {
  explicit Parts(std::function<int64_t()> now)
      : service({.signingKey = kSigningKey,
                 .loginKey = kLoginKey,
                 .offerwallSecret = kOfferwallSecret,
                 .now = std::move(now),
                 .onTextMessage = [this](std::string, std::string, std::string code) {
                   const std::scoped_lock held(codeLock);
                   lastCode = std::move(code);
                 }}) {}

  void Respond(const httplib::Request& in, httplib::Response& out) {
    if (trouble != Trouble::None) {
      // Blocks while the value is Hang and returns at once for DropConnection. A request that is
      // let go still gets no answer, and neither kind is noted or shown to a watcher.
      trouble.wait(Trouble::Hang);
      // It promises an answer, and breaks off before the first byte of it.
      return out.set_content_provider(1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
    }
    const std::string token = in.get_header_value("Authorization");
    // The query is what follows the path, less its question mark: /a?x=1 gives x=1, and a target
    // without a query gives an empty string.
    const Seen request{in.path, in.method == "GET" ? in.target.substr(in.path.size()).erase(0, 1) : in.body, token,
                       in.get_header_value("Content-Type")};
    std::function<void(const Seen&, bool)> watcher;
    {
      const std::scoped_lock held(lock);
      seen.push_back(request);
      if (const auto watching = watchers.find(in.path); watching != watchers.end()) watcher = watching->second;
    }
    // Outside the lock, so that a watcher may script the answers.
    if (watcher) watcher(request, false);
    localhost::Answer answer;
    {
      const std::scoped_lock held(lock);
      // An answer for the exact path wins over the one for *, and the service is asked only when
      // neither exists. It runs under the lock, so the two workers do not enter it together.
      auto scripted = answers.find(in.path);
      if (scripted == answers.end()) scripted = answers.find("*");
      answer = scripted != answers.end() ? scripted->second : service.Handle({in.method, in.target, token, in.body});
    }
    if (watcher) watcher(request, true);
    out.status = answer.status;
    if (answer.status / 100 == 3) out.set_header("Location", answer.body);
    out.set_content(answer.body, answer.contentType);
  }

  localhost::Service service;
  std::atomic<Trouble> trouble = Trouble::None;
  std::mutex lock;
  std::map<std::string, localhost::Answer> answers;
  std::map<std::string, std::function<void(const Seen&, bool)>> watchers;
  // Separate from the other lock, which Respond holds while the service handles a request: a text
  // message sent from there would deadlock on locking it again.
  mutable std::mutex codeLock;
  std::string lastCode;
  std::vector<Seen> seen;
  httplib::Server server;
  std::string address;
  std::thread thread;
};

std::string ScriptedHost::Seen::operator[](std::string_view name) const { return localhost::Form(fields)[name]; }

std::string ScriptedHost::Seen::Names() const {
  auto pairs = localhost::Split(fields, '&');
  for (std::string_view& pair : pairs) pair = pair.substr(0, pair.find('='));
  return fmt::format("{}", fmt::join(pairs, " "));
}

ScriptedHost::ScriptedHost(std::function<int64_t()> now) : mParts(std::make_unique<Parts>(std::move(now))) {
  Parts& parts = *mParts;
  const auto respond = [&parts](const httplib::Request& in, httplib::Response& out) { parts.Respond(in, out); };
  parts.server.new_task_queue = [] { return new httplib::ThreadPool(2); };
  // One request a connection, so that an idle kept-alive connection cannot hold one of the two
  // workers.
  parts.server.Get(".*", respond).Post(".*", respond).set_tcp_nodelay(true).set_keep_alive_max_count(1);
  parts.server.set_socket_options([](socket_t) {});
  const int port = parts.server.bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error("no free port");
  parts.address = fmt::format("http://127.0.0.1:{}", port);
  parts.service.SetAddress(parts.address, port);
  // The port is already bound here. Waiting for the server to run lets the destructor's stop()
  // find a running one.
  parts.thread = std::thread([&parts] { parts.server.listen_after_bind(); });
  while (!parts.server.is_running()) std::this_thread::yield();
}

ScriptedHost::~ScriptedHost() {
  // Hanging requests must be let go first, or the server would wait for its workers and the join
  // would not return.
  Cause(Trouble::None);
  mParts->server.stop();
  mParts->thread.join();
}

const std::string& ScriptedHost::Address() const { return mParts->address; }

localhost::Service& ScriptedHost::Service() { return mParts->service; }

void ScriptedHost::Answer(const std::string& path, std::string body, int status) {
  const std::scoped_lock held(mParts->lock);
  mParts->answers[path] = {.status = status, .body = std::move(body)};
}

void ScriptedHost::AnswerData(const std::string& path, const std::string& data, int code) {
  Answer(path, fmt::format(R"({{"code":{},"time":1,"message":"scripted","data":{}}})", code, data));
}

// The path falls back to the answer for *, if there is one, and else to the service.
void ScriptedHost::AnswerAsUsual(const std::string& path) {
  const std::scoped_lock held(mParts->lock);
  mParts->answers.erase(path);
}

void ScriptedHost::Cause(Trouble trouble) {
  // Stored before the notification, since a woken request reads the value again and waits on if it
  // is still Hang.
  mParts->trouble = trouble;
  mParts->trouble.notify_all();
}

// A path has one watcher, which a new one replaces; an empty function ends the watching. Here * is
// no wildcard.
void ScriptedHost::Watch(const std::string& path, std::function<void(const Seen& request, bool answered)> watcher) {
  const std::scoped_lock held(mParts->lock);
  mParts->watchers[path] = std::move(watcher);
}

std::string ScriptedHost::LastCode() const {
  const std::scoped_lock held(mParts->codeLock);
  return mParts->lastCode;
}

void ScriptedHost::Forget() {
  const std::scoped_lock held(mParts->lock);
  mParts->seen.clear();
}

std::vector<ScriptedHost::Seen> ScriptedHost::Requests(const std::string& path) const {
  const std::scoped_lock held(mParts->lock);
  std::vector<Seen> requests = mParts->seen;
  std::erase_if(requests, [&](const Seen& request) { return request.path != path; });
  return requests;
}

ScriptedHost::Seen ScriptedHost::Last(const std::string& path) const {
  const std::vector<Seen> requests = Requests(path);
  if (requests.empty()) throw std::runtime_error("nothing was sent to " + path);
  return requests.back();
}

}  // namespace pellora
