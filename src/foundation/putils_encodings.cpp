/*
 * Turns bytes into text forms and back, mostly through Tools, and adds MD5 and colour parsing. The
 * gzip string pair chains two codecs: compress, then Base64, and the reverse on the way back.
 */
#include <fmt/format.h>
#include <openssl/evp.h>

#include <charconv>

#include "engine/core/utf8.h"
#include "foundation/number_text.h"
#include "foundation/putils.h"
#include "foundation/tools.h"

namespace pellora {

std::string PUtils::EncodeBase64(std::string_view text) { return Tools::ToBase64String(text); }

std::string PUtils::DecodeBase64(std::string_view text) {
  // Decoding to code points and encoding again replaces malformed bytes. Gzip data would be
  // corrupted by this, so GZipDecompressString calls Tools::UnBase64String directly.
  return utf8::Encode(utf8::Decode(Tools::UnBase64String(text)));
}

std::string PUtils::MD5Encrypt(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, digest + length, ""));
}

std::string PUtils::FormatDoubleString(double number) { return PlainDecimalText(number); }
std::string PUtils::GZipCompress(std::string_view bytes) { return Tools::CompressGZip(bytes); }
std::string PUtils::GZipDecompress(std::string_view bytes) { return Tools::UnGZip(bytes).value_or(""); }

std::string PUtils::GZipCompressString(std::string_view text) {
  return text.empty() ? std::string() : EncodeBase64(GZipCompress(text));
}

std::string PUtils::GZipDecompressString(std::string_view text) { return GZipDecompress(Tools::UnBase64String(text)); }

std::optional<Color> PUtils::HexToColor(std::string_view hex) {
  std::uint32_t rgba = 0;
  const char* end = hex.data() + hex.size();
  // Eight digits fill 32 bits exactly, so the parse cannot overflow; stopping before the end means
  // a non-hexadecimal character.
  if (hex.size() != 8 || std::from_chars(hex.data(), end, rgba, 16).ptr != end) return std::nullopt;
  // "FF000080" gives the colour 0xFF0000 with alpha 128/255.
  return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

}  // namespace pellora
