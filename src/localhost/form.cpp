/*
 * Splits a request's form text into decoded name and value pairs and checks the signature over
 * them, which works because the pairs stay in the order they were sent.
 */
#include "localhost/form.h"

#include <algorithm>

#include "localhost/text.h"

namespace pellora::localhost {
namespace {

std::string Decode(std::string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    unsigned char byte = 0;
    // Both characters after the percent sign must be hex digits: "%41" becomes "A", while "%4" and
    // "%zz" stay as they are.
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      bytes += static_cast<char>(byte);
      i += 2;
    } else {
      bytes += text[i] == '+' ? ' ' : text[i];
    }
  }
  return bytes;
}

}  // namespace

Form::Form(std::string_view text) {
  for (const std::string_view pair : Split(text, '&')) {
    // The cut comes before decoding, so an encoded "%26" or "%3D" stays inside its value.
    const size_t equals = pair.find('=');
    mFields.push_back({Decode(pair.substr(0, equals)), equals == pair.npos ? "" : Decode(pair.substr(equals + 1))});
  }
}

const std::string& Form::operator[](std::string_view name) const {
  static const std::string kAbsent;
  const auto field = std::ranges::find(mFields, name, &Field::name);
  return field == mFields.end() ? kAbsent : field->value;
}

bool Form::IsSigned(std::string_view token, std::string_view key) const {
  if (mFields.empty() || mFields.back().name != "signature") return false;
  std::string base(token);
  for (size_t i = 0; i + 1 < mFields.size(); ++i) {
    // For the fields a=1, b=2 and signature, the hashed text is the token, "a=1&b=2" and the key,
    // with decoded values.
    base.append(i == 0 ? "" : "&").append(mFields[i].name).append("=").append(mFields[i].value);
  }
  return SameSecret(mFields.back().value, Sha1Hex(base.append(key)));
}

}  // namespace pellora::localhost
