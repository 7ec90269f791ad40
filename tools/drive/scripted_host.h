#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "localhost/service.h"

namespace pellora {

/// A host on real HTTP that notes every request. It answers as the local host does, except on the paths it is given
/// other answers for.
class ScriptedHost {
 public:
  static constexpr char kSigningKey[] = "0123456789abcdef0123456789abcdef";
  static constexpr char kLoginKey[] = "L0gin0Key0For0The0Tests000000000";
  static constexpr char kOfferwallSecret[] = "0fferwall0Secret0For0The0Tests00";

  struct Seen {
    std::string path;
    std::string fields;  ///< The body or the query, as sent.
    std::string token;
    std::string contentType;

    /// A field's decoded value.
    std::string operator[](std::string_view name) const;
    /// The fields' names, joined by blanks.
    std::string Names() const;
  };

  explicit ScriptedHost(std::function<int64_t()> now = {});
  ~ScriptedHost();

  const std::string& Address() const;
  localhost::Service& Service();

  /// The path "*" stands for all that have no answer of their own. With a status of 3xx, the body is the location.
  void Answer(const std::string& path, std::string body, int status = 200);
  /// Answers with a record-host envelope around the JSON text.
  void AnswerData(const std::string& path, const std::string& data, int code = 0);
  void AnswerAsUsual(const std::string& path);

  enum class Trouble { None, Hang, DropConnection };
  /// From now on, every request meets it. A request that hangs is let go when the trouble changes.
  void Cause(Trouble trouble);

  /// Runs on the host's thread when a request for the path has arrived (`answered` false), and again once its answer
  /// is made and before it is sent (true): the moments of a kill as the request leaves and as its answer lands.
  void Watch(const std::string& path, std::function<void(const Seen& request, bool answered)> watcher);
  /// The last verification code that the host sent by text message.
  std::string LastCode() const;

  std::vector<Seen> Requests(const std::string& path) const;
  int Count(const std::string& path) const { return static_cast<int>(Requests(path).size()); }
  /// Throws when there was none.
  Seen Last(const std::string& path) const;
  /// Empties the list of requests.
  void Forget();

 private:
  struct Parts;
  std::unique_ptr<Parts> mParts;
};

}  // namespace pellora
