#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/json_read.h"

namespace pellora {

/// The envelope of every record-host answer. A member that is null, or not of the kind asked for, counts as absent.
class Response {
 public:
  static constexpr int64_t kSuccess = 0;
  static constexpr int64_t kTokenRejected = 1100;
  /// The player's Facebook id is bound to another account.
  static constexpr int64_t kAccountConflict = 1108;

  explicit Response(std::string_view text);

  /// False for a text that is no envelope; such an answer is dropped.
  bool IsValid() const { return mValid; }
  bool Succeeded() const { return mValid && mCode == kSuccess; }

  const Json& Raw() const { return *mRaw; }
  int64_t Code() const { return mCode; }
  /// The host's clock, in Unix seconds.
  int64_t Time() const { return mTime; }
  std::string Message() const { return json::Text(Raw(), "message").value_or(""); }
  const Json& Data() const { return GetObject("data"); }

  /// A member of the whole answer.
  const Json& GetObject(std::string_view key) const { return json::Member(Raw(), key); }
  const Json& GetDataFieldObject(std::string_view key) const { return json::Member(Data(), key); }
  int GetDataFieldInt(std::string_view key, int fallback) const { return json::Int(Data(), key).value_or(fallback); }
  bool GetDataFieldBool(std::string_view key, bool fallback) const {
    return json::Bool(Data(), key).value_or(fallback);
  }
  std::string GetDataFieldString(std::string_view key, const std::string& fallback = {}) const {
    return json::Text(Data(), key).value_or(fallback);
  }
  bool DataFieldHasKey(std::string_view key) const;

 private:
  std::shared_ptr<const Json> mRaw;
  bool mValid = false;
  int64_t mCode = -1;
  int64_t mTime = 0;
};

}  // namespace pellora
