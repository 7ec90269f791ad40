#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "localhost/options.h"

namespace pellora::localhost {

/// Where the offerwall's servers leave a reward for the game to collect. A POST with "user_id", "type" ("chips" or
/// "energy"), "value", "worth" and "verifier": the hex HMAC-SHA256, under the offerwall's secret, of the first four
/// fields as they are sent, "user_id=1&type=chips&value=100&worth=0.05". The game's signing key plays no part, since
/// every copy of the game holds it.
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
