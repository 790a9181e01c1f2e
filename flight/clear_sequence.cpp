// The stage-clear sequence after a won campaign stage: the combat world vanishes, the fighter flies
// out along a Bézier curve past a close-up of the stage's planet with the camera trailing it, and
// the stage's five dialogue turns play with their voices; once the choice is up the player goes on
// (the next stage, or the ending and the endless cycles after stage 4) or back to the debrief. It
// runs on frame time in place of the simulation and has no end of its own.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "audio/combat_mix.h"
#include "flight/combat_world.h"
#include "flight/flight.h"
#include "progression/story_data.h"
#include "scenes/player_ship_rig.h"
#include "scenes/vfx/engine_exhaust.h"

namespace {

constexpr glm::vec3 CURVE_P0{-16.0f, -4.0f, 14.0f};
constexpr glm::vec3 CURVE_P1{-12.0f, -2.0f, -20.0f};
constexpr glm::vec3 CURVE_P2{-14.0f, 1.0f, -65.0f};
constexpr glm::vec3 CURVE_P3{-10.0f, 4.0f, -120.0f};
constexpr double CURVE_SECONDS = 7.5;
constexpr float CLEAR_FOV = 38.0f;
constexpr double FIRST_TURN_AT = 0.35;
constexpr double TURN_DEFAULT_SECONDS = 5.0;
constexpr double TURN_VOICE_MIN_SECONDS = 2.0;
constexpr double TURN_MIN_WAIT = 2.4;
constexpr double TURN_VOICE_TAIL = 1.2;
constexpr double TURN_HARD_TAIL = 2.4;
constexpr double SKIPPED_TURN_CLOCK = 99.0;
constexpr double TURN_VOICE_DB = -1.2;
constexpr double DEBRIEF_GUARD_SECONDS = 0.5;

glm::vec3 bezier(float t) {
  const float s = 1.0f - t;
  return s * s * s * CURVE_P0 + 3.0f * s * s * t * CURVE_P1 + 3.0f * s * t * t * CURVE_P2 + t * t * t * CURVE_P3;
}

glm::vec3 bezier_tangent(float t) {
  const float s = 1.0f - t;
  return 3.0f * s * s * (CURVE_P1 - CURVE_P0) + 6.0f * s * t * (CURVE_P2 - CURVE_P1) +
         3.0f * t * t * (CURVE_P3 - CURVE_P2);
}

int clear_turn_count(const Flight& game) {
  return int(StoryData::clear_dialogue(std::clamp(game.stage, 1, STORY_STAGE_COUNT)).size());
}

// After the last stage, while the ending has never played and it can be shown and kept.
bool ending_due(const Flight& game) {
  return game.stage >= MAX_STAGE && !game.endless_mode && !game.story_ending_seen && game.persist_results &&
         !game.headless();
}

// Leaves the sequence: the story falls silent and the choice closes.
void end_clear_sequence(Flight& game) {
  game.clear_active = false;
  game.clear_choice_ready = false;
  if (game.combat_mix) game.combat_mix->stop_story_audio();
  game.play_ui_click();
}

// Starts turn `step_idx` (clamped) with its voice; the choice opens together with the last turn.
void play_clear_dialogue_turn(Flight& game, int step_idx) {
  const auto& turns = StoryData::clear_dialogue(std::clamp(game.stage, 1, STORY_STAGE_COUNT));
  const int count = int(turns.size());
  if (count == 0) {
    game.clear_choice_ready = true;
    return;
  }
  const int index = std::clamp(step_idx, 0, count - 1);
  game.clear_dialogue_step = index;
  game.clear_dialogue_turn_clock = 0.0;
  game.clear_dialogue_turn_dur = TURN_DEFAULT_SECONDS;
  if (game.combat_mix) {
    game.combat_mix->stop_story_audio();
    const std::string voice(turns[size_t(index)].vo);
    if (game.combat_mix->story_streams.count(voice) > 0) {
      game.clear_dialogue_turn_dur = std::max(TURN_VOICE_MIN_SECONDS, game.combat_mix->story_vo_duration(voice));
      game.combat_mix->play_story_vo(voice, TURN_VOICE_DB);
    }
  }
  if (index == count - 1) game.clear_choice_ready = true;
}

}  // namespace

void Flight::_begin_clear_animation() {
  clear_active = true;
  clear_clock = 0.0;
  clear_dialogue_step = -1;
  clear_dialogue_turn_clock = 0.0;
  clear_dialogue_turn_dur = TURN_DEFAULT_SECONDS;
  clear_choice_ready = false;
  clear_choice_focus = 0;
  if (engine::CameraNode* camera = cam.get()) camera->fov_degrees = CLEAR_FOV;
  _show_clear_planet();

  hide_combat_world(*this);
  _reset_emp_wave();
  pulse_arcs.clear();
  swarm_dive_lines.clear();
  if (engine::Node* stars = star_field.get()) stars->visible = false;
  _stop_combat_audio_keep_score();
  _update_clear_animation(0.0);
}

void Flight::_update_clear_animation(double frame_delta) {
  clear_clock += frame_delta;
  const float t = float(std::clamp(clear_clock / CURVE_SECONDS, 0.0, 1.0));
  const float extra = float(std::max(0.0, clear_clock - CURVE_SECONDS));
  const float clock_f = float(clear_clock);
  // Past the curve's end the ship drifts on slowly.
  const glm::vec3 drift{std::sin(extra * 0.28f) * 2.2f, std::cos(extra * 0.22f) * 0.9f, -extra * 0.65f};
  const glm::vec3 ship_position = bezier(t) + drift;
  if (ship) {
    ship->visible = true;
    ship->position = ship_position;
    const glm::vec3 heading = glm::normalize(bezier_tangent(std::max(0.02f, t)));
    ship->look_at(ship_position + heading);
    ship->rotate(heading, std::sin(clock_f * 0.45f) * 0.12f);
    for (EngineExhaust* plume : ship->engines) plume->scale.z = 0.95f + std::sin(clock_f * 20.0f) * 0.04f;
  }
  if (engine::CameraNode* camera = cam.get()) {
    camera->position = ship_position + glm::vec3(-5.0f + std::sin(extra * 0.18f) * 1.4f, 5.2f, 28.0f);
    camera->look_at({24.0f, 4.0f, -130.0f - extra * 0.45f});
  }

  if (clear_dialogue_step < 0) {
    if (clear_clock >= FIRST_TURN_AT) play_clear_dialogue_turn(*this, 0);
    return;
  }
  clear_dialogue_turn_clock += frame_delta;
  if (clear_choice_ready) return;
  const bool voice_done = !combat_mix || !combat_mix->is_story_vo_playing();
  const bool waited = clear_dialogue_turn_clock >= std::max(TURN_MIN_WAIT, clear_dialogue_turn_dur + TURN_VOICE_TAIL);
  const bool overdue = clear_dialogue_turn_clock >= clear_dialogue_turn_dur + TURN_HARD_TAIL;
  if ((voice_done && waited) || overdue) play_clear_dialogue_turn(*this, clear_dialogue_step + 1);
}

void Flight::advance_clear_dialogue() {
  if (!clear_active) return;
  if (clear_choice_ready) return clear_choice_focus == 0 ? choose_clear_continue() : choose_clear_hangar();
  if (clear_dialogue_step + 1 < clear_turn_count(*this)) return play_clear_dialogue_turn(*this, clear_dialogue_step + 1);
  clear_choice_ready = true;
}

void Flight::skip_clear_dialogue_to_choice() {
  if (!clear_active) return;
  const int count = clear_turn_count(*this);
  if (count > 0 && clear_dialogue_step != count - 1) play_clear_dialogue_turn(*this, count - 1);
  clear_dialogue_turn_clock = SKIPPED_TURN_CLOCK;
  clear_choice_ready = true;
  clear_choice_focus = 0;
  play_ui_click();
}

void Flight::choose_clear_continue() {
  if (!clear_active) return;
  end_clear_sequence(*this);
  if (stage >= MAX_STAGE && !endless_mode) {
    if (ending_due(*this)) return start_story_cutscene("ending", "endless");
    return continue_into_endless();
  }
  // The mode is still "won" and the sequence is over, so the next stage proceeds.
  next_stage();
}

void Flight::choose_clear_hangar() {
  if (!clear_active) return;
  end_clear_sequence(*this);
  if (ending_due(*this)) return start_story_cutscene("ending", "debrief");
  // The mode stays "won": the debrief's launch continues the run.
  enter_hangar(true);
}

void Flight::skip_clear_animation() {
  if (!clear_active || clear_clock < DEBRIEF_GUARD_SECONDS) return;
  choose_clear_hangar();
}
