#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "foundation/ordered_map.h"

namespace pellora {

/// Request fields, or headers, in the order in which they go out. A field without a value is an empty one.
using Form = OrderedMap<std::string, std::string>;

/// Takes the text of an answer.
using AnswerHandler = std::function<void(const std::string& answer)>;

/// The game's only HTTP client. It speaks http and https, checks certificates and follows redirects.
class HttpHelper {
 public:
  /// Bytes; a longer answer is a failure.
  static constexpr std::size_t kMaxAnswerSize = 4 * 1024 * 1024;

  /// One asynchronous call.
  struct AsyncReq {
    std::string Url;
    Form Args;
    Form Headers;
    AnswerHandler Handler;
    Action ErrorHandler;
  };

  // The blocking calls are for worker threads. They return the body of an answer with status 200, the empty text for
  // another status below 400, and throw std::runtime_error for everything else.
  static std::string Post(const std::string& url, const Form& args, const Form& headers = {});
  static std::string Get(const std::string& url, const Form& args, const Form& headers = {});
  /// Fetches an address exactly as it is given.
  static std::string Download(const std::string& url);

  // Both handlers are optional and run on the worker, so they must not touch the game. The error handler also runs
  // when the answer handler throws.
  static void PostAsync(std::string url, Form args, AnswerHandler handler, Action errorHandler = {}, Form headers = {});
  static void GetAsync(std::string url, Form args, AnswerHandler handler, Action errorHandler = {}, Form headers = {});

 private:
  static void AsyncPost_(const AsyncReq& req);
  static void AsyncGet_(const AsyncReq& req);
};

}  // namespace pellora
