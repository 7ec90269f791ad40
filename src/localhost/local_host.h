#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "localhost/options.h"

namespace pellora::localhost {

/// Where the offerwall stand-in leaves a reward for the game to collect. A POST that is signed like any other
/// record-host request (a token is optional), with "user_id", "type" ("chips" or "energy"), "value" and "worth".
inline constexpr std::string_view kOfferPath = "/local/offer_completed";

/// The stand-in for the record host, the admin host and the web host, serving HTTP on the loopback interface.
/// It pays nothing and sends no messages.
class LocalHost {
 public:
  /// Answers requests from the moment it returns. Throws `std::runtime_error`, with one line, when it cannot start.
  explicit LocalHost(Options options);
  ~LocalHost();

  LocalHost(const LocalHost&) = delete;
  LocalHost& operator=(const LocalHost&) = delete;

  /// The base address of all three hosts, as in "http://127.0.0.1:40123".
  const std::string& Address() const;

  /// Changes a `local.*` answer while the host runs.
  SetResult Set(std::string_view key, std::string_view value);

 private:
  struct Parts;
  std::unique_ptr<Parts> mParts;
};

}  // namespace pellora::localhost
