// The top centre of the flight HUD as the draw list lays it out: the cue card, the banners above
// it, and the overdrive gauge and radio card beside and below it never lie on one another.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "hud_fixture.h"
#include "hud_recording.h"
#include "ui/palette.h"

namespace {

using engine::CanvasRecord;
using engine::CanvasRecordKind;
using engine::Rect2;
using hud_recording::drew_text;
using hud_recording::of_kind;
using hud_recording::text_record;

const std::string KEY = "Q";
const std::string TITLE = "按 Q 切换主 / 副武器（激光）";
const std::string SUB = "激光适合集火精英 · 热量条满后自动切回主炮";
constexpr const char* GAUGE_TITLE = "O V E R D R I V E";

bool overlap(const Rect2& a, const Rect2& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string describe(const Rect2& r) {
  std::ostringstream text;
  text << "(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
  return text.str();
}

class TopLanes : public HudTest {
 protected:
  // A control-hint card with this second line (empty: none).
  void hint(const std::string& sub) {
    game.active_hint_key = KEY;
    game.active_hint_text = TITLE;
    game.active_hint_sub = sub;
    game.active_hint_time = 5.0;
    game.active_hint_age = 1.0;
  }
  void radio() {
    game.story_radio_active = true;
    game.story_radio_ch = "orion";
    game.story_radio_line1 = "猎隼，这里是猎户座指挥。";
    game.story_radio_line2 = "保持编队。";
    game.story_radio_clock = 1.0;
    game.story_radio_duration = 4.8;
  }

  TopLanes() { game.mode = GameMode::Play; }

  // The first rectangle of exactly this size.
  std::optional<Rect2> rect_sized(float w, float h) const {
    for (const CanvasRecord& record : of_kind(hud.canvas, CanvasRecordKind::Rect)) {
      if (record.rect.w == w && record.rect.h == h) return record.rect;
    }
    return std::nullopt;
  }
  // The cue card's face: the widest rectangle in the card's dark fill.
  std::optional<Rect2> cue_card() const {
    std::optional<Rect2> widest;
    for (const CanvasRecord& record : of_kind(hud.canvas, CanvasRecordKind::Rect)) {
      const bool fill = record.color.r == ui::VOID_BLACK.r && record.color.g == ui::VOID_BLACK.g &&
                        record.color.b == ui::VOID_BLACK.b && record.rect.h >= 38.0f;
      if (fill && (!widest || record.rect.w > widest->w)) widest = record.rect;
    }
    return widest;
  }
  // The gauge's 460 by 56 box, from where its title is drawn (22 units below the box's top).
  std::optional<Rect2> gauge() const {
    if (!drew_text(hud.canvas, GAUGE_TITLE)) return std::nullopt;
    const CanvasRecord title = text_record(hud.canvas, GAUGE_TITLE);
    const float baseline_below_top = title.rect.y - gauge_title_y_at_118_ + 118.0f;
    return Rect2{490.0f, baseline_below_top, 460.0f, 56.0f};
  }
  std::optional<Rect2> text_extent(const std::string& value) const {
    if (!drew_text(hud.canvas, value)) return std::nullopt;
    return text_record(hud.canvas, value).rect;
  }
  // The second-row warning strip: the optical strip's bands 26 tall at y 182.
  std::optional<Rect2> warning_strip() const {
    std::optional<Rect2> strip;
    for (const CanvasRecord& record : of_kind(hud.canvas, CanvasRecordKind::Rect)) {
      if (record.rect.y != 182.0f || record.rect.h != 26.0f) continue;
      if (!strip) strip = record.rect;
      const float right = std::max(strip->x + strip->w, record.rect.x + record.rect.w);
      strip->x = std::min(strip->x, record.rect.x);
      strip->w = right - strip->x;
    }
    return strip;
  }

  void SetUp() override {
    // Where the gauge's title lies with the gauge at its top place (118): nothing else up.
    game.overdrive_time = 8.0;
    hud.draw();
    ASSERT_TRUE(drew_text(hud.canvas, GAUGE_TITLE));
    gauge_title_y_at_118_ = text_record(hud.canvas, GAUGE_TITLE).rect.y;
  }

 private:
  float gauge_title_y_at_118_ = 0.0f;
};

// What is up at the top; the overdrive gauge always is. The cue card has a second line unless
// `one_line`.
struct Scene {
  const char* name;
  bool hint = true;
  bool boss = false;
  bool boss_zone = false;
  bool tutorial_first_step = false;
  bool radio = false;
  bool one_line = false;
};

void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

class TopLaneScenes : public TopLanes, public ::testing::WithParamInterface<Scene> {};

TEST_P(TopLaneScenes, NothingLiesOnAnotherElement) {
  const Scene& scene = GetParam();
  game.boss_spawned = scene.boss;
  game.boss_zone_visible = scene.boss_zone;
  if (scene.tutorial_first_step) {
    game.tutorial_mode = true;
    game.tutorial_step = 0;
    game.tutorial_spotlight = "xp";
  }
  if (scene.radio) radio();
  if (scene.hint) hint(scene.one_line ? std::string() : SUB);
  hud.draw();
  using Named = std::pair<std::string, Rect2>;
  std::vector<Named> drawn;
  if (const auto c = cue_card()) drawn.emplace_back("cue card", *c);
  if (const auto g = gauge()) drawn.emplace_back("overdrive gauge", *g);
  if (const auto r = rect_sized(482.0f, 68.0f)) drawn.emplace_back("radio card", *r);
  if (const auto w = warning_strip()) drawn.emplace_back("warning strip", *w);
  if (const auto line = text_extent("摧毁炮台 · 暴露核心")) drawn.emplace_back("boss status line", *line);
  ASSERT_EQ(drawn.size(), size_t(1 + scene.hint + scene.radio + scene.boss_zone + scene.boss));
  for (size_t i = 0; i < drawn.size(); ++i) {
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      const auto& [a, a_rect] = drawn[i];
      const auto& [b, b_rect] = drawn[j];
      // The status line's text box reaches a unit into the strip's row; its glyphs do not.
      if (a == "warning strip" && b == "boss status line") continue;
      EXPECT_FALSE(overlap(a_rect, b_rect)) << a << " " << describe(a_rect) << " on " << b << " " << describe(b_rect);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lanes, TopLaneScenes,
    ::testing::Values(Scene{.name = "two_line_hint_over_overdrive"},
                      Scene{.name = "boss_two_line_hint_over_overdrive", .boss = true},
                      Scene{.name = "boss_zone_warning_and_hint", .boss = true, .boss_zone = true, .one_line = true},
                      Scene{.name = "boss_hint_and_radio", .boss = true, .radio = true},
                      Scene{.name = "boss_overdrive_and_radio", .hint = false, .boss = true, .radio = true},
                      Scene{.name = "tutorial_first_step_and_radio", .tutorial_first_step = true, .radio = true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
