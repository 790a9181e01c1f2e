// Rewards for risk: a graze charges the break gauge (and fighter 2's shield, and card 27's short
// overdrive); a full gauge bursts into 5 s of overdrive that clears the rounds near the ship. Also
// the clear of hostile rounds that many abilities share and the electric arcs the HUD draws.
#include <algorithm>
#include <glm/geometric.hpp>

#include "combat/abilities.h"
#include "flight/flight.h"
#include "world/colour.h"

namespace {

constexpr double BREAK_GAUGE_FULL = 100.0;
constexpr double GRAZE_GAIN = 9.0;
constexpr int GRAZES_PER_CAPACITOR_CHARGE = 5;
constexpr int CAPACITOR_PROTOCOL = 3;
constexpr size_t TEMPEST_ARC_LIMIT = 16;
constexpr int TEMPEST_TARGETS = 6;

void _trigger_break_overdrive(Flight& game) {
  game.break_gauge = 0.0;
  game.overdrive_time = std::max(game.overdrive_time, 5.0);
  game.break_burst_ring_time = 0.4;
  game.heat = std::max(0.0, game.heat - 35.0);
  if (game.heat <= 15.0) game.overheated = false;

  const int cleared = game._shatter_cleared_bullets(game.ship_position(), 9.5, hex_rgba("ffd86e"), 14);
  game.score += 120 * cleared;

  game.shake = std::max(game.shake, 0.22);
  game.pickup_color = hex_rgba("ffd86e");
  game.pickup_flash = 0.45;
  game.play_sound("resonance_unlock");
  game.haptic_feedback(36, 0.5, 0.62);
  if (game.has_synergy("arc_tempest")) {
    combat::_trigger_arc_tempest(game);
  } else {
    game.announce("澜钺过载爆发 · 5.0s 狂暴火力");
  }
}

}  // namespace

void Flight::_charge_from_graze() {
  ++stage_grazes;
  _add_break_gauge(GRAZE_GAIN);
  if (selected_fighter == Fighter::Aegis && !aegis_shield_ready) {
    const double shortening = fighter_mastery_level(Fighter::Aegis) >= 2 ? 3.0 : 2.5;
    aegis_shield_cd = std::max(0.0, aegis_shield_cd - shortening);
  }
  if (_stacks(Card::GrazeCapacitor) <= 0) return;
  if (++graze_charge < GRAZES_PER_CAPACITOR_CHARGE) return;
  graze_charge = 0;
  overdrive_time = std::max(overdrive_time, 3.0);
  heat = std::max(0.0, heat - 20.0);
  pickup_color = hex_rgba("ffe49b");
  pickup_flash = 0.35;
  haptic_feedback(18, 0.18);
  if (has_synergy("arc_tempest")) {
    combat::_trigger_arc_tempest(*this);
  } else {
    announce("擦弹充能 / 全武器过载");
  }
}

void Flight::_add_break_gauge(double amount) {
  if (mode != GameMode::Play || amount <= 0.0) return;
  double gain = amount * (1.0 + 0.12 * meta_protocol_level(CAPACITOR_PROTOCOL));
  if (endless_mode && endless_affix_id == EndlessAffix::Overcharge) gain *= 1.35;
  break_gauge = std::min(BREAK_GAUGE_FULL, break_gauge + gain);
  if (break_gauge >= BREAK_GAUGE_FULL) _trigger_break_overdrive(*this);
}

void combat::_trigger_arc_tempest(Flight& game) {
  const glm::vec3 ship = game.ship_position();
  const double amount = 8.5 * game.combat_multiplier();
  int struck = 0;
  // A hit may append to `enemies`; indices keep the walk valid.
  for (size_t i = 0; i < game.enemies.size() && struck < TEMPEST_TARGETS; ++i) {
    if (game.enemies[i].hp <= 0.0) continue;
    ++struck;
    const glm::vec3 target = game.enemies[i].position;
    game._apply_segment_hit(game.enemies[i], ship, target, amount, DamageSource::Synergy);
    if (game.pulse_arcs.size() < TEMPEST_ARC_LIMIT) game._add_pulse_arc(ship, target, 0.24);
  }
  game._shatter_cleared_bullets(ship, 12.0, hex_rgba("66f0ff"), 14);
  game.shake = std::max(game.shake, 0.2);
  game.play_sound("shield_parry");
  game.announce("超导雷暴触发 · 全屏电弧清弹");
}

void Flight::_add_pulse_arc(glm::vec3 from, glm::vec3 to, double life) {
  pulse_arcs.push_back({.from = from, .to = to, .life = life});
}

int Flight::_shatter_cleared_bullets(glm::vec3 pos, double radius, Color tint, int max_sparks) {
  int cleared = 0;
  for (BulletRecord& shot : bullets) {
    // A round already ended this step is not counted, or sparked, twice.
    if (shot.friendly || shot.life <= 0.0 || !shot.node.get()) continue;
    if (glm::length(shot.position - pos) > float(radius)) continue;
    shot.life = 0.0;
    if (cleared < max_sparks) explode(shot.position, tint, 2);
    ++cleared;
  }
  return cleared;
}
