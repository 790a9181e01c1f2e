/*
 * Draws the HUD of a booted game in play and reads the recorded canvas back, to check what the
 * banners and the bounty and boss headers show. The tests write plain fields on the game, draw,
 * then look for exact texts, colours or positions in the records. Several tests draw more than
 * once and carry their fields over from step to step, so the order of the assignments matters. The
 * outranking states of the notice line run as a parameterized suite, one row for each state.
 */
#include <algorithm>
#include <string>

#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/hud_screens.h"
#include "ui/palette.h"

namespace {

using hud_recording::drew_text;
using hud_recording::text_record;
using hud_recording::texts;

// The constructor raises this text and the tests search the canvas for it, so both sides have to
// use this one constant.
constexpr const char* NOTICE = "维修补给 / 装甲 +20";

class FlightBanners : public HudTest {
 protected:
  // With 2.0 seconds left the notice is drawn at the first draw, which the tests that start with a
  // bare hud.draw() count on.
  FlightBanners() {
    game.mode = GameMode::Play;
    game.notice = NOTICE;
    game.notice_time = 2.0;
  }

  // The vertical middle of a drawn text, to tell the two banner rows apart.
  float middle_of(std::string_view value) const {
    // The rect is that of the drawn text, not of its row, so callers compare its middle with a
    // tolerance of 4 units.
    const engine::CanvasRecord record = text_record(hud.canvas, value);
    return record.rect.y + record.rect.h * 0.5f;
  }
};

// A state that outranks the notice line.
struct OutrankCase {
  const char* name;
  void (*arrange)(Flight&);
};

class NoticeOutranked : public FlightBanners, public ::testing::WithParamInterface<OutrankCase> {};

TEST_P(NoticeOutranked, HidesTheNotice) {
  // The first draw proves that the notice shows before the state is arranged. Without it, a notice
  // that is missing for some other reason would pass every row. The check after the second draw
  // also needs hud.draw() to start from an empty canvas.
  hud.draw();
  ASSERT_TRUE(drew_text(hud.canvas, NOTICE));
  GetParam().arrange(game);
  hud.draw();
  EXPECT_FALSE(drew_text(hud.canvas, NOTICE));
}

// The last row is not a rival banner: with notice_time at zero the notice has simply run out. The
// names become test names, so they must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(States, NoticeOutranked,
                         ::testing::Values(OutrankCase{"tutorial", [](Flight& g) { g.tutorial_mode = true; }},
                                           OutrankCase{"resonance_banner",
                                                       [](Flight& g) { g.resonance_banner_time = 4.0; }},
                                           OutrankCase{"boss_zone", [](Flight& g) { g.boss_zone_visible = true; }},
                                           OutrankCase{"hint_card", [](Flight& g) { g.active_hint_time = 1.0; }},
                                           OutrankCase{"hint_done_card", [](Flight& g) { g.hint_done_time = 0.4; }},
                                           OutrankCase{"expired", [](Flight& g) { g.notice_time = 0.0; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlightBanners, NoticeFadesOverItsLastMoment) {
  // Opacity is one half with 0.225 seconds left, which puts the start of a linear fade at 0.45
  // seconds.
  game.notice_time = 0.225;
  hud.draw();
  EXPECT_NEAR(text_record(hud.canvas, NOTICE).color.a, 0.5f, 1e-4f);
}

// The chapter banner lies mid-screen, the notice in its row under the header: a cycle's notice,
// raised with the cycle's banner, shows for its whole time beside it, in either row.
TEST_F(FlightBanners, NoticeShowsBesideTheChapterBanner) {
  game.notice_time = 3.0;
  game.chapter_banner_clock = 1.0;
  game.chapter_banner_cn = "无尽澜钺 · 永恒守望";
  // boss_spawned brings up the boss header, which moves the notice to its lower row; that row too
  // has to end above the strip.
  for (const bool header : {false, true}) {
    game.boss_spawned = header;
    hud.draw();
    ASSERT_TRUE(drew_text(hud.canvas, NOTICE)) << header;
    ASSERT_TRUE(drew_text(hud.canvas, "无尽澜钺 · 永恒守望")) << header;
    const engine::Rect2 notice = text_record(hud.canvas, NOTICE).rect;
    // The banner's backing strip spans y 298 to 406.
    EXPECT_LT(notice.y + notice.h, 298.0f) << header;
  }
}

TEST_F(FlightBanners, NoticeAndResonanceMoveToTheSecondRowUnderAHeader) {
  hud.draw();
  // The expected middle is 127 without a header and 195 under one, so the notice drops by 68
  // units.
  EXPECT_NEAR(middle_of(NOTICE), 114.0f + 13.0f, 4.0f);

  game.bounty_active = true;
  hud.draw();
  EXPECT_NEAR(middle_of(NOTICE), 182.0f + 13.0f, 4.0f);

  // The notice is expired first, so that the resonance banner is alone in the row. Its middle is
  // 191 under the bounty header and 135 without it, a drop of 56 units, and the title gets a star
  // and two spaces in front when drawn.
  game.notice_time = 0.0;
  game.resonance_banner_title = "连锁共振";
  game.resonance_banner_sub = "弹幕分裂 +2";
  game.resonance_banner_time = 4.0;
  hud.draw();
  EXPECT_NEAR(middle_of("★  连锁共振"), 174.0f + 17.0f, 4.0f);
  game.bounty_active = false;
  hud.draw();
  EXPECT_NEAR(middle_of("★  连锁共振"), 118.0f + 17.0f, 4.0f);
  EXPECT_TRUE(drew_text(hud.canvas, "弹幕分裂 +2"));
}

TEST_F(FlightBanners, BountyHeaderFollowsItsShield) {
  game.bounty_active = true;
  game.bounty_max_hp = 900.0;
  game.bounty_hp = 900.0;
  // Living pods give the shield text and the first number in the brackets. At 24.0 seconds the
  // jump timer is still in its pale colour.
  game.bounty_pods_alive = 2;
  game.bounty_timer = 24.0;
  hud.draw();
  EXPECT_TRUE(drew_text(hud.canvas, "AEGIS-G9 黄金武装护航旗舰  ·  护盾翼舱在线 [2/2]"))
      << ::testing::PrintToString(texts(hud.canvas));
  EXPECT_EQ(text_record(hud.canvas, "跃迁 24.0s").color, engine::rgb_hex(0xffe6a0));

  // With no pods left and break time running, the header shows the collapse, and the pause time of
  // 6.0 takes the place of the jump timer, although bounty_timer still holds 24.0.
  game.bounty_pods_alive = 0;
  game.bounty_shield_break_time = 6.0;
  hud.draw();
  EXPECT_TRUE(drew_text(hud.canvas, "AEGIS-G9 黄金武装护航旗舰  ·  护盾崩溃 · 易伤 ×1.45"));
  EXPECT_TRUE(drew_text(hud.canvas, "跃迁暂停 6.0s"));

  // Once the break time is spent the shield reads as gone and the timer returns. At 5.9 seconds it
  // is vermilion, so the colour changes somewhere between 24.0 and 5.9.
  game.bounty_shield_break_time = 0.0;
  game.bounty_timer = 5.9;
  hud.draw();
  EXPECT_TRUE(drew_text(hud.canvas, "AEGIS-G9 黄金武装护航旗舰  ·  护盾已失效"));
  EXPECT_EQ(text_record(hud.canvas, "跃迁 5.9s").color, ui::VERMILION);
}

TEST_F(FlightBanners, BossHeaderShowsPhaseAndCoreStatus) {
  game.boss_spawned = true;
  game.boss_max = 1000.0;
  game.boss_health = 640.0;
  game.boss_phase = 2;
  hud.draw();
  EXPECT_TRUE(drew_text(hud.canvas, game.boss_title()));
  EXPECT_EQ(text_record(hud.canvas, "PHASE II · 过载").color, engine::rgb_hex(0xff7658));
  EXPECT_TRUE(drew_text(hud.canvas, "摧毁炮台 · 暴露核心"));

  // A phase beyond the third reads as PHASE III. The exposure time replaces the line about the
  // turrets, and the hit notice is joined to it after the slashes, so the test looks for one
  // combined string.
  game.boss_phase = 7;
  game.boss_exposure = 2.0;
  game.boss_hit_notice = "装甲命中 · 32%伤害";
  game.boss_hit_notice_time = 0.2;
  hud.draw();
  EXPECT_TRUE(drew_text(hud.canvas, "PHASE III · 临界"));
  const std::string hit_line = "核心暴露 2.0s · 集火核心   //   装甲命中 · 32%伤害";
  ASSERT_TRUE(drew_text(hud.canvas, hit_line)) << ::testing::PrintToString(texts(hud.canvas));
  EXPECT_EQ(text_record(hud.canvas, hit_line).color, ui::CYAN);

  game.boss_phase = 1;
  hud.draw();
  EXPECT_TRUE(drew_text(hud.canvas, "PHASE I"));
}

// The health share is 640 / 1000 = 0.64 and the notch lies at 0.65 of a bar that starts at 455 and
// is 530 wide. The fill should end near 794.2 and the notch is at 799.5, a gap of 5.3 that fits
// the 6 units allowed.
TEST_F(FlightBanners, BossBarSitsJustLeftOfItsPhaseNotch) {
  game.boss_spawned = true;
  game.boss_max = 1000.0;
  game.boss_health = 640.0;
  // Calling the header's own function keeps the rects and lines of the other HUD parts out of the
  // search below.
  ui::_draw_boss_header(hud, game, hud.frame_values());
  const auto ticks = hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::Line);
  float fill_end = 0.0f;
  for (const auto& record : hud_recording::of_kind(hud.canvas, engine::CanvasRecordKind::Rect)) {
    // Matches on the red channel and a high alpha alone, and the last match in drawing order wins.
    // Another nearly opaque rect with the same red drawn after the fill would be taken for it.
    if (record.color.r == ui::VERMILION.r && record.color.a > 0.9f) fill_end = record.rect.x + record.rect.w;
  }
  const float notch_x = 455.0f + 530.0f * 0.65f;
  EXPECT_LT(fill_end, notch_x);
  EXPECT_GT(fill_end, notch_x - 6.0f);
  // This is an exact float comparison, so notch_x has to come out bit for bit as the header
  // computes it.
  EXPECT_TRUE(std::any_of(ticks.begin(), ticks.end(), [&](const auto& t) { return t.points[0].x == notch_x; }));
}

}  // namespace
