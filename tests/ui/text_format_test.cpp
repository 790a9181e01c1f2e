/*
 * Pins down how format_text fills printf-style patterns from a braced list of numbers and strings.
 * The cases go from ordinary conversions to extreme numbers, stray percent signs and arguments
 * that are missing or of the wrong kind, where the result must still be readable text.
 */
#include "ui/text_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using ui::format_text;

TEST(TextFormat, FillsTheGamesConversions) {
  EXPECT_EQ(format_text("无尽澜钺 · 周期 %02d", {3}), "无尽澜钺 · 周期 03");
  EXPECT_EQ(format_text("%07d", {4210}), "0004210");
  // 2.25 is exact in binary, so the tie rounds to the even digit: 2.2, not 2.3.
  EXPECT_EQ(format_text("核心暴击 ×%.1f", {2.25}), "核心暴击 ×2.2");
  EXPECT_EQ(format_text("%.0f 米", {12.6}), "13 米");
  EXPECT_EQ(format_text("共振：%s", {"弹幕风暴"}), "共振：弹幕风暴");
  EXPECT_EQ(format_text("正在跳过并返回机库  %d%%", {42}), "正在跳过并返回机库  42%");
  EXPECT_EQ(format_text("%d / %d", {7, 12}), "7 / 12");
}

TEST(TextFormat, WholeNumberOfAFractionIsCutTowardZero) {
  EXPECT_EQ(format_text("%d", {9.99}), "9");
  EXPECT_EQ(format_text("%d", {-2.7}), "-2");
}

// Reals no whole number type holds are shown as written instead of being cut into garbage.
TEST(TextFormat, RealsOutsideTheWholeNumberRangeAreShownAsWritten) {
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    const char* pattern;
    double value;
    const char* shown;
  } cases[] = {
      {"%d", 1e20, "100000000000000000000"},
      {"%d", -9.5e18, "-9500000000000000000"},
      {"%d", 9223372036854774784.0, "9223372036854774784"},  // the largest real below 2^63
      {"%d", 9223372036854775808.0, "9223372036854775808"},
      {"%d", std::nan(""), "nan"},
      {"%d", infinity, "inf"},
      {"%d", -infinity, "-inf"},
      {"%05d", std::nan(""), "  nan"},
  };
  // The whole-number range ends at -2^63 and just below 2^63, so -9.5e18 falls outside it. In the
  // "%05d" case nan is padded with spaces, not zeros.
  for (const auto& c : cases) EXPECT_EQ(format_text(c.pattern, {c.value}), c.shown) << c.pattern << " " << c.value;
  // A long result is never cut to a buffer's length.
  EXPECT_EQ(format_text("%s", {1e300}).size(), 301u + 7u);
  // 100 columns plus the two brackets.
  EXPECT_EQ(format_text("[%100d]", {7}).size(), 102u);
}

TEST(TextFormat, BarePercentIsShownAsWritten) {
  EXPECT_EQ(format_text("装甲命中 · 32%伤害", {}), "装甲命中 · 32%伤害");
  EXPECT_EQ(format_text("100%", {}), "100%");
  // The bare percent must not use up the argument, which belongs to the %d after it.
  EXPECT_EQ(format_text("50% %d", {3}), "50% 3");
  EXPECT_EQ(format_text("%q %", {}), "%q %");
}

TEST(TextFormat, ArgumentsAreNeverFormats) {
  // A pad name with printf conversions in it is only data.
  EXPECT_EQ(format_text("设置 [%s]", {"%s%n%x Pad"}), "设置 [%s%n%x Pad]");
  EXPECT_EQ(format_text("%s", {std::string("100%")}), "100%");
}

TEST(TextFormat, MissingOrMismatchedArgumentsStayReadable) {
  // With no argument left, the conversion itself stays in the text.
  EXPECT_EQ(format_text("击毁 %d 架", {}), "击毁 %d 架");
  EXPECT_EQ(format_text("%d", {"十"}), "十");
  EXPECT_EQ(format_text("×%s", {5}), "×5");
}

}  // namespace
