#include "ui/dialogue_wrap.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Every character is 10 units wide, whatever its byte length.
float ten_per_character(std::string_view text) {
  float width = 0.0f;
  for (unsigned char byte : text) {
    if ((byte & 0xC0) != 0x80) width += 10.0f;
  }
  return width;
}

std::vector<std::string> wrap(std::string_view value, float max_width) {
  return ui::wrap_dialogue_lines(value, max_width, ten_per_character);
}

using Lines = std::vector<std::string>;

TEST(DialogueWrap, EmptyAndNarrowStrings) {
  EXPECT_TRUE(wrap("", 100).empty());
  EXPECT_EQ(wrap("航线确认", 100), Lines{"航线确认"});
  EXPECT_EQ(wrap("航线确认", 40), Lines{"航线确认"});  // exactly the width still fits
}

TEST(DialogueWrap, BreaksAtAnyCharacterWithoutWordLogic) {
  EXPECT_EQ(wrap("木星前哨已经肃清", 40), (Lines{"木星前哨", "已经肃清"}));
  EXPECT_EQ(wrap("hello world", 50), (Lines{"hello", " worl", "d"}));
}

TEST(DialogueWrap, ClosingPunctuationStaysOnThePreviousLine) {
  // The overflowing character is "。": it stays, the next character starts the new line.
  EXPECT_EQ(wrap("目标清除。继续", 40), (Lines{"目标清除。", "继续"}));
  // A run of the ten characters all stays behind, however far the line then overflows.
  EXPECT_EQ(wrap("收到！？……好", 20), (Lines{"收到！？……", "好"}));
  for (std::string_view mark : {"！", "。", "？", "」", "』", "，", "、", "；", "：", "…"}) {
    EXPECT_TRUE(ui::is_no_line_start(mark)) << mark;
    std::string text = "四字一句";
    text += mark;
    EXPECT_EQ(wrap(text, 40), Lines{text}) << mark;
  }
  EXPECT_FALSE(ui::is_no_line_start("「"));
  EXPECT_FALSE(ui::is_no_line_start("."));
}

TEST(DialogueWrap, CharacterWiderThanTheLineFormsItsOwnLine) {
  const auto wide = [](std::string_view text) {
    return text.find("W") != std::string_view::npos ? 100.0f : ten_per_character(text);
  };
  EXPECT_EQ(ui::wrap_dialogue_lines("aW。b", 30, wide), (Lines{"a", "W。", "b"}));
}

TEST(DialogueWrap, MalformedUtf8StillAdvances) {
  const std::string broken = "ab\xE6";  // a truncated three-byte sequence at the end
  const Lines lines = wrap(broken, 100);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], broken);
}

TEST(ArchiveWrap, BreaksAnywhereAndEndsRowsAtNewlines) {
  struct Case {
    std::string_view value;
    float width;
    Lines expected;
  };
  const Case cases[] = {
      {"", 40, {}},
      {"目标清除。继续", 40, {"目标清除", "。继续"}},       // a closing mark may begin a row here
      {"第一段\n\n第二段", 100, {"第一段", "", "第二段"}},  // an empty row between the newlines
      {"末尾换行\n", 100, {"末尾换行"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::wrap_lines(c.value, c.width, ten_per_character), c.expected) << c.value;
}

TEST(Typewriter, SpendsItsBudgetOnTheLinesInOrder) {
  const std::array<std::string_view, 2> lines = {"航线确认", "收到"};
  EXPECT_EQ(ui::typed_lines(lines, 0), (Lines{"", ""}));
  EXPECT_EQ(ui::typed_lines(lines, 3), (Lines{"航线确", ""}));
  EXPECT_EQ(ui::typed_lines(lines, 5), (Lines{"航线确认", "收"}));
  EXPECT_EQ(ui::typed_lines(lines, 99), (Lines{"航线确认", "收到"}));
  EXPECT_EQ(ui::character_count("ab航线"), 4);
  EXPECT_EQ(ui::first_characters("ab航线", 3), "ab航");
  EXPECT_EQ(ui::first_characters("ab", -1), "");
}

TEST(DescriptionSplit, AtTheFirstMarkAfterTheFirstCharacterElseAtHalf) {
  using Halves = std::array<std::string, 2>;
  struct Case {
    std::string_view value;
    Halves expected;
  };
  const Case cases[] = {
      {"每层增加左右侧弹；单轮20发后转为增伤", {"每层增加左右侧弹；", "单轮20发后转为增伤"}},
      {"回复；装甲；脉冲", {"回复；", "装甲；脉冲"}},  // the first mark only
      {"；回复二十装甲", {"；回复", "二十装甲"}},      // a leading mark does not count
      {"；回复；装甲", {"；回复；", "装甲"}},          // but one after it does
      {"自动寻敌持续吸附", {"自动寻敌", "持续吸附"}},  // half of the characters, not bytes
      {"自动寻敌持续", {"自动寻", "敌持续"}},
      {"高速机炮x", {"高速", "机炮x"}},  // odd counts put the extra one below
      {"", {"", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::split_description_lines(c.value), c.expected) << c.value;
}

}  // namespace
