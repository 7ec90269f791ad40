#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellora::localhost {

/// The decoded fields of a request, in the order they were sent.
class Form {
 public:
  explicit Form(std::string_view text);

  /// The first field of that name; empty when there is none.
  const std::string& operator[](std::string_view name) const;

  /// Whether the last field is the "signature" of all the others.
  bool IsSigned(std::string_view token, std::string_view key) const;

 private:
  struct Field {
    std::string name;
    std::string value;
  };
  std::vector<Field> mFields;
};

}  // namespace pellora::localhost
