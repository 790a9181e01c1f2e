/*
 * Checks the hint card by writing hint fields straight into the game state, drawing the HUD and
 * searching what the canvas recorded for texts and rectangles. The fixture's show() puts up a card
 * at rest, and card_face() finds its background, from which place, size and stripe are judged.
 * Further tests cover the done card that replaces the hint, the tutorial's skip label and pips,
 * and touch controls, under which neither card appears. State carries over between draws inside
 * one test, so each step changes just the fields it is about.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/palette.h"

namespace {

using engine::CanvasRecordKind;
using hud_recording::drew_text;
using hud_recording::of_kind;
using hud_recording::text_record;

class HintCard : public HudTest {
 protected:
  HintCard() { game.mode = GameMode::Play; }

  // An age of 1.0 is past the 0.26 at which the entrance test finds the card at its resting place,
  // so a test that leaves the age alone sees a card that has stopped moving.
  void show(const char* key, const char* text, const char* sub = "") {
    game.active_hint_key = key;
    game.active_hint_text = text;
    game.active_hint_sub = sub;
    game.active_hint_time = 5.0;
    game.active_hint_age = 1.0;
  }
  // The card's face: the widest rectangle in the card's dark fill.
  engine::CanvasRecord card_face() const {
    engine::CanvasRecord widest;
    for (const auto& record : of_kind(hud.canvas, CanvasRecordKind::Rect)) {
      // Alpha is left out of the match, so a face of any opacity counts.
      const bool card_fill = record.color.r == ui::VOID_BLACK.r && record.color.g == ui::VOID_BLACK.g &&
                             record.color.b == ui::VOID_BLACK.b;
      if (card_fill && record.rect.w > widest.rect.w) widest = record;
    }
    // With no matching rectangle this is a default record, not an error.
    return widest;
  }
};

TEST_F(HintCard, KeyBoxLabelAndStripeFollowTheKey) {
  struct Case {
    const char* key;
    const char* label;
    engine::Color stripe;
  };
  const engine::Color amber = ui::MUSTARD, teal = ui::TEAL;
  // MOVE and STATS are the keys whose label differs from the key name; the stripe colour depends
  // on the key as well.
  const Case cases[] = {
      {"MOVE", "WASD / 鼠标", amber}, {"ENTER", "ENTER", amber}, {"E", "E", amber},           {"SPACE", "SPACE", teal},
      {"STATS", "C", teal},           {"Q", "Q", ui::VERMILION}, {"F9", "F9", ui::VERMILION},
  };
  for (const Case& c : cases) {
    show(c.key, "标题");
    hud.draw();
    EXPECT_TRUE(drew_text(hud.canvas, c.label)) << c.key;
    const engine::Rect2 face = card_face().rect;
    const auto stripes = of_kind(hud.canvas, CanvasRecordKind::Rect);
    // The stripe is recognised by sharing the face's exact left edge and being 3.5 wide, so moving
    // or resizing it fails here even when its colour is right.
    const bool striped = std::any_of(stripes.begin(), stripes.end(), [&](const engine::CanvasRecord& r) {
      return r.rect.x == face.x && r.rect.w == 3.5f && r.color == c.stripe;
    });
    EXPECT_TRUE(striped) << c.key;
  }
}

TEST_F(HintCard, SizeAndPlaceFollowTheTextsAndTheTopLane) {
  show("Q", "按 Q 切换主 / 副武器（激光）", "激光适合集火精英 · 热量条满后自动切回主炮");
  hud.draw();
  EXPECT_EQ(card_face().rect.h, 62.0f);
  EXPECT_EQ(card_face().rect.y, 124.0f);
  // 720 is the middle of the 1440-unit design width.
  EXPECT_NEAR(card_face().rect.x + card_face().rect.w * 0.5f, 720.0f, 1e-3f);
  EXPECT_GE(card_face().rect.w, 472.0f);

  show("Q", "按 Q 切换主 / 副武器（激光）");
  hud.draw();
  EXPECT_EQ(card_face().rect.h, 46.0f);
  const engine::CanvasRecord title = text_record(hud.canvas, "按 Q 切换主 / 副武器（激光）");
  // 23 is half of the 46-high card, so the title's centre is expected within 3 units of 147.
  EXPECT_NEAR(title.rect.y + title.rect.h * 0.5f, 124.0f + 23.0f, 3.0f) << "a lone title sits in the middle";

  // Under a header at 180, and below the boss's status line when it is the boss's.
  game.bounty_active = true;
  hud.draw();
  EXPECT_EQ(card_face().rect.y, 180.0f);
  // Cleared before the boss case, so that each height is measured with one cause at a time.
  game.bounty_active = false;
  game.boss_spawned = true;
  hud.draw();
  EXPECT_EQ(card_face().rect.y, 188.0f);
  game.boss_spawned = false;
  game.tutorial_mode = true;
  game.tutorial_spotlight = "xp";
  hud.draw();
  EXPECT_EQ(card_face().rect.y, 168.0f);
}

TEST_F(HintCard, EntranceSlidesDownAndFadesIn) {
  show("E", "敌机密集！");
  game.active_hint_age = 0.0;
  hud.draw();
  EXPECT_EQ(card_face().rect.y, 110.0f);
  EXPECT_EQ(text_record(hud.canvas, "敌机密集！").color.a, 0.0f);
  // Half of the 0.26 entrance. The strict bounds ask for a place between 110 and 124 without
  // fixing the easing curve.
  game.active_hint_age = 0.13;
  hud.draw();
  EXPECT_LT(card_face().rect.y, 124.0f);
  EXPECT_GT(card_face().rect.y, 110.0f);
  game.active_hint_age = 0.26;
  hud.draw();
  EXPECT_EQ(card_face().rect.y, 124.0f);
}

TEST_F(HintCard, DoneCardTakesThePlaceOfTheHintCardWhileItHasALabel) {
  show("Q", "按 Q 切换主 / 副武器（激光）");
  game.hint_done_label = "已掌握 · 主副武器切换";
  game.hint_done_time = 1.0;
  hud.draw();
  EXPECT_TRUE(drew_text(hud.canvas, "✓   已掌握 · 主副武器切换"));
  EXPECT_FALSE(drew_text(hud.canvas, "按 Q 切换主 / 副武器（激光）"));

  // The done time is still 1.0 here, so the empty label alone brings the hint card back.
  game.hint_done_label.clear();
  hud.draw();
  EXPECT_TRUE(drew_text(hud.canvas, "按 Q 切换主 / 副武器（激光）"));

  game.active_hint_key.clear();
  hud.draw();
  EXPECT_FALSE(drew_text(hud.canvas, "按 Q 切换主 / 副武器（激光）")) << "no key, no card";
}

TEST_F(HintCard, TutorialCardCarriesTheSkipLabelAndStepPips) {
  game.tutorial_mode = true;
  struct Case {
    int step;
    bool briefing;
    const char* skip_label;
  };
  // The continue label needs both an active briefing and step 0 or 4; the other combinations
  // listed offer to skip the step.
  const Case cases[] = {
      {0, true, "[ENTER] 继续 ›"}, {0, false, "[ENTER] 跳过本步 ›"}, {2, true, "[ENTER] 跳过本步 ›"},
      {4, true, "[ENTER] 继续 ›"}, {4, false, "[ENTER] 跳过本步 ›"}, {3, true, "[ENTER] 跳过本步 ›"},
  };
  for (const Case& c : cases) {
    show("SPACE", "标题", "副标题");
    game.tutorial_step = c.step;
    game.tutorial_briefing_active = c.briefing;
    hud.draw();
    EXPECT_TRUE(drew_text(hud.canvas, c.skip_label)) << c.step << " " << c.briefing;
  }

  // At step 3 the pips at 0 to 2 are green, the one at 3 is snow, and the one at 4 matches
  // neither.
  game.tutorial_step = 3;
  hud.draw();
  std::vector<engine::Color> pips;
  for (const auto& record : of_kind(hud.canvas, CanvasRecordKind::Rect)) {
    if (record.rect.w == 22.0f && record.rect.h == 2.0f) pips.push_back(record.color);
  }
  // Stops the test on a wrong count, because the indexing below needs at least five pips.
  ASSERT_EQ(pips.size(), 7u);
  EXPECT_EQ(std::count(pips.begin(), pips.end(), ui::SEA_GREEN), 3);
  EXPECT_EQ(pips[3], ui::SNOW);
  EXPECT_NE(pips[4], ui::SEA_GREEN);
  EXPECT_NE(pips[4], pips[3]);
}

class TouchHintCard : public TouchHudTest {};

TEST_F(TouchHintCard, NeitherCardShowsWithTouchControls) {
  game.mode = GameMode::Play;
  game.active_hint_key = "Q";
  game.active_hint_text = "按 Q 切换主 / 副武器（激光）";
  game.active_hint_time = 5.0;
  game.active_hint_age = 1.0;
  hud.draw();
  EXPECT_FALSE(drew_text(hud.canvas, "按 Q 切换主 / 副武器（激光）"));
  game.hint_done_label = "已掌握 · 主副武器切换";
  game.hint_done_time = 1.0;
  hud.draw();
  EXPECT_FALSE(drew_text(hud.canvas, "✓   已掌握 · 主副武器切换"));
}

}  // namespace
