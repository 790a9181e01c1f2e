// The special attacks of the stage-2 and stage-3 bosses, in cycles while the core is shut. The
// stage-2 boss alternates a gravity ring (expanding; from phase 2 every other ring contracts; in
// phase 3 a second ring follows) with a laser sweep; the stage-3 boss plants a magnetic cross whose
// arms hurt and whose field bends hostile shots, stalling and reversing from phase 2. Each cycle
// warns (its telegraph charges) before it goes live.
#include <algorithm>
#include <cmath>

#include "combat/boss.h"
#include "combat/swept_hits.h"
#include "flight/flight.h"
#include "scenes/vfx/boss_arena_vfx.h"

namespace {

constexpr double STAGE_TWO_LASER_CYCLE = 5.0;
constexpr double ZONE_DAMAGE = 16.0;
// Adding the player's hit radius to the ring's half width lets the hit test treat the ship as a
// single point.
constexpr double RING_REACH = SATURN_RING_HALF_WIDTH + PLAYER_HIT_RADIUS;
constexpr double CROSS_REACH = 0.75 + PLAYER_HIT_RADIUS;
constexpr double SECOND_RING_DELAY = 1.05;
constexpr double MAGNETIC_REACH = 18.0;
constexpr double MAGNETIC_MAX_Z = 6.0;
constexpr double MAGNETIC_TURN_RATE = 0.42;
// Counted from the start of the cycle, warning included, whereas the stall and reversal times in
// run_cross count from the moment the cross goes live.
constexpr double MAGNETIC_FLIP_CLOCK = 3.65;

// One cycle's timings in a phase: length, warning and live time, and the cross's turn rate.
struct CycleTiming {
  // The length exceeds warning plus live, and the remainder is a rest. The phase 1 cross is done
  // at 1.55 + 3.4 = 4.95 of 6.5 seconds.
  double length;
  double warning;
  double live;
  double turn_rate = 0.0;  // the cross only
};

CycleTiming cycle_timing(const Flight& game) {
  // The clamp keeps phase - 1 inside the three-entry tables.
  const int phase = std::clamp(game.boss_phase, 1, 3);
  if (game.stage_variant() == 1) {
    static constexpr CycleTiming RING[3] = {{.length = 8.8, .warning = SATURN_RING_WARNING, .live = SATURN_RING_SWEEP},
                                            {.length = 8.0, .warning = 2.0, .live = 3.1},
                                            {.length = 8.0, .warning = 1.65, .live = 3.1}};
    return RING[phase - 1];
  }
  static constexpr CycleTiming CROSS[3] = {{.length = 6.5, .warning = 1.55, .live = 3.4, .turn_rate = 0.42},
                                           {.length = 6.6, .warning = 1.35, .live = 4.2, .turn_rate = 0.48},
                                           {.length = 6.6, .warning = 1.35, .live = 4.2, .turn_rate = 0.56}};
  return CROSS[phase - 1];
}

void clear_zone(Flight& game) {
  game.boss_zone_visible = false;
  game.boss_zone_active = false;
  game.boss_zone_secondary_radius = -1.0;
}

void hide_ring_and_cross(BossArenaVfx* arena) {
  if (!arena) return;
  arena->update_shockwave(false, {}, 1.0, SATURN_RING_HALF_WIDTH, false, 0.0, false, -1.0);
  arena->update_mag_cross(false, {}, 0.0, false, 0.0, 0.0, 0.0);
}

// Odd stage-2 cycles are laser sweeps, run by the first boss on the field.
void run_laser_cycle(Flight& game, double delta) {
  // A ring left over from the previous cycle must not be drawn or hit during the sweep, so the
  // zone goes first.
  clear_zone(game);
  hide_ring_and_cross(game.boss_arena_vfx.get());
  for (EnemyRecord& enemy : game.enemies) {
    if (enemy.kind != HostileKind::Boss) continue;
    combat::_update_boss_laser(game, enemy, delta);
    // One boss only, because each call advances the shared laser clock.
    break;
  }
  game.boss_special_clock += delta;
  if (game.boss_special_clock < STAGE_TWO_LASER_CYCLE) return;
  game.boss_special_round += 1;
  // The round is now even, so the zero clock makes the next step open a ring cycle.
  game.boss_special_clock = 0.0;
  game._hide_boss_laser_set(0);
  game.boss_laser_active = false;
  if (game.boss_arena_vfx) game.boss_arena_vfx->update_calibration_rails(false, {}, {}, 0.0, false);
}

// Fixes the zone's centre for the whole cycle from where the ship is now, so the ship can move
// away from it during the warning.
void open_cycle(Flight& game) {
  const glm::vec3 ship = game.ship_position();
  if (game.stage_variant() == 1) {
    // The centre follows only part of the ship's offset: a ship at x 10 gives 5.5, and one at x 14
    // gives 7.7, held to 6.2.
    game.boss_zone_center = {std::clamp(0.55f * ship.x, -6.2f, 6.2f), 0.0f,
                             std::clamp(0.45f * ship.z - 0.8f, -3.6f, 1.8f)};
    // From phase 2, ring cycles 2, 6, 10 … contract while 0, 4, 8 … expand.
    game.boss_zone_inward = game.boss_phase >= 2 && (game.boss_special_round / 2) % 2 == 1;
    game.boss_zone_secondary_radius = -1.0;
  } else {
    game.boss_zone_center = {std::clamp(0.35f * ship.x, -4.5f, 4.5f), 0.0f, -1.0f};
    game.boss_zone_angle = 0.0;
    game.boss_mag_spin_dir = game.boss_special_round % 2 == 0 ? 1.0 : -1.0;
    game.boss_mag_reverse_flash = 0.0;
  }
}

void run_ring(Flight& game, const CycleTiming& timing) {
  const double clock = game.boss_special_clock;
  const bool live = game.boss_zone_active;
  const double start = game.boss_zone_inward ? SATURN_RING_END + 2.2 : SATURN_RING_START;
  const double end = game.boss_zone_inward ? 2.4 : SATURN_RING_END + 3.0;
  const double progress = std::clamp((clock - timing.warning) / timing.live, 0.0, 1.0);
  // The ring waits at its starting radius through the warning. In phase 2, with 2.0 of warning and
  // 3.1 live, a clock of 3.55 puts it halfway.
  game.boss_zone_radius = live ? start + progress * (end - start) : start;
  game.boss_zone_secondary_radius = -1.0;
  if (game.boss_phase >= 3 && live && clock - timing.warning > SECOND_RING_DELAY) {
    // The second ring follows the same path over live - 0.35 seconds. In phase 3 that is 2.75, but
    // only 2.05 remain after the delay, so the zone ends with this ring about three quarters of
    // the way along.
    const double q = std::clamp((clock - timing.warning - SECOND_RING_DELAY) / (timing.live - 0.35), 0.0, 1.0);
    if (q < 0.98) game.boss_zone_secondary_radius = start + q * (end - start);
  }
  if (BossArenaVfx* arena = game.boss_arena_vfx.get()) {
    arena->update_shockwave(game.boss_zone_visible, game.boss_zone_center, game.boss_zone_radius,
                            SATURN_RING_HALF_WIDTH, live, game.boss_zone_charge, game.boss_zone_inward,
                            game.boss_zone_secondary_radius);
    arena->update_mag_cross(false, {}, 0.0, false, 0.0, 0.0, 0.0);
  }
}

void run_cross(Flight& game, const CycleTiming& timing, double delta) {
  const bool live = game.boss_zone_active;
  game.boss_zone_radius = 0.0;
  game.boss_zone_secondary_radius = -1.0;
  const double t = std::max(0.0, game.boss_special_clock - timing.warning);
  double turn = timing.turn_rate * game.boss_mag_spin_dir;
  game.boss_mag_reverse_flash = 0.0;
  // Phase 1 turns steadily. From phase 2 the cross slows to 16 % of its rate 1.5 seconds into the
  // live time, then at 2.35 turns the other way at 128 %. For a rate of 0.48 that is about 0.077,
  // then -0.614.
  if (game.boss_phase >= 2 && live) {
    if (t >= 2.35) {
      turn = -1.28 * timing.turn_rate * game.boss_mag_spin_dir;
      // Fades from 1 to 0 in about 0.42 seconds; at t = 2.6 it is 0.4.
      game.boss_mag_reverse_flash = std::max(0.0, 1.0 - 2.4 * (t - 2.35));
    } else if (t >= 1.5) {
      turn *= 0.16;
      game.boss_mag_reverse_flash = std::clamp(0.82 + 0.18 * std::sin(24.0 * game.clock), 0.72, 1.0);
    }
  }
  // The angle stands still during the warning, so the telegraph shows exactly where the arms will
  // be when they start to hurt.
  if (live) game.boss_zone_angle += turn * delta;
  if (BossArenaVfx* arena = game.boss_arena_vfx.get()) {
    arena->update_mag_cross(game.boss_zone_visible, game.boss_zone_center, game.boss_zone_angle, live,
                            game.boss_zone_charge, game.boss_mag_reverse_flash, game.clock);
    arena->update_shockwave(false, {}, 1.0, SATURN_RING_HALF_WIDTH, false, 0.0, false, -1.0);
  }
}

}  // namespace

void combat::_update_boss_special(Flight& game, double delta) {
  // The beams are hidden on every step, and a laser cycle shows its own again further down.
  game._hide_boss_laser_set(0);
  game._hide_boss_laser_set(1);
  game.boss_laser_active = false;
  const bool ring = game.stage_variant() == 1;
  if (ring && game.boss_special_round % 2 == 1) {
    run_laser_cycle(game, delta);
    return;
  }

  const CycleTiming timing = cycle_timing(game);
  // Resets write a literal 0.0, so the equality is exact. The clock moves on right after, so a
  // cycle opens once as long as delta is above zero.
  if (game.boss_special_clock == 0.0) open_cycle(game);
  game.boss_special_clock += delta;
  if (game.boss_special_clock >= timing.length) {
    game.boss_special_round += 1;
    // Stage 2's laser cycle starts from this zero. It lasts 5 seconds, under the shortest laser
    // period of 6.4, so _update_boss_laser does not wrap and raise the shared round a second time.
    game.boss_laser_clock = 0.0;
    game.boss_special_clock = 0.0;
    clear_zone(game);
    game.boss_mag_reverse_flash = 0.0;
    if (game.boss_arena_vfx) game.boss_arena_vfx->hide_all();
    return;
  }

  const double clock = game.boss_special_clock;
  // The zone is visible through warning and live time but hurts only in the latter. For the phase
  // 1 cross that means visible until 4.95 and active from 1.55, with the charge at 0.5 by 0.775.
  game.boss_zone_visible = clock < timing.warning + timing.live;
  game.boss_zone_active = clock >= timing.warning && clock < timing.warning + timing.live;
  game.boss_zone_charge = std::clamp(clock / timing.warning, 0.0, 1.0);
  if (ring)
    run_ring(game, timing);
  else
    run_cross(game, timing, delta);

  const glm::vec3 ship = game.ship_position();
  // Comes after run_ring or run_cross so that the test uses this step's radius or angle.
  if (game.boss_zone_active && boss_special_hits(game, ship)) {
    const glm::vec3 away = flat_direction(game.boss_zone_center, ship, {0.0f, 0.0f, 1.0f});
    game.damage_direction = {away.x, away.z};
    game.damage(ZONE_DAMAGE);
  }
}

bool combat::boss_special_hits(const Flight& game, glm::vec3 point) {
  const double x = point.x - game.boss_zone_center.x;
  const double z = point.z - game.boss_zone_center.z;
  if (game.stage_variant() == 1) {
    const double distance = std::sqrt(x * x + z * z);
    if (std::abs(distance - game.boss_zone_radius) <= RING_REACH) return true;
    // The 0.25 floor rejects the -1 that marks a missing second ring, which could otherwise count
    // as a hit near the centre.
    return game.boss_zone_secondary_radius > 0.25 && std::abs(distance - game.boss_zone_secondary_radius) <= RING_REACH;
  }
  // Into the cross's own frame: the inverse of its yaw, with the scene's handedness (a yaw a
  // turns local +x toward −z).
  const double a = game.boss_zone_angle;
  // With a quarter turn, the point (0, -1) gives along_x = 1 and along_z = 0, so it lies on the
  // arm that was local +x.
  const double along_x = x * std::cos(a) - z * std::sin(a);
  const double along_z = x * std::sin(a) + z * std::cos(a);
  // Lying in either strip is enough, and the strips have no end, so the arms reach across the
  // whole field.
  return std::abs(along_x) <= CROSS_REACH || std::abs(along_z) <= CROSS_REACH;
}

glm::vec3 combat::magnetic_bullet_velocity(const Flight& game, glm::vec3 position, glm::vec3 velocity, double delta) {
  // A shot keeps its course outside stage 3, while the cross is not live, or once it is past
  // MAGNETIC_MAX_Z.
  if (game.stage != 3 || !game.boss_zone_active || position.z > MAGNETIC_MAX_Z) return velocity;
  const glm::vec2 offset{position.x - game.boss_zone_center.x, position.z - game.boss_zone_center.z};
  if (glm::length(offset) > MAGNETIC_REACH) return velocity;
  const bool flipped = game.boss_phase >= 2 && game.boss_special_clock > MAGNETIC_FLIP_CLOCK;
  const double sign = flipped ? -game.boss_mag_spin_dir : game.boss_mag_spin_dir;
  // The turn scales with the step: at 1/60 of a second it is 0.007 radians, its sign following the
  // cross's spin until the flip.
  return yaw_rotate(velocity, float(MAGNETIC_TURN_RATE * sign * delta));
}
