/*
 * Pins down how numbers and dates turn into text and back. Label formatting follows the chosen
 * language, while NumberText and FormatInvariant keep the point as decimal mark whatever the
 * language is. Parsing accepts a text only as a whole and only within the type's range.
 */
#include "foundation/number_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/run_local.h"
#include "foundation/local_language.h"

namespace pellora {
namespace {

// Clearing the state on both sides keeps a language set in one test from changing the separators
// or dates expected in another.
class NumberTextTest : public testing::Test {
  void SetUp() override { ResetRunLocals(); }
  void TearDown() override { ResetRunLocals(); }
};

TEST_F(NumberTextTest, WritesEachFormat) {
  // Floats show about seven significant digits and doubles fifteen, so 0.05f widened to double
  // reveals its error. Exponents start at 1E+07 and, for small values, appear by 1.2E-05. Halves
  // go to the even digit: 2.5 gives 2 and 3.5 gives 4. A negative value that rounds to zero loses
  // its sign.
  const struct {
    FormatArg number;
    const char* format;
    const char* text;
  } cases[] = {
      {0.05f, "", "0.05"},
      {0.1f + 0.2f, "", "0.3"},
      {double{0.05f}, "", "0.0500000007450581"},
      {1000000.0f, "", "1000000"},
      {10000000.0f, "", "1E+07"},
      {0.000012, "", "1.2E-05"},
      {-0.0f, "", "0"},
      {999, "N0", "999"},
      {-123456, "N0", "-123,456"},
      {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
      {1000, "N2", "1,000.00"},
      {999.999f, "N2", "1,000.00"},
      {2.5, "N0", "2"},
      {3.5, "N0", "4"},
      {0.125f, "0.00", "0.12"},
      {1007.4f, "0.00", "1007.40"},
      {-0.001f, "F2", "0.00"},
      {4, "D3", "004"},
      {-4, "D2", "-04"},
      {123, "D2", "123"},
  };
  for (const auto& [number, format, text] : cases) EXPECT_EQ(NumberText(number, format), text);

  // This form writes out all the places where the default format would use an exponent.
  EXPECT_EQ(PlainDecimalText(-0.000012), "-0.000012");
  EXPECT_EQ(PlainDecimalText(1.5e16), "15000000000000000");
  EXPECT_EQ(PlainDecimalText(3), "3");
}

TEST_F(NumberTextTest, RoundsHalvesToEven) {
  EXPECT_EQ(DollarLabelText(0.07f), "0.07");
  EXPECT_EQ(DollarLabelText(0.125), "0.12");
  EXPECT_EQ(DollarLabelText(2.999f), "3");
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(-3.5), -4);
  // A value beyond the int range saturates instead of overflowing.
  EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
}

TEST_F(NumberTextTest, OnlyLabelsFollowTheLanguage) {
  for (const char* code : {"de", "pt_BR"}) {
    LocalLanguage::SetLanguage(code);
    // Only numbers get the comma. The text argument "a.b" passes through unchanged.
    EXPECT_EQ(Format("{0:N2} {1} {2}", 1234.5f, 0.5f, "a.b"), "1.234,50 0,5 a.b");
    EXPECT_EQ(FormatInvariant("{0:N2} {1}", 1234.5f, 0.5f), "1,234.50 0.5");
    EXPECT_EQ(NumberText(0.5f), "0.5");
  }
}

TEST_F(NumberTextTest, FillsPlaceholdersOnceAndLeavesTheRest) {
  // Filled-in text is not scanned again, so the argument "{0}" stays as it is.
  EXPECT_EQ(Format("{1}{0:D2}:{1}", 7, std::string("{0}")), "{0}07:{0}");
  // Doubled braces stand for single ones, so {{{0}}} becomes {7}. A placeholder without an
  // argument, a number or a closing brace stays as written.
  EXPECT_EQ(Format("{{0}} {1} {x} {} {{{0}}} {0", 7), "{0} {1} {x} {} {7} {0");
}

TEST_F(NumberTextTest, ParsesOnlyWholeNumbersInRange) {
  EXPECT_EQ(ParseInt32("-2147483648"), std::numeric_limits<int>::min());
  EXPECT_EQ(ParseInt64("2147483648"), 2147483648LL);
  EXPECT_EQ(ParseFloat("1E+07"), 1e7f);
  EXPECT_EQ(ParseDouble("-0.05"), -0.05);
  for (const char* bad : {"", " 1", "1 ", "1.5", "1,000", "2147483648"}) EXPECT_FALSE(ParseInt32(bad)) << bad;
  // 1e39 is a proper number but lies beyond the largest float, about 3.4e38.
  for (const char* bad : {"", "1,5", "1.5x", "nan", "inf", "1e39"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST_F(NumberTextTest, WritesLongDates) {
  EXPECT_EQ(LongDateText("20240229"), "Thursday, February 29, 2024");
  LocalLanguage::SetLanguage(Language::German);
  EXPECT_EQ(LongDateText("20240303"), "Sonntag, 3. März 2024");
  LocalLanguage::SetLanguage(Language::Portuguese);
  EXPECT_EQ(LongDateText("20241228"), "sábado, 28 de dezembro de 2024");
  // "2024-1-1" has eight characters like a proper date, so checking the length alone would not
  // refuse it.
  for (const char* bad : {"", "20230229", "20241301", "2024011", "2024-1-1"}) EXPECT_FALSE(LongDateText(bad)) << bad;
}

}  // namespace
}  // namespace pellora
