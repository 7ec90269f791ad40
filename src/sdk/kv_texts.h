#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace pellora {

/// The part of KVUtils that writes and reads small texts.
class KVTexts {
 public:
  /// Local time as "yyyyMMddHHmmss", and as "yyyyMMdd".
  static std::string GetSystemYMDHMS();
  static std::string GetSystemYMD();
  /// Upper-case hexadecimal, of the text with "?" for each character beyond ASCII.
  static std::string Md5(std::string_view input);
  /// As in "shot" + "007" + ".png".
  static std::string CreateFileName(std::string_view path, int no, std::string_view suffix, int minDigits);

  // From "(x,y)", "(x, y)" and "(x, y, z)". A part that is no number gives 0.
  static Vec2 ParsePositionString(std::string_view str);
  static Vec2 ParseVector2String(std::string_view str) { return ParsePositionString(str); }
  static Vec3 ParseVector3String(std::string_view str);

  /// A copy for native code, which ReleaseAnsi frees.
  static char* CreateAnsi(const std::string& str);
  static void ReleaseAnsi(char* ptr);
  static std::string AnsiToStr(const char* ptr) { return ptr ? ptr : ""; }
};

}  // namespace pellora
