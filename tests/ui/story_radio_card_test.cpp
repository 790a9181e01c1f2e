/*
 * Checks the story radio card, the log toast and the chapter banner of the flight HUD by reading
 * back what was drawn. Each test sets the game's clocks and texts directly, draws one frame, and
 * looks up the recorded rectangles, texts, circles and lines by their exact size or wording. No
 * time passes between frames, so every animation is sampled at a chosen clock value. The radio and
 * banner clocks count up from the start, while the toast clock holds the time left.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/dialogue_wrap.h"
#include "ui/palette.h"

namespace {

using engine::CanvasRecord;
using engine::CanvasRecordKind;
using hud_recording::drew_text;
using hud_recording::text_record;

// 38 and 29 characters.
const std::string LINE1 = "猎隼，这里是猎户座指挥：木星外环侦测到寄生潮前锋，保持编队，准备迎敌。一二三";
// Each character takes several bytes in UTF-8, so the tests cut and count with the ui helpers, not
// with std::string sizes.
const std::string LINE2 = "重复，保持编队。寄生潮前锋正在逼近外环防线，各机注意一二三";

class StoryRadioCard : public HudTest {
 protected:
  // The card, toast and banner are expected in Play mode only, so every test starts there.
  StoryRadioCard() { game.mode = GameMode::Play; }

  void radio(const char* channel, double clock, double duration = 4.8) {
    game.story_radio_active = true;
    game.story_radio_ch = channel;
    game.story_radio_line1 = LINE1;
    game.story_radio_line2 = LINE2;
    game.story_radio_clock = clock;
    game.story_radio_duration = duration;
  }
  void toast(double clock) {
    game.new_log_toast_clock = clock;
    game.new_log_toast_title = "TAPE-04 · 铁砧 · 破冰殿后者";
  }
  void banner(double clock) {
    game.chapter_banner_clock = clock;
    game.chapter_banner_en = "CHAPTER 01 // JUPITER";
    game.chapter_banner_cn = "掠过木星";
    game.chapter_banner_sub = "木星外环 · 寄生潮前锋";
  }
  // The tests rely on each draw replacing the previous frame's records: a strip shown in one frame
  // must not be found after a later frame without it.
  void draw() { hud.draw(); }

  // The card: the dark fill 482 by 68 at the card's top.
  std::optional<CanvasRecord> card() const {
    // The size is the card's only identifier here. A change to its width or height makes this
    // return nullopt, and every test that looks for the card then fails. Both numbers are exact as
    // floats, so == is reliable.
    for (const CanvasRecord& record : hud_recording::of_kind(hud.canvas, CanvasRecordKind::Rect)) {
      if (record.rect.w == 482.0f && record.rect.h == 68.0f) return record;
    }
    return std::nullopt;
  }
  std::optional<CanvasRecord> toast_strip() const {
    for (const CanvasRecord& record : hud_recording::of_kind(hud.canvas, CanvasRecordKind::Rect)) {
      if (record.rect.w == 332.0f && record.rect.h == 30.0f) return record;
    }
    return std::nullopt;
  }
  // The waveform's bars: the rects 2.5 units wide.
  std::vector<CanvasRecord> bars() const {
    std::vector<CanvasRecord> found;
    for (const CanvasRecord& record : hud_recording::of_kind(hud.canvas, CanvasRecordKind::Rect)) {
      // Any other rectangle 2.5 wide on the HUD would be counted as a bar too.
      if (record.rect.w == 2.5f) found.push_back(record);
    }
    return found;
  }
};

TEST_F(StoryRadioCard, SlidesInTransparentWithThreeCharactersAndSettlesAfterAQuarterSecond) {
  radio("orion", 0.0);
  draw();
  ASSERT_TRUE(card());
  EXPECT_FLOAT_EQ(card()->rect.x, 36.0f - 18.0f);
  EXPECT_FLOAT_EQ(card()->rect.y, 192.0f);
  EXPECT_FLOAT_EQ(card()->opacity, 0.0f);
  EXPECT_TRUE(drew_text(hud.canvas, ui::first_characters(LINE1, 3)));

  // Just short of a quarter second, the 18-unit offset is gone and the card is opaque.
  radio("orion", 0.24);
  draw();
  EXPECT_FLOAT_EQ(card()->rect.x, 36.0f);
  EXPECT_FLOAT_EQ(card()->opacity, 1.0f);
}

TEST_F(StoryRadioCard, TypesTheSecondLineOnlyOnceTheFirstIsComplete) {
  // The clock values below are worked out from these two lengths, so a changed line must stop the
  // test here.
  ASSERT_EQ(ui::character_count(LINE1), 38);
  ASSERT_EQ(ui::character_count(LINE2), 29);
  // Typing runs at 42 characters a second. The extra 0.001 s keeps rounding from landing just
  // under a whole character, so this clock shows 37 of the 38.
  radio("orion", 37.0 / 42.0 + 0.001);
  draw();
  EXPECT_FALSE(drew_text(hud.canvas, LINE1));
  EXPECT_TRUE(drew_text(hud.canvas, ui::first_characters(LINE1, 37)));
  EXPECT_FALSE(drew_text(hud.canvas, ui::first_characters(LINE2, 1)));

  // 39 characters' worth of time: 38 finish the first line and one is left for the second.
  radio("orion", 39.0 / 42.0 + 0.001);
  draw();
  EXPECT_TRUE(drew_text(hud.canvas, LINE1));
  EXPECT_TRUE(drew_text(hud.canvas, ui::first_characters(LINE2, 1)));

  // 38 + 29 = 67, the first moment at which both lines are complete.
  radio("orion", 67.0 / 42.0 + 0.001);
  draw();
  ASSERT_TRUE(drew_text(hud.canvas, LINE2));
  // The second line sits on its own baseline under the first.
  EXPECT_GT(text_record(hud.canvas, LINE2).rect.y, text_record(hud.canvas, LINE1).rect.y);
}

struct ChannelCase {
  const char* channel;
  const char* badge;
  // True when the scope is drawn with circles in place of the waveform bars.
  bool ring;
};

class RadioChannel : public StoryRadioCard, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(RadioChannel, ShowsItsBadgeAndScope) {
  radio(GetParam().channel, 1.0);
  draw();
  EXPECT_TRUE(drew_text(hud.canvas, GetParam().badge));
  if (GetParam().ring) {
    EXPECT_TRUE(bars().empty());
    EXPECT_FALSE(hud_recording::of_kind(hud.canvas, CanvasRecordKind::Circle).empty());
  } else {
    EXPECT_EQ(bars().size(), 9u);
  }
}

// The last argument names each case after its channel, so channel strings must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Channels, RadioChannel,
                         ::testing::Values(ChannelCase{"thought", "内心独白", true},
                                           ChannelCase{"pilot", "CABIN MIC", false},
                                           ChannelCase{"orion", "VHF LIVE", false},
                                           ChannelCase{"intercept", "VHF LIVE", false},
                                           ChannelCase{"earth", "VHF LIVE", false},
                                           ChannelCase{"alert", "VHF LIVE", false},
                                           // A channel not in the table reads as the ship computer's.
                                           ChannelCase{"static", "VHF LIVE", false}),
                         [](const auto& info) { return std::string(info.param.channel); });

TEST_F(StoryRadioCard, AnUnknownChannelTakesTheComputersTagAndCyan) {
  radio("static", 1.0);
  draw();
  const std::vector<CanvasRecord> wave = bars();
  ASSERT_FALSE(wave.empty());
  // Colours are compared whole, so both the cyan and its 0.92 fade must match.
  EXPECT_EQ(wave.front().color, ui::faded(ui::ORION_CYAN, 0.92f));
}

TEST_F(StoryRadioCard, TheWaveShrinksWithTheEnvelopeButNeverBelowThreeUnits) {
  // Within the last 0.6 s the swing follows the envelope, never under its 15 % floor.
  for (const double before_end : {0.55, 0.3, 0.05}) {
    SCOPED_TRACE(before_end);
    radio("orion", 4.8 - before_end);
    draw();
    // 0.55 s before the end gives about 0.92 and 0.3 s gives 0.5, but 0.05 s gives 0.083, which
    // the floor lifts to 0.15. The tallest bar allowed is then about 26.1, 14.25 and 4.28 units.
    const float envelope = std::clamp(float(before_end) / 0.6f, 0.15f, 1.0f);
    for (const CanvasRecord& bar : bars()) {
      EXPECT_GE(bar.rect.h, 3.0f);
      EXPECT_LE(bar.rect.h, std::max(3.0f, 30.0f * 0.95f * envelope) + 0.01f);
    }
  }
  // The card fades over its last 0.35 s.
  radio("orion", 4.8 - 0.175);
  // 0.175 s is half of the 0.35 s fade, hence an opacity of 0.5.
  draw();
  EXPECT_NEAR(card()->opacity, 0.5f, 0.01f);
}

TEST_F(StoryRadioCard, TheToastTakesTheCardsPlaceOrStacksUnderIt) {
  toast(4.0);
  draw();
  ASSERT_TRUE(toast_strip());
  // With no message playing, the strip sits at the same x and y as a settled card.
  EXPECT_FLOAT_EQ(toast_strip()->rect.y, 192.0f);
  EXPECT_FLOAT_EQ(toast_strip()->rect.x, 36.0f);
  EXPECT_TRUE(drew_text(hud.canvas, "▣ 黑匣子已解密 · TAPE-04 · 铁砧 · 破冰殿后者"));

  // A message that starts pushes the toast under the card in the same frame.
  radio("orion", 0.0);
  // The card is still fully transparent at clock 0, yet the toast already makes room: 192 + 68 + 8
  // = 268.
  draw();
  EXPECT_FLOAT_EQ(toast_strip()->rect.y, 192.0f + 68.0f + 8.0f);

  // The toast fades over its last 0.45 s and is gone at 0 or without a title.
  game.story_radio_active = false;
  // Half of the 0.45 s fade is left, so the opacity is 0.5.
  toast(0.225);
  draw();
  EXPECT_NEAR(toast_strip()->opacity, 0.5f, 0.001f);
  toast(0.0);
  draw();
  EXPECT_FALSE(toast_strip());
  toast(2.0);
  // The clock still has 2 s left here, so the empty title alone must hide the strip.
  game.new_log_toast_title.clear();
  draw();
  EXPECT_FALSE(toast_strip());
}

TEST_F(StoryRadioCard, NothingShowsOutsideFlight) {
  radio("orion", 1.0);
  toast(2.0);
  banner(1.0);
  // All three elements stay active throughout, so the mode is the only thing that can hide them.
  for (const GameMode mode : {GameMode::Pause, GameMode::Upgrade, GameMode::Ready}) {
    game.mode = mode;
    draw();
    EXPECT_FALSE(card()) << int(mode);
    EXPECT_FALSE(toast_strip()) << int(mode);
    EXPECT_FALSE(drew_text(hud.canvas, "掠过木星")) << int(mode);
  }
}

struct BannerCase {
  double clock;
  bool shown;
  float alpha;
  // Half the length of the horizontal rule, in canvas units.
  float rule_half_width;
};

class ChapterBanner : public StoryRadioCard, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(ChapterBanner, RisesHoldsAndFades) {
  banner(GetParam().clock);
  draw();
  // Hidden cases stop after this check, since they have no text records to measure.
  ASSERT_EQ(drew_text(hud.canvas, "掠过木星"), GetParam().shown);
  if (!GetParam().shown) return;
  EXPECT_NEAR(text_record(hud.canvas, "木星外环 · 寄生潮前锋").color.a, 0.9f * GetParam().alpha, 0.002f);
  // The title over its shadow, 1.2 units right and down.
  std::vector<CanvasRecord> titles;
  // The records come in drawing order, so the shadow is titles[0] and the title on top of it is
  // titles[1].
  for (const CanvasRecord& text : hud_recording::of_kind(hud.canvas, CanvasRecordKind::Text)) {
    if (text.text == "掠过木星") titles.push_back(text);
  }
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_NEAR(titles[0].color.a, 0.62f * GetParam().alpha, 0.002f);
  EXPECT_NEAR(titles[0].rect.x - titles[1].rect.x, 1.2f, 0.01f);
  // The middle of the title, not its left edge, must lie at x 720.
  EXPECT_NEAR(titles[1].rect.x + titles[1].rect.w * 0.5f, 720.0f, 0.5f);
  bool rule_found = false;
  for (const CanvasRecord& line : hud_recording::of_kind(hud.canvas, CanvasRecordKind::Line)) {
    // The rule is recognised by its y alone; rule_found makes the test fail if no such line was
    // drawn, instead of passing with nothing measured.
    if (line.points.size() == 2 && line.points[0].y == 335.0f) {
      rule_found = true;
      EXPECT_NEAR((line.points[1].x - line.points[0].x) * 0.5f, GetParam().rule_half_width, 0.01f);
    }
  }
  EXPECT_TRUE(rule_found);
}

INSTANTIATE_TEST_SUITE_P(Clock, ChapterBanner,
                         ::testing::Values(BannerCase{0.0, false, 0.0f, 0.0f},
                                           BannerCase{0.19, true, 0.5f, 196.0f * 0.875f},
                                           BannerCase{0.38, true, 1.0f, 196.0f},
                                           BannerCase{2.22, true, 1.0f, 196.0f},
                                           BannerCase{2.51, true, 0.5f, 196.0f},
                                           BannerCase{2.8, false, 0.0f, 0.0f}));

}  // namespace
