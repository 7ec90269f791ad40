#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Every number that becomes text, or is read from text, goes through here; none of it depends on the C locale.
//
//   stored or sent:  NumberText(12.5f) "12.5"        FormatInvariant("Scene{0:D3}", 4) "Scene004"
//   on a label:      LabelText(7.4f, "0.00") "7,40"  Format("{0:N0} pt", 20000) "20.000 pt"   (for a German player)
//
// Number formats; halves round to even:
//   ""         general: integers in full, floats to 7 significant digits, doubles to 15, no trailing zeros
//   "N0" "N2"  grouped in thousands, with that many decimals
//   "F2"       not grouped, with that many decimals; "0.00" is the same
//   "D2" "D3"  a whole number, padded with zeros to that many digits

namespace pellora {

/// A number or a text that is to be written. It only refers to a text, so it serves as a parameter and no more.
struct FormatArg {
  FormatArg(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArg(float number) : value(number) {}
  FormatArg(double number) : value(number) {}
  FormatArg(std::string_view text) : value(text) {}
  FormatArg(const std::string& text) : value(std::string_view(text)) {}
  FormatArg(const char* text) : value(std::string_view(text)) {}

  std::variant<std::int64_t, float, double, std::string_view> value;
};

/// Whose decimal point and thousands separator a text takes.
enum class Culture { Invariant, Player };

/// A number as it is stored or sent: the same in every language.
std::string NumberText(FormatArg number, std::string_view format = {});
/// A number as the player reads it.
std::string LabelText(FormatArg number, std::string_view format = {});
/// An amount of dollars as the player reads it: rounded to cents, in its shortest form (12.5, 3, 0.07).
std::string DollarLabelText(double dollars);
/// A double to 15 significant digits, never with an exponent and without trailing zeros; the same in every language.
std::string PlainDecimalText(double number);

/// Replaces each "{index}" or "{index:format}". "{{" and "}}" stand for braces; a placeholder that names no
/// argument stays as it is.
std::string FormatIn(Culture culture, std::string_view pattern, std::initializer_list<FormatArg> args);

/// Fills numbered placeholders for the player to read.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatIn(Culture::Player, pattern, {FormatArg(args)...});
}

/// Fills numbered placeholders in a key, a stored value or a request.
template <class... Args>
std::string FormatInvariant(std::string_view pattern, const Args&... args) {
  return FormatIn(Culture::Invariant, pattern, {FormatArg(args)...});
}

/// Rounds to a number of decimals; halves go to the even neighbour.
double RoundHalfEven(double number, int decimals = 0);
/// The nearest int; halves go to the even neighbour, what is out of range to the nearest limit, and NaN to 0.
int RoundToInt(double number);

// The whole text must be one finite, invariant number within the type's range: no blanks, no "+", no grouping.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// A date given as "yyyyMMdd", written out in the player's language; nothing when it is no date.
std::optional<std::string> LongDateText(std::string_view yyyyMMdd);

}  // namespace pellora
