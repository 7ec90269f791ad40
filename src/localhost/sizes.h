#pragma once

#include <cstddef>

namespace pellora::localhost {

// Bytes of the fields that the host keeps. The game never sends longer ones, and a longer one is refused, so that
// no caller can grow the host's file by more than a few hundred bytes a request.

/// A device id; the game's is a few dozen.
inline constexpr size_t kMaxUdidSize = 128;
/// "af_id" and "idfa", which may be "TEST_" and a device id.
inline constexpr size_t kMaxAttributionIdSize = 160;
inline constexpr size_t kMaxFacebookIdSize = 64;
/// A display name, and a picture's link in Base64.
inline constexpr size_t kMaxNameSize = 200;
inline constexpr size_t kMaxPictureSize = 2000;
inline constexpr size_t kMaxEmailSize = 254;
/// The text of a count, an amount or a worth.
inline constexpr size_t kMaxNumberSize = 32;

}  // namespace pellora::localhost
