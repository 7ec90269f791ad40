#include "backend/response.h"

#include <nlohmann/json.hpp>

#include "foundation/logger.h"

namespace pellora {

Response::Response(std::string_view text) : mRaw(std::make_shared<const Json>(json::Parse(text))) {
  if (!mRaw->contains("code") || !mRaw->contains("time") || !mRaw->contains("message")) return;
  const auto code = json::Int64(*mRaw, "code");
  const auto time = json::Int64(*mRaw, "time");
  if (!code) Logger::Error("TryParse code failed");
  if (!time) Logger::Error("TryParse time failed");
  mValid = code.has_value();
  mCode = code.value_or(mCode);
  mTime = time.value_or(0);
}

bool Response::DataFieldHasKey(std::string_view key) const { return Data().contains(key); }

}  // namespace pellora
