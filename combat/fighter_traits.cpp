// The fighters' signature cannon effects, run after each friendly cannon hit: fighter 1's rounds
// splash and its third-volley round bursts; fighter 2's rounds throw arc pulses on to the nearest
// hostiles. Secondary hits go through the one damage entry, never to the hostile struck directly.
#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "flight/flight.h"
#include "world/colour.h"

namespace {

// Seconds between two splash flashes; the damage has no such limit.
constexpr double SPLASH_VFX_SPACING = 0.065;
constexpr size_t ARC_PULSE_ARC_LIMIT = 14;

// A 3 m segment through the hostile's centre along z.
void secondary_hit(Flight& game, EnemyRecord& enemy, double amount, DamageSource source) {
  const glm::vec3 centre = enemy.position;
  game._apply_segment_hit(enemy, centre + glm::vec3(0.0f, 0.0f, 1.5f), centre - glm::vec3(0.0f, 0.0f, 1.5f), amount,
                          source);
}

// Every other live hostile within `radius` of `point`.
void hit_around(Flight& game, glm::vec3 point, double radius, EnemyId struck, double amount, DamageSource source) {
  // Record and size are read anew each turn, so no reference is held from one hit to the next.
  for (size_t i = 0; i < game.enemies.size(); ++i) {
    EnemyRecord& enemy = game.enemies[i];
    if (enemy.hp <= 0.0 || enemy.id == struck) continue;
    if (glm::length(enemy.position - point) <= float(radius)) secondary_hit(game, enemy, amount, source);
  }
}

// Damage reaches 7.5 units, but bullets are cleared only within 4.8.
void thermal_burst(Flight& game, glm::vec3 point, double power, EnemyId struck) {
  hit_around(game, point, 7.5, struck, game.combat_multiplier() * power * 0.65, DamageSource::Synergy);
  game._shatter_cleared_bullets(point, 4.8, hex_rgba("ffb84d"), 8);
  game.impact_effect(point, DamageSource::Missile, true);
  game.explode(point, hex_rgba("ffaa44"), 6);
}

void splash(Flight& game, glm::vec3 point, double power, EnemyId struck) {
  const bool mastered = game.fighter_mastery_level(Fighter::Vanguard) >= 2;
  // With power 10 and multiplier 1, each neighbour takes 3.5 within 3.8 units, or 4.5 within 5.2
  // when mastered.
  hit_around(game, point, mastered ? 5.2 : 3.8, struck, game.combat_multiplier() * power * (mastered ? 0.45 : 0.35),
             DamageSource::Missile);
  // Comes after the damage, so a skipped flash costs no hit. A negative time means that no flash
  // has been shown yet.
  if (game.last_splash_vfx_at >= 0.0 && game.clock - game.last_splash_vfx_at < SPLASH_VFX_SPACING) return;
  game.impact_effect(point, DamageSource::Missile);
  game.last_splash_vfx_at = game.clock;
}

void arc_pulse(Flight& game, glm::vec3 point, double power, EnemyId struck) {
  const bool mastered = game.fighter_mastery_level(Fighter::Aegis) >= 2;
  const int jumps = mastered ? 2 : 1;
  const float reach = mastered ? 12.0f : 9.5f;
  const double amount = game.combat_multiplier() * power * (mastered ? 0.55 : 0.45);
  // Starting with the hostile struck directly, this list keeps the arc from going back to one it
  // has already hit.
  std::vector<EnemyId> struck_ids{struck};
  glm::vec3 from = point;
  for (int jump = 0; jump < jumps; ++jump) {
    EnemyRecord* nearest = nullptr;
    // Starting at the reach makes one test serve for range and nearest. A hostile exactly at the
    // reach is left out, and of two equally near the earlier in the list wins.
    float nearest_distance = reach;
    for (EnemyRecord& enemy : game.enemies) {
      if (enemy.hp <= 0.0 || std::find(struck_ids.begin(), struck_ids.end(), enemy.id) != struck_ids.end()) continue;
      const float distance = glm::length(enemy.position - from);
      if (distance >= nearest_distance) continue;
      nearest_distance = distance;
      nearest = &enemy;
    }
    if (!nearest) return;
    // Copied before the hit, so the arc and the next jump do not depend on the record afterwards.
    const EnemyId id = nearest->id;
    const glm::vec3 to = nearest->position;
    secondary_hit(game, *nearest, amount, DamageSource::Electric);
    if (game.pulse_arcs.size() < ARC_PULSE_ARC_LIMIT) game._add_pulse_arc(from, to, 0.14);
    struck_ids.push_back(id);
    // The next jump is measured from here, so a mastered pulse can end up to 24 units from the
    // impact.
    from = to;
  }
}

}  // namespace

void Flight::_trigger_fighter_weapon_trait(size_t bullet_index, EnemyId struck) {
  const BulletRecord& shot = bullets[bullet_index];
  // Split, ricochet and homing rounds carry no trait, which keeps one shot from multiplying its
  // effects.
  if (shot.split_child || shot.ricochet_child || shot.homing) return;
  // Copied because `shot` refers into the bullet list, and the burst clears bullets. The flags are
  // tried in order, so a round with several triggers just the first.
  const glm::vec3 point = shot.position;
  const double power = shot.power;
  if (shot.thermo_cluster) {
    thermal_burst(*this, point, power, struck);
  } else if (shot.ap_splash) {
    splash(*this, point, power, struck);
  } else if (shot.arc_pulse) {
    arc_pulse(*this, point, power, struck);
  }
}
