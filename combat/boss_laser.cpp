// The boss laser: a cycle of a warning (the beam thin, its calibration rails closing in), a live
// sweep that hurts, and a quiet rest. The stage-1 boss (and the stage-2 boss in its laser cycles)
// sweeps one beam across the field; the stage-4 boss fires two beams that open or close like
// scissors. A dash through a live beam within reach is a perfect dodge.
#include <algorithm>
#include <cmath>

#include "combat/boss.h"
#include "combat/swept_hits.h"
#include "flight/flight.h"
#include "scenes/vfx/boss_arena_vfx.h"

namespace {

constexpr double WARNING_END = 1.6;
constexpr double LIVE_END = 3.25;
constexpr double SWEEP_TIME = LIVE_END - WARNING_END;
constexpr float BEAM_FAR_Z = 16.0f;
constexpr double PERFECT_DODGE_BEAM_REACH = 2.6;
constexpr double SCISSOR_HIT_REACH = PLAYER_HIT_RADIUS + 0.92;
constexpr double SWEEP_HIT_REACH = PLAYER_HIT_RADIUS + 0.95;
constexpr double BEAM_DAMAGE = 20.0;

struct Beam {
  glm::vec3 origin;
  glm::vec3 end;
};

double laser_cycle(int phase) { return phase >= 3 ? 6.4 : phase == 2 ? 7.6 : 9.6; }

double lerp(double a, double b, double x) { return a + (b - a) * x; }

// The far ends of the beams this cycle: one sweeping beam, or the left and right scissor beams.
int lay_out_beams(const Flight& game, const EnemyRecord& boss, bool live, double progress, Beam beams[2]) {
  const glm::vec3 boss_at = boss.position;
  if (game.stage == 4) {
    const bool outward = game.boss_special_round % 2 == 1;
    const double rest = outward ? -2.4 : -17.5;
    const double left_x = !live ? rest : outward ? lerp(-2.4, -17.5, progress) : lerp(-17.5, -3.5, progress);
    beams[0] = {{boss_at.x - 4.2f, 0.0f, boss_at.z + 3.2f}, {float(left_x), 0.0f, BEAM_FAR_Z}};
    beams[1] = {{boss_at.x + 4.2f, 0.0f, boss_at.z + 3.2f}, {float(-left_x), 0.0f, BEAM_FAR_Z}};
    return 2;
  }
  double x = live ? -16.5 + 33.0 * progress : -16.5;
  if (game.boss_phase >= 2 && game.boss_special_round % 2 == 1) x = -x;
  beams[0] = {{boss_at.x, 0.0f, boss_at.z + 3.6f}, {float(x), 0.0f, BEAM_FAR_Z}};
  return 1;
}

void show_beam(Flight& game, int set, const Beam& beam, bool live, double width, double orb_size) {
  engine::Node* outer = (set == 0 ? game.boss_beam : game.boss_beam_2).get();
  if (!outer) return;
  outer->visible = true;
  game._place_beam(*outer, beam.origin, beam.end, width);
  if (engine::Node* core = (set == 0 ? game.boss_beam_core : game.boss_beam_2_core).get()) core->visible = live;
  if (engine::Node* orb = (set == 0 ? game.boss_charge : game.boss_charge_2).get()) {
    orb->visible = true;
    orb->position = {0.0f, 0.0f, -0.98f};  // just inside the origin end
    // The orb keeps its size in world units whatever the ribbon's stretch.
    orb->scale = float(orb_size) / glm::max(outer->scale, glm::vec3(1e-4f));
  }
}

void strike_ship(Flight& game, const Beam beams[2], int count) {
  const glm::vec3 ship = game.ship_position();
  const double reach = count == 2 ? SCISSOR_HIT_REACH : SWEEP_HIT_REACH;
  for (int i = 0; i < count; ++i) {
    const double d = combat::segment_distance_flat(beams[i].origin, beams[i].end, ship);
    if (game.phase_dash_iframe > 0.0 && !game.phase_dash_perfect_triggered && d <= PERFECT_DODGE_BEAM_REACH) {
      game._trigger_perfect_phase_dodge();
    } else if (d < reach) {
      const glm::vec3 away = combat::flat_direction(beams[i].origin, ship, {0.0f, 0.0f, 1.0f});
      game.damage_direction = {away.x, away.z};
      game.damage(BEAM_DAMAGE);
      return;  // one beam's hit per step
    }
  }
}

}  // namespace

void combat::_update_boss_laser(Flight& game, EnemyRecord& boss, double delta) {
  game.boss_laser_clock += delta;
  if (game.boss_laser_clock >= laser_cycle(game.boss_phase)) {
    game.boss_laser_clock = 0.0;
    game.boss_special_round += 1;
  }
  const double clock = game.boss_laser_clock;
  const bool warning = clock < WARNING_END;
  const bool live = !warning && clock < LIVE_END;
  game.boss_laser_active = live;
  BossArenaVfx* arena = game.boss_arena_vfx.get();

  if (!warning && !live) {
    game._hide_boss_laser_set(0);
    game._hide_boss_laser_set(1);
    if (arena) {
      arena->update_calibration_rails(false, {}, {}, 0.0, false);
      arena->update_calibration_rails(false, {}, {}, 0.0, true);
    }
    return;
  }

  const double charge = std::clamp(clock / WARNING_END, 0.0, 1.0);
  const double progress = std::clamp((clock - WARNING_END) / SWEEP_TIME, 0.0, 1.0);
  const double width = warning ? 0.09 : 0.72 + 0.05 * std::sin(73.0 * game.clock);
  const double orb_size = warning ? 0.28 + 0.2 * clock : 0.52 + 0.08 * std::sin(47.0 * game.clock);
  Beam beams[2];
  const int count = lay_out_beams(game, boss, live, progress, beams);
  game.boss_beam_origin = beams[0].origin;
  for (int i = 0; i < count; ++i) show_beam(game, i, beams[i], live, width, orb_size);
  if (count == 1) game._hide_boss_laser_set(1);
  if (arena) {
    arena->update_calibration_rails(warning, beams[0].origin, beams[0].end, charge, false);
    if (count == 2)
      arena->update_calibration_rails(warning, beams[1].origin, beams[1].end, charge, true);
    else
      arena->update_calibration_rails(false, {}, {}, charge, true);
  }
  if (live) strike_ship(game, beams, count);
}
