// The boss's regular volleys, by stage, by the three-step pattern rotation and
// by phase, and the bastion's volley that shares the mechanism. Every shot is a
// hostile shot through `shoot`.
#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/boss.h"
#include "combat/combat_tables.h"
#include "combat/enemy_frame.h"
#include "combat/swept_hits.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"

namespace {
// Turns one call into one volley: stage, phase and the record's `volley` counter pick a pattern,
// and the pattern becomes a series of `shoot` calls. The counter also places the gaps and turns
// the fans, so nothing here is random and a player can learn the sequence. The boss gathers its
// muzzles from the turrets first, while the bastion fires from its own position and also sets its
// `timer`. Both advance the counter once at the end.
constexpr glm::vec3 FORWARD{0.0f, 0.0f, 1.0f};  // +z, toward the player

glm::vec3 plane_direction(double angle) { return {float(std::cos(angle)), 0.0f, float(std::sin(angle))}; }
glm::vec3 turned_forward(double angle) { return combat::yaw_rotate(FORWARD, float(angle)); }
// C++ `%` keeps the sign of the left operand, so the second step lifts negatives: wrap(-1, 12) is
// 11.
int wrap(int value, int n) { return ((value % n) + n) % n; }

// The standing turrets' world positions on the play plane (each recoils); the
// boss itself when none stands.
std::vector<glm::vec3> _boss_guns(Flight& game, EnemyRecord& boss) {
  std::vector<glm::vec3> guns;
  for (BossTurretRecord& turret : boss.turrets) {
    if (turret.hp <= 0.0) continue;
    glm::vec3 point = enemy_point_to_world(boss, turret.offset);
    guns.push_back({point.x, 0.0f, point.z});
    // Building the list has this side effect, so call the function once per volley.
    combat::_trigger_turret_recoil(game, turret);
  }
  // The list is never empty, which `lane_barrage` needs because it takes a remainder by its size.
  if (guns.empty()) guns.push_back({boss.position.x, 0.0f, boss.position.z});
  return guns;
}

}  // namespace

void Flight::_fire_boss_volley(EnemyRecord& boss) {
  std::vector<glm::vec3> guns = _boss_guns(*this, boss);
  static constexpr float SPEEDS[3] = {16.5f, 18.8f, 21.0f};
  // Keeps the index into SPEEDS within 0 to 2 whatever `boss_phase` holds.
  int phase = std::clamp(boss_phase, 1, 3);
  float speed = SPEEDS[phase - 1];
  int v = boss.volley;
  int pattern = v % 3;
  glm::vec3 ship = ship_position();
  glm::vec3 front{boss.position.x, 0.0f, boss.position.z + 2.0f};

  // Each gun aims for itself, so the fans converge on the ship. Phase 1 gives 5 shots per gun,
  // later phases 7; a step of 0.145 then reaches 0.435 rad to each side.
  auto aimed_fans = [&](double step) {
    int h = phase >= 2 ? 3 : 2;
    for (glm::vec3 gun : guns) {
      glm::vec3 aim = combat::flat_direction(gun, ship, FORWARD);
      for (int k = -h; k <= h; ++k)
        shoot(gun, combat::yaw_rotate(aim, float(step * k)) * (1.08f * speed), false, 1.0, true);
    }
  };
  // Lanes 0..n−1 aimed at points spread along z 14; skipped lanes leave the gap
  // to fly through.
  auto lane_barrage = [&](int lanes, float left, float width, float speed_factor, auto skipped) {
    for (int lane = 0; lane < lanes; ++lane) {
      if (skipped(lane)) continue;
      // Lanes are dealt to the guns in turn, and a lost turret only moves its lanes to the others.
      glm::vec3 gun = guns[size_t(lane) % guns.size()];
      // Needs at least two lanes. Eight lanes from -15.5 over 31 stand about 4.43 apart and end at
      // +15.5.
      glm::vec3 target{left + float(lane) * width / float(lanes - 1), 0.0f, 14.0f};
      shoot(gun, combat::flat_direction(gun, target, FORWARD) * (speed_factor * speed), false, 1.0, true);
    }
  };

  if (stage == 4) {
    if (pattern == 0) {
      aimed_fans(0.145);
    } else if (pattern == 1) {
      int count = phase >= 3 ? 13 : 11;
      // Two neighbouring shots are left out and the pair wraps round the fan: with 11 shots,
      // volley 16 gives gap 10, so 10 and 0 are missing.
      int gap = wrap(2 * v, count);
      for (int k = 0; k < count; ++k) {
        if (k == gap || k == (gap + 1) % count) continue;
        // Spreads the fan evenly from -0.775 to +0.775 rad, whatever the count.
        double turn = (double(k) / (count - 1) - 0.5) * 1.55;
        shoot(front, turned_forward(turn) * (0.96f * speed), false);
      }
    } else {
      // This branch sees volleys 2, 5, 8 and 11, which open lanes 1, 2, 4 and 5. Phase 1 opens the
      // next lane too.
      int gap = wrap(v / 2, 8);
      lane_barrage(8, -15.5f, 31.0f, 1.06f,
                   [&](int lane) { return lane == gap || (phase == 1 && lane == (gap + 1) % 8); });
    }
  } else if (stage_variant() == 1) {
    int spokes = phase >= 2 ? 14 : 12;
    int gap = wrap(v, spokes);
    // From phase 2 odd volleys turn the ring the other way.
    double spin = phase >= 2 && v % 2 == 1 ? -1.0 : 1.0;
    for (int i = 0; i < spokes; ++i) {
      // Skips the spokes `gap` and `gap + 1`. With gap 11 of 12, spoke 0 gives wrap(-11, 12) = 1
      // and is skipped as well.
      if (wrap(i - gap, spokes) < 2) continue;
      double angle = 2.0 * engine::PI * i / spokes + 0.24 * v * spin;
      shoot(boss.position, plane_direction(angle) * speed, false, 1.0, phase >= 3 && i % 3 == 0);
    }
    if (phase >= 2 && v % 2 == 0) {
      glm::vec3 origin{boss.position.x, 0.0f, boss.position.z};
      glm::vec3 aim = combat::flat_direction(origin, ship, FORWARD);
      for (float turn : {-0.18f, 0.0f, 0.18f})
        shoot(origin, combat::yaw_rotate(aim, turn) * (1.05f * speed), false, 1.0, true);
    }
  } else if (stage_variant() == 2) {
    if (phase >= 2 && pattern == 2) {
      int petals = phase >= 3 ? 14 : 10;
      int gap = wrap(v, petals);
      glm::vec3 origin{boss.position.x, 0.0f, boss.position.z + 1.5f};
      for (int i = 0; i < petals; ++i) {
        if (i == gap || i == (gap + 1) % petals) continue;
        shoot(origin, plane_direction(2.0 * engine::PI * i / petals + 0.19 * v) * (0.92f * speed), false);
      }
    } else {
      // The fan sways up to 0.28 rad about straight ahead and ignores the ship's position.
      double sweep = 0.28 * std::sin(0.72 * v);
      int h = phase >= 3 ? 3 : 2;
      for (glm::vec3 gun : guns)
        for (int k = -h; k <= h; ++k) shoot(gun, turned_forward(0.2 * k + sweep) * speed, false, 1.0, k == 0);
    }
  } else if (pattern == 0) {
    aimed_fans(0.15);
  } else if (pattern == 1) {
    int h = phase >= 2 ? 5 : 4;
    // Shifts the fan off centre, so straight ahead falls between two shots, at 0.08 and -0.075 rad
    // on even volleys.
    double offset = v % 2 == 0 ? 0.08 : -0.08;
    for (int k = -h; k <= h; ++k) shoot(front, turned_forward(0.155 * k + offset) * speed, false);
  } else {
    int lanes = phase >= 2 ? 8 : 7;
    int gap = wrap(v / 2, lanes);
    lane_barrage(lanes, -15.0f, 30.0f, 1.08f, [&](int lane) { return lane == gap; });
  }
  boss.volley += 1;
}

void Flight::_fire_elite_volley(EnemyRecord& bastion) {
  glm::vec3 origin{bastion.position.x, 0.0f, bastion.position.z};
  int v = bastion.volley;
  constexpr double DEGREES = engine::PI / 180.0;
  int variant = stage_variant();
  if (variant == 0) {
    // Five lanes from -36 to 36 degrees, one left open; volley 2 opens the middle one.
    for (int lane = 0; lane < 5; ++lane)
      if (lane != v % 5) shoot(origin, turned_forward((-36.0 + 18.0 * lane) * DEGREES) * 14.5f, false, 1.0);
    bastion.timer = 2.8;
  } else if (variant == 1) {
    int gap = wrap(2 * v, 7);
    for (int lane = 0; lane < 7; ++lane)
      if (lane != gap && lane != (gap + 1) % 7)
        shoot(origin, turned_forward((-48.0 + 16.0 * lane) * DEGREES) * 16.5f, false, 1.1);
    // Aimed separately from the fan, so it can pass through the open lanes.
    shoot(origin, combat::flat_direction(origin, ship_position(), FORWARD) * 16.5f, false, 1.1);
    bastion.timer = 2.45;
  } else {
    // Swings the whole fan by up to 16 degrees: volley 1 adds about 12.5, giving -27.5 to 52.5.
    double weave = 16.0 * std::sin(0.9 * v);
    for (int lane = 0; lane < 5; ++lane)
      shoot(origin, turned_forward((-40.0 + 20.0 * lane + weave) * DEGREES) * 18.5f, false, 1.2);
    glm::vec3 aim = combat::flat_direction(origin, ship_position(), FORWARD);
    for (float turn : {-0.14f, 0.0f, 0.14f}) shoot(origin, combat::yaw_rotate(aim, turn) * 18.5f, false, 1.2);
    bastion.timer = 2.15;
  }
  bastion.volley += 1;
}
