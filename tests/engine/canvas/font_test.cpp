/*
 * Loads fonts from a file or by installed family name, then checks their measurements and which
 * face supplies a given character. A font can draw on other faces for characters it lacks, so
 * several results depend on the machine: it needs a CJK family, Noto Sans CJK SC, DejaVu Sans and
 * some font with the ↺ sign installed.
 */
#include "engine/canvas/font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

Font base_font() { return Font::from_file("assets/NotoSansSC-Regular.otf"); }

TEST(Font, AbsentFileFallsBackToInstalledCjkFamily) {
  const Font font = Font::from_file("no/such/font.otf");
  ASSERT_TRUE(font.valid());
  EXPECT_NE(font.name().find("CJK"), std::string::npos) << font.name();
  EXPECT_TRUE(font.has_glyph(U'中'));
}

// A default-constructed font can still be queried: it answers zero or false.
TEST(Font, EmptyFontMeasuresNothing) {
  const Font none;
  EXPECT_FALSE(none.valid());
  EXPECT_EQ(none.width("abc", 20.0f), 0.0f);
  EXPECT_EQ(none.ascent(20.0f), 0.0f);
  EXPECT_FALSE(none.has_glyph(U'a'));
}

TEST(Font, WidthGrowsWithSizeAndText) {
  const Font font = base_font();
  struct Case {
    std::string shorter;
    float shorter_size;
    std::string longer;
    float longer_size;
  };
  // Pairs differ in size alone or in text alone. The last one shows that a space has a width while
  // an empty string has none.
  const std::vector<Case> cases = {
      {"ODC", 12.0f, "ODC", 24.0f},       {"作战", 16.0f, "作战", 48.0f}, {"1", 20.0f, "12345", 20.0f},
      {"航", 20.0f, "航母战斗群", 20.0f}, {"", 20.0f, " ", 20.0f},
  };
  for (const Case& c : cases) {
    EXPECT_LT(font.width(c.shorter, c.shorter_size), font.width(c.longer, c.longer_size))
        << c.shorter << " vs " << c.longer;
  }
  // Layout is linear in size, so measuring at design size matches any window.
  EXPECT_NEAR(font.width("作战 ODC 07", 40.0f), 2.0f * font.width("作战 ODC 07", 20.0f), 1e-3f);
}

TEST(Font, AscentAndDescentArePositiveDistances) {
  const Font font = base_font();
  for (float size : {10.0f, 24.0f, 48.0f}) {
    EXPECT_GT(font.ascent(size), 0.5f * size);
    EXPECT_GT(font.descent(size), 0.0f);
    EXPECT_LT(font.descent(size), font.ascent(size));
  }
}

TEST(Font, MixedCjkAndLatinMeasureAsTheSumOfTheirParts) {
  const Font font = base_font();
  const float mixed = font.width("第3阶段 BOSS", 20.0f);
  // Measuring in pieces must give the same total, so nothing may be adjusted where Chinese and
  // Latin text meet.
  EXPECT_NEAR(mixed, font.width("第3阶段", 20.0f) + font.width(" BOSS", 20.0f), 1e-3f);
  // CJK glyphs are full width: one em each.
  EXPECT_NEAR(font.width("阶段", 20.0f), 40.0f, 0.5f);
}

TEST(Font, GlyphOnlyAnotherInstalledFontHasIsFoundThere) {
  const Font font = base_font();
  // has_glyph also counts characters that only a fallback face can supply; the next check shows
  // that ↺ comes from a different face than 中.
  ASSERT_TRUE(font.has_glyph(U'↺'));
  EXPECT_NE(font.face_name_for(U'↺'), font.face_name_for(U'中'));
  EXPECT_GT(font.width("↺", 20.0f), 0.0f);
}

TEST(Font, MalformedUtf8MeasuresWithoutCrashing) {
  const Font font = base_font();
  // A byte that never occurs in UTF-8, then a three-byte character cut off after two; the bad
  // bytes must still add width.
  const std::string broken = "A\xff\xe4\xb8";
  EXPECT_GT(font.width(broken, 20.0f), font.width("A", 20.0f));
}

TEST(Font, EmboldeningWidensAndRenames) {
  const Font regular = base_font();
  const Font semi = regular.emboldened(0.16f);
  const Font bold = regular.emboldened(0.34f);
  EXPECT_LT(regular.width("航母", 20.0f), semi.width("航母", 20.0f));
  EXPECT_LT(semi.width("航母", 20.0f), bold.width("航母", 20.0f));
  // Canvas text records identify their font by name, so each strength needs a name of its own.
  EXPECT_NE(regular.name(), semi.name());
  EXPECT_NE(semi.name(), bold.name());
  // Emboldening leaves the ascent alone, so switching weight does not move the baseline.
  EXPECT_EQ(regular.ascent(20.0f), bold.ascent(20.0f));
  // A negative strength does not thin the font.
  EXPECT_EQ(regular.emboldened(-1.0f).width("航母", 20.0f), regular.width("航母", 20.0f));
}

TEST(Font, SystemFamiliesThatAreNotInstalledArePassedOver) {
  const Font fallback = base_font().emboldened(0.34f);
  const std::vector<std::string> families = {"PingFang SC", "Hiragino Sans GB", "Helvetica Neue", "Noto Sans CJK SC"};
  const Font bold = Font::from_system(families, 600, fallback);
  ASSERT_TRUE(bold.valid());
  // Searching backwards from position 0 can only match at the start, so this is a prefix test that
  // allows a suffix after the family name.
  EXPECT_EQ(bold.name().rfind("Noto Sans CJK SC", 0), 0u) << bold.name();
  EXPECT_NE(bold, fallback);

  const std::vector<std::string> absent = {"No Such Family 1", "No Such Family 2"};
  // With no family found, the result compares equal to the fallback that was passed in.
  EXPECT_EQ(Font::from_system(absent, 400, fallback), fallback);
}

TEST(Font, SystemFontTakesGlyphsItLacksFromItsFallback) {
  const Font fallback = base_font();
  const std::vector<std::string> latin_only = {"DejaVu Sans"};
  const Font numbers = Font::from_system(latin_only, 700, fallback);
  ASSERT_TRUE(numbers.valid());
  EXPECT_EQ(numbers.face_name_for(U'7').rfind("DejaVu Sans", 0), 0u);
  // DejaVu Sans has no Chinese characters, so 中 must come from the same face the fallback uses.
  EXPECT_EQ(numbers.face_name_for(U'中'), fallback.face_name_for(U'中'));
}

}  // namespace
}  // namespace engine
