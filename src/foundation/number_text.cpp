/*
 * Converts between numbers and text. For writing, ParseStyle reads the format, Digits produces the
 * unsigned digits with a full stop, and Write then groups them, swaps in the culture's separators
 * and adds the sign; FormatIn sends each placeholder through the same steps. Reading goes through
 * the single Parse template. Player texts and long dates consult LocalLanguage at the time of the
 * call, so the language must be set before they are built.
 */
#include "foundation/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

#include "foundation/local_language.h"

namespace pellora {
namespace {

/// Significant digits of the general format.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

struct Separators {
  char point;
  char thousands;
};

Separators SeparatorsOf(Culture culture) {
  if (culture == Culture::Invariant || LocalLanguage::Current() == Language::English) return {'.', ','};
  return {',', '.'};
}

/// A number format taken apart: its letter (G, N, F or D) and its count of digits.
struct Style {
  char letter = 'G';
  int digits = 0;
};

// "0.00" has four characters, which gives F with two decimals. Otherwise only N, F or D with
// exactly one more character is accepted, and that character counts as 0 if it is no digit.
// Anything else means the general format.
Style ParseStyle(std::string_view format) {
  if (format.starts_with("0.")) return {'F', static_cast<int>(format.size()) - 2};
  if (format.size() != 2 || std::string_view("NFD").find(format[0]) == std::string_view::npos) return {};
  return {format[0], ParseInt32(format.substr(1)).value_or(0)};
}

// The digits of a number without its sign, ungrouped and with a full stop.
std::string Digits(std::int64_t number, Style style) {
  const auto bits = static_cast<std::uint64_t>(number);
  // Negating the unsigned bits gives the right magnitude even for the smallest 64-bit integer,
  // whose positive value would overflow a signed one.
  std::string digits = fmt::to_string(number < 0 ? 0 - bits : bits);
  if (style.digits == 0) return digits;
  // With two digits, 5 becomes "05" in style D and "5.00" in N or F.
  return style.letter == 'D' ? fmt::format("{:0>{}}", digits, style.digits)
                             : digits + '.' + std::string(style.digits, '0');
}

template <std::floating_point Real>
std::string Digits(Real number, Style style) {
  const double size = std::abs(number);
  if (std::isnan(size)) return "NaN";
  if (std::isinf(size)) return "Infinity";
  // The capital G also makes the exponent mark a capital E, which PlainDecimalText searches for.
  if (style.letter == 'G')
    return fmt::format("{:.{}G}", size, std::same_as<Real, float> ? kFloatDigits : kDoubleDigits);
  if (style.letter == 'D') return fmt::format("{:0>{}.0f}", size, style.digits);
  return fmt::format("{:.{}f}", size, style.digits);
}

// A text argument ignores both format and culture.
std::string Write(std::string_view text, Style, Separators) { return std::string(text); }

std::string Write(auto number, Style style, Separators separators) {
  std::string text = Digits(number, style);
  // Finds values such as -0.004 in "F2", whose digits are "0.00", so that no "-0.00" is written.
  // This must precede the replacement below, as a decimal comma would not match.
  const bool roundedToZero = text.find_first_not_of("0.") == std::string::npos;
  std::ranges::replace(text, '.', separators.point);
  if (style.letter == 'N') {
    const int wholeDigits = static_cast<int>(std::min(text.find_first_not_of("0123456789"), text.size()));
    // Working from the right keeps the remaining positions valid: 1234567 gets separators at 4 and
    // then 1, giving "1,234,567". "NaN" and "Infinity" have no leading digits and stay ungrouped.
    for (int at = wholeDigits - 3; at > 0; at -= 3) text.insert(at, 1, separators.thousands);
  }
  return number < 0 && !roundedToZero ? '-' + text : text;
}

std::string WriteArg(const FormatArg& arg, std::string_view format, Culture culture) {
  return std::visit([&](auto value) { return Write(value, ParseStyle(format), SeparatorsOf(culture)); }, arg.value);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // "12a" fails because reading stops before the end. from_chars accepts "inf" and "nan" for
  // floating types, so these are turned away by the finite check.
  if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

/// The words of a long date. The pattern takes the weekday, the day, the month and the year.
struct DateWords {
  const char* pattern;
  std::array<const char*, 7> weekdays;
  std::array<const char*, 12> months;
};

/// In the order of `Language`.
constexpr DateWords kDateWords[] = {
    {"{0}, {2} {1}, {3}",
     {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
     {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
      "December"}},
    {"{0}, {1}. {2} {3}",
     {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
     {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
      "Dezember"}},
    {"{0}, {1} de {2} de {3}",
     {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado"},
     {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro", "novembro",
      "dezembro"}},
};

}  // namespace

std::string NumberText(FormatArg number, std::string_view format) {
  return WriteArg(number, format, Culture::Invariant);
}

std::string LabelText(FormatArg number, std::string_view format) { return WriteArg(number, format, Culture::Player); }

std::string DollarLabelText(double dollars) { return LabelText(RoundHalfEven(dollars, 2)); }

std::string PlainDecimalText(double number) {
  const std::string general = NumberText(std::abs(number));
  const std::size_t mark = general.find('E');
  if (mark == std::string::npos) return NumberText(number);

  std::string digits = general.substr(0, mark);
  std::erase(digits, '.');
  const int exponent = std::stoi(general.substr(mark + 1));
  if (exponent < 0) {
    // 1.5E-07 has the digits "15" and exponent -7, so six zeros follow the point: "0.00000015".
    digits.insert(0, "0." + std::string(-exponent - 1, '0'));
  } else {
    // 1.5E+20 is filled up to 21 digits. A positive exponent appears only from 15 on, with at most
    // 15 digits present, so this pads and never cuts.
    digits.resize(exponent + 1, '0');
  }
  return number < 0 ? '-' + digits : digits;
}

std::string FormatIn(Culture culture, std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string text;
  while (!pattern.empty()) {
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      // Drops one of the two braces; the end of the loop writes the other as an ordinary
      // character.
      pattern.remove_prefix(1);
    } else if (const std::size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos; close != pattern.npos) {
      const std::string_view inside = pattern.substr(1, close - 1);
      const std::size_t colon = inside.find(':');
      // If the index is no number or too large, only the "{" is copied below and the scan moves on
      // by one character, so "{9}" with one argument comes out as it went in.
      if (const auto index = Parse<std::size_t>(inside.substr(0, colon)); index && *index < args.size()) {
        text += WriteArg(args.begin()[*index], colon == inside.npos ? "" : inside.substr(colon + 1), culture);
        pattern.remove_prefix(close + 1);
        continue;
      }
    }
    text += pattern[0];
    pattern.remove_prefix(1);
  }
  return text;
}

double RoundHalfEven(double number, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // nearbyint sends halves to the even neighbour in the default rounding mode: 0.125 to two
  // decimals is 12.5, then 12, then 0.12.
  return std::nearbyint(number * scale) / scale;
}

int RoundToInt(double number) {
  using Limits = std::numeric_limits<int>;
  // NaN would pass through the clamp, and converting it to int is undefined. The clamp likewise
  // comes before the conversion, so 1e12 gives 2147483647.
  if (std::isnan(number)) return 0;
  return static_cast<int>(std::clamp<double>(std::nearbyint(number), Limits::min(), Limits::max()));
}

std::optional<std::int32_t> ParseInt32(std::string_view text) { return Parse<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<std::string> LongDateText(std::string_view yyyyMMdd) {
  const auto packed = Parse<unsigned>(yyyyMMdd);
  // The length check refuses short or zero-padded numbers that would still parse.
  if (!packed || yyyyMMdd.size() != 8) return std::nullopt;
  const int year = static_cast<int>(*packed / 10000);
  const unsigned month = *packed / 100 % 100;
  const unsigned day = *packed % 100;
  const auto date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
  // Refuses dates such as "20230229", and also month 0, which would index outside the month names
  // below.
  if (!date.ok()) return std::nullopt;

  const DateWords& words = kDateWords[static_cast<int>(LocalLanguage::Current())];
  // c_encoding counts from Sunday as 0, which is why the weekday lists start there. "20240229"
  // gives "Donnerstag, 29. Februar 2024" in German.
  const unsigned weekday = std::chrono::weekday(std::chrono::sys_days(date)).c_encoding();
  return Format(words.pattern, words.weekdays[weekday], day, words.months[month - 1], year);
}

}  // namespace pellora
