// Control hints: the first time a desktop player meets a moment for the weapon switch, the EMP or
// the phase dash, a card names the key. Using the control marks its hint learned for good (saved
// in the profile) and shows a short done card. The tutorial's lessons of those three controls
// complete through the same path, with their own done cards.
#include <algorithm>
#include <array>
#include <string>

#include "flight/flight.h"
#include "ui/text_format.h"

namespace {

struct ControlHintDef {
  const char* key;
  const char* action;  // the input action whose label fills the headline's %s
  const char* headline;
  const char* sub;
  double time;      // seconds the card stays up
  int lesson_step;  // the tutorial step that teaches this control
  const char* lesson_done;
  double lesson_done_time;
  const char* learned_done;
};

constexpr std::array<ControlHintDef, 3> CONTROL_HINTS{{
    {.key = "Q",
     .action = "weapon",
     .headline = "按 %s 切换主 / 副武器（激光）",
     .sub = "激光适合集火精英 · 热量条满后自动切回主炮",
     .time = 7.5,
     .lesson_step = 2,
     .lesson_done = "已切换高能激光 · 体验持续集火（满热自动切回主炮）",
     .lesson_done_time = 3.2,
     .learned_done = "已掌握 · 主副武器切换"},
    {.key = "E",
     .action = "bomb",
     .headline = "敌机密集！按 %s 释放 EMP 冲击波扫清弹幕",
     .sub = "电磁波前由机体向外扩散，沿途瓦解敌方弹幕并过载敌舰",
     .time = 6.5,
     .lesson_step = 5,
     .lesson_done = "EMP 冲击波生效 · 电磁波前瓦解敌弹并过载敌舰",
     .lesson_done_time = 2.6,
     .learned_done = "已掌握 · EMP 冲击波"},
    {.key = "SPACE",
     .action = "dash",
     .headline = "弹幕逼近！按 %s 相位闪避无敌穿弹",
     .sub = "闪避瞬间 0.28s 无敌 · 贴着弹幕穿过可擦弹蓄满过载槽",
     .time = 6.5,
     .lesson_step = 4,
     .lesson_done = "相位闪避穿弹成功 · 0.28s 无敌瞬间贴弹擦过即可蓄能过载",
     .lesson_done_time = 2.6,
     .learned_done = "已掌握 · 相位闪避"},
}};

constexpr double KEY_PULSE = 5.2;
constexpr double LEARNED_DONE_TIME = 1.45;
// A control used this soon after its lesson began is a leftover press, not the lesson.
constexpr double LESSON_GRACE = 0.45;

const ControlHintDef* hint_of(const std::string& key) {
  const auto found = std::find_if(CONTROL_HINTS.begin(), CONTROL_HINTS.end(),
                                  [&](const ControlHintDef& hint) { return key == hint.key; });
  return found == CONTROL_HINTS.end() ? nullptr : &*found;
}

// The learned flag, the key pulse and the tutorial's lesson flag of a hint.
struct HintFields {
  bool& learned;
  double& pulse;
  bool& lesson_done;
};

HintFields fields_of(Flight& game, const ControlHintDef& hint) {
  const std::string_view key = hint.key;
  if (key == "Q") return {game.hint_q_done, game.q_key_pulse, game.tutorial_q_switched};
  if (key == "E") return {game.hint_e_done, game.e_key_pulse, game.tutorial_bomb_done};
  return {game.hint_space_done, game.space_key_pulse, game.tutorial_dash_done};
}

void raise_hint(Flight& game, const ControlHintDef& hint, bool gated) {
  HintFields fields = fields_of(game, hint);
  // The key cap pulses even when the card stays down.
  fields.pulse = std::max(fields.pulse, KEY_PULSE);
  if (gated || game.mobile_controls || fields.learned || game.tutorial_mode) return;
  game.active_hint_key = hint.key;
  game.active_hint_text = ui::format_text(hint.headline, {game.input_glyph(hint.action)});
  game.active_hint_sub = hint.sub;
  game.active_hint_time = hint.time;
  game.active_hint_age = 0.0;
}

}  // namespace

void Flight::_trigger_hint_q() { raise_hint(*this, CONTROL_HINTS[0], false); }

void Flight::_trigger_hint_e() { raise_hint(*this, CONTROL_HINTS[1], bombs <= 0); }

void Flight::_trigger_hint_space() { raise_hint(*this, CONTROL_HINTS[2], false); }

void Flight::complete_hint(const std::string& key) {
  const ControlHintDef* hint = hint_of(key);
  if (!hint) return;
  HintFields fields = fields_of(*this, *hint);
  const bool card_was_up = active_hint_key == key && active_hint_time > 0.0;
  const double grace = headless() ? 0.0 : LESSON_GRACE;

  bool lesson_completed = false;
  if (tutorial_mode && tutorial_step == hint->lesson_step && !fields.lesson_done &&
      (tutorial_briefing_active || tutorial_step_clock >= grace)) {
    tutorial_briefing_active = false;
    fields.lesson_done = true;
    tutorial_action_done_at = tutorial_step_clock;
    lesson_completed = true;
  }
  const bool newly_learned = !fields.learned;
  fields.learned = true;

  if (lesson_completed) {
    replace_hint_with_done(hint->lesson_done, hint->lesson_done_time);
  } else if (card_was_up && !tutorial_mode) {
    replace_hint_with_done(hint->learned_done, LEARNED_DONE_TIME);
  }
  if (newly_learned) save_progress_and_hints();
}

void Flight::reset_control_hints() {
  hint_q_done = false;
  hint_e_done = false;
  hint_space_done = false;
  tutorial_done = false;
  if (mode == GameMode::Ready) selected_start_stage = 0;
  laser_tutorial_seen = false;
  _space_pulse_shown = false;
  clear_hint_cards();
  save_progress_and_hints();
}
