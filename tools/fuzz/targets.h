#pragma once

#include <functional>
#include <map>
#include <string_view>

namespace pellora::fuzz {

/// Feeds one input to the code under test, and throws when that mishandles it. It may keep a run of the game between
/// inputs, so only one may exist at a time.
using Target = std::function<void(std::string_view input)>;

/// Their makers, by name. Each has a folder of that name in inputs/.
const std::map<std::string_view, Target (*)()>& Targets();

/// A board file's payload, or the whole file.
Target BoardFile();
/// A key of the stored settings on the first line, and then its text.
Target StoredJson();
/// The path of a request on the first line, and then the answer to it.
Target HostAnswer();
/// One native message a line.
Target NativeMessages();
/// A text with colour tags.
Target Markup();
/// One request a line: its path, a blank, and its fields without the signature. "tomorrow" lets a day pass.
Target HostRequests();

/// What comes before the first separator, and what comes after it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator);
void Require(bool holds, const char* otherwise);

}  // namespace pellora::fuzz
