/*
 * Runs HTTP requests on libcurl, each in a Transfer of its own that is built, given its headers
 * and body, run once and destroyed. The blocking calls throw on failure. The async ones pack their
 * arguments into an AsyncReq, make the same blocking call on a worker and turn an exception into
 * the error handler. Both handlers run on that worker, so a caller that needs the main thread
 * wraps them first, as GServer::Post does.
 */
#include "backend/http_helper.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/workers.h"
#include "foundation/logger.h"

namespace pellora {
namespace {

constexpr long kTimeoutMs = 10'000;
/// How often a waiting request looks whether the run has ended.
constexpr int kPollMs = 50;
constexpr long kMaxRedirects = 10;
constexpr long kStatusOk = 200;
constexpr long kFirstErrorStatus = 400;

// The parameter is unsigned because UTF-8 bytes are negative in a signed char and would count as
// below the space.
bool IsControl(unsigned char byte) { return byte < ' ' || byte == 0x7f; }

/// What would let a value add or change fields.
bool BreaksBody(unsigned char byte) { return IsControl(byte) || byte == '%' || byte == '&' || byte == '+'; }

bool BreaksQuery(unsigned char byte) {
  return BreaksBody(byte) || byte > '~' || std::string_view(" \"#<>?[\\]^`{|}").find(byte) != std::string_view::npos;
}

// Only values are escaped; keys go out as they stand. The value "1+1 é" becomes "1%2B1 é" in a
// body, but "1%2B1%20%C3%A9" in a query, where spaces and bytes above '~' are escaped too.
std::string FormText(const Form& form, bool (*needsEscape)(unsigned char)) {
  std::string text;
  for (const auto& [key, value] : form) {
    text.append(text.empty() ? "" : "&").append(key).append("=");
    for (const unsigned char byte : value) {
      if (needsEscape(byte)) {
        text += fmt::format("%{:02X}", byte);
      } else {
        text += static_cast<char>(byte);
      }
    }
  }
  return text;
}

/// One request on libcurl.
class Transfer {
 public:
  explicit Transfer(const std::string& url) {
    if (!mEasy || !mMulti) throw std::runtime_error("the HTTP library cannot start");
    if (std::ranges::any_of(url, IsControl)) throw std::runtime_error("the address holds control characters");
    const bool secure = curl_strnequal(url.c_str(), "https://", 8);
    if (!secure && !curl_strnequal(url.c_str(), "http://", 7)) throw std::runtime_error("not an http or https address");

    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // A request that starts on https cannot be redirected down to http; one that starts on http
    // may move up.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    Set(CURLOPT_TIMEOUT_MS, kTimeoutMs);
    // Transfers run on worker threads, where libcurl must not use signals for its timeouts.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up waits for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    // A proxy from the environment cannot reach the local host.
    if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:")) Set(CURLOPT_PROXY, "");
    // libcurl keeps this address, so a Transfer must stay where it was built. Its destructor and
    // unique_ptr members rule out moving and copying.
    Set(CURLOPT_WRITEDATA, &mAnswer);
    Set(
        CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* target) -> size_t {
          // Returning less than `size` makes libcurl stop with CURLE_WRITE_ERROR, which Run
          // reports as an answer that is too long.
          return static_cast<std::string*>(target)->append(data, size).size() <= HttpHelper::kMaxAnswerSize ? size : 0;
        });
  }

  ~Transfer() { curl_multi_remove_handle(mMulti.get(), mEasy.get()); }

  void SetFormHeaders(const Form& headers) {
    AddHeader("Content-Type: application/x-www-form-urlencoded;charset=utf-8");
    // An empty Expect header keeps libcurl from asking for "100 Continue" and waiting for it
    // before it sends a larger body.
    AddHeader("Expect:");
    for (const auto& [name, value] : headers) AddHeader(fmt::format("{}: {}", name, value));
    // libcurl does not copy the list, so mHeaders has to live as long as the handle uses it.
    Set(CURLOPT_HTTPHEADER, mHeaders.get());
  }

  void SetBody(const std::string& body) {
    // The size comes first, because the next option copies that many bytes at once. The copy is
    // needed: Post passes a temporary string.
    Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
  }

  std::string Run() {
    curl_multi_add_handle(mMulti.get(), mEasy.get());
    // Each pass waits at most 50 ms for network activity, so a quit is noticed soon even when the
    // host is silent.
    for (int running = 0; curl_multi_perform(mMulti.get(), &running) == CURLM_OK && running > 0;) {
      if (Workers::Cancelled()) throw std::runtime_error("the game is quitting");
      curl_multi_poll(mMulti.get(), nullptr, 0, kPollMs, nullptr);
    }
    int left = 0;
    const CURLMsg* done = curl_multi_info_read(mMulti.get(), &left);
    // When the loop ended without a finished transfer there is no message, and that has to count
    // as a failure.
    const CURLcode result = done ? done->data.result : CURLE_FAILED_INIT;
    if (result == CURLE_WRITE_ERROR) throw std::runtime_error("the answer is too long");
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(mEasy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= kFirstErrorStatus) throw std::runtime_error(fmt::format("status {}", status));
    // Statuses below 400 other than 200, such as 204, are no error: the caller gets an empty text.
    return status == kStatusOk ? std::move(mAnswer) : std::string();
  }

 private:
  static CURL* NewHandle() {
    // A local static is initialised once even when several workers arrive together, so the global
    // setup runs a single time.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return started ? curl_easy_init() : nullptr;
  }

  void Set(CURLoption option, auto value) {
    const CURLcode result = curl_easy_setopt(mEasy.get(), option, value);
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
  }

  void AddHeader(const std::string& line) {
    // A line break inside a value would otherwise start another header.
    if (std::ranges::any_of(line, IsControl)) throw std::runtime_error("a header holds control characters");
    mHeaders.reset(curl_slist_append(mHeaders.release(), line.c_str()));
  }

  // Members are destroyed from the last to the first: the multi handle, the easy handle, then the
  // headers and the answer that the easy handle points to. Keep this order.
  std::string mAnswer;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> mHeaders{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mEasy{NewHandle(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> mMulti{curl_multi_init(), curl_multi_cleanup};
};

/// Only the address is logged: fields, headers and answers hold tokens.
std::string RunLogged(Transfer& transfer, std::string_view method, const std::string& url) {
  Logger::Log(fmt::format("HttpHelper {} {}", method, url));
  std::string answer = transfer.Run();
  Logger::Log(fmt::format("HttpHelper {} {} answered", method, url));
  return answer;
}

void RunAsync(const HttpHelper::AsyncReq& req, decltype(HttpHelper::Post) call) {
  try {
    const std::string answer = call(req.Url, req.Args, req.Headers);
    // The handler runs inside the try, so an exception that it throws is logged too and also calls
    // the error handler.
    if (req.Handler) req.Handler(answer);
  } catch (const std::exception& error) {
    Logger::Error(fmt::format("Url={0}, Exception={1}", req.Url, error.what()));
    if (req.ErrorHandler) req.ErrorHandler();
  }
}

}  // namespace

std::string HttpHelper::Post(const std::string& url, const Form& args, const Form& headers) {
  Transfer transfer(url);
  transfer.SetFormHeaders(headers);
  transfer.SetBody(FormText(args, BreaksBody));
  return RunLogged(transfer, "POST", url);
}

std::string HttpHelper::Get(const std::string& url, const Form& args, const Form& headers) {
  Transfer transfer(url + "?" + FormText(args, BreaksQuery));
  transfer.SetFormHeaders(headers);
  // The address is passed without its query, which keeps the arguments out of the log.
  return RunLogged(transfer, "GET", url);
}

std::string HttpHelper::Download(const std::string& url) { return Transfer(url).Run(); }

void HttpHelper::PostAsync(std::string url, Form args, AnswerHandler handler, Action errorHandler, Form headers) {
  AsyncReq req{std::move(url), std::move(args), std::move(headers), std::move(handler), std::move(errorHandler)};
  // The job owns its request by value, since the caller has usually returned before a worker takes
  // it up.
  Workers::Post([req = std::move(req)] { AsyncPost_(req); });
}

void HttpHelper::GetAsync(std::string url, Form args, AnswerHandler handler, Action errorHandler, Form headers) {
  AsyncReq req{std::move(url), std::move(args), std::move(headers), std::move(handler), std::move(errorHandler)};
  Workers::Post([req = std::move(req)] { AsyncGet_(req); });
}

void HttpHelper::AsyncPost_(const AsyncReq& req) { RunAsync(req, Post); }

void HttpHelper::AsyncGet_(const AsyncReq& req) { RunAsync(req, Get); }

}  // namespace pellora
