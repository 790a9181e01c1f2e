// The single damage call for the player: fighter shields, the hull loss with its scaling, the
// tutorial floor, the emergency save and the reactive armour.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/combat_mix.h"
#include "audio/space_feedback.h"
#include "combat/enemy_tactics.h"
#include "combat/swept_hits.h"
#include "engine/maths/maths.h"
#include "flight/flight.h"
#include "scenes/player_ship_rig.h"
#include "world/colour.h"

namespace {
// Seconds without harm after a parry; a hit that reaches the hull gives slightly less.
constexpr double SHIELD_INVULNERABILITY = 0.85;
constexpr double HIT_INVULNERABILITY = 0.75;
constexpr double COUNTER_STORM_DAMAGE = 11.0;
constexpr int COUNTER_STORM_TARGETS = 6;

// Ends every hostile shot within radius of the ship, without sparks.
void _clear_hostile_shots_near_ship(Flight& game, float radius) {
  glm::vec3 ship = game.ship_position();
  // Rounds are marked as spent, not erased, so the list keeps its order and size for code that is
  // walking through it.
  for (BulletRecord& shot : game.bullets)
    if (!shot.friendly && glm::length(shot.position - ship) <= radius) shot.life = 0.0;
}

// Absorbs the whole hit and starts the recharge, which mastery 2 cuts from 8 s to 6 s. Mastery 3
// also strikes back at up to six hostiles.
void _parry_with_aegis_shield(Flight& game) {
  game.aegis_shield_ready = false;
  int mastery = game.fighter_mastery_level(Fighter::Aegis);
  game.aegis_shield_cd = mastery >= 2 ? 6.0 : 8.0;
  game.invulnerable = SHIELD_INVULNERABILITY;
  _clear_hostile_shots_near_ship(game, 4.8f);
  if (mastery >= 3) {
    glm::vec3 ship = game.ship_position();
    int struck = 0;
    // Takes the first six living hostiles in list order, at any distance and not by nearness. Dead
    // ones don't use up a place.
    for (size_t i = 0; i < game.enemies.size() && struck < COUNTER_STORM_TARGETS; ++i) {
      if (game.enemies[i].hp <= 0.0) continue;
      glm::vec3 target = game.enemies[i].position;
      game._apply_segment_hit(game.enemies[i], ship, target, COUNTER_STORM_DAMAGE * game.combat_multiplier(),
                              DamageSource::Electric);
      game._add_pulse_arc(ship, target, 0.24);
      ++struck;
    }
    game.perfect_slowmo_time = std::max(game.perfect_slowmo_time, 0.45);
    char text[80];
    std::snprintf(text, sizeof text, "磁暴反击 // 链电 %d 敌 · 战术微慢放", struck);
    game.announce(text);
  } else {
    game.announce("曜弧磁盾 // 零伤偏转");
  }
  game.haptic_feedback(32, 0.45, 0.3);
  game.play_sound("shield_parry");
}

void _parry_with_fortress_barrier(Flight& game) {
  game.fortress_shield_ready = false;
  game.fortress_shield_cd = 18.0;
  game.invulnerable = SHIELD_INVULNERABILITY;
  _clear_hostile_shots_near_ship(game, 5.5f);
  game.haptic_feedback(32, 0.45, 0.3);
  game.play_sound("shield_parry");
  game.announce("反应堡垒 // 零伤格挡");
}

void _fire_emergency_save(Flight& game) {
  game.contingency_save_ready = false;
  // Sets the health outright, whatever the overkill: a maximum of 100 gives the floor of 24, and
  // 150 gives 33.
  game.health = std::max(24.0, 0.22 * game.max_health);
  game.shield_time = std::max(game.shield_time, 3.0);
  game.invulnerable = 1.25;
  game._shatter_cleared_bullets(game.ship_position(), 9.0, hex_rgba("6aeaff"), 16);
  game.play_sound("shield_parry");
  game.haptic_feedback(40, 0.55, 0.7);
  game.announce("战备应急护盾启动 // 致命伤已阻断");
}

void _fire_reactive_armour(Flight& game) {
  _clear_hostile_shots_near_ship(game, 6.5f);
  bool shrapnel = game.fighter_mastery_level(Fighter::Vanguard) >= 2;
  if (shrapnel) {
    glm::vec3 ship = game.ship_position();
    for (int k = 0; k < 4; ++k) {
      // The four pieces leave along the diagonals, at 45, 135, 225 and 315 degrees.
      double a = engine::PI / 4.0 + k * engine::PI / 2.0;
      glm::vec3 direction{float(std::cos(a)), 0.0f, float(std::sin(a))};
      game.shoot(ship + direction * 1.2f, direction * 68.0f, true);
      BulletRecord& piece = game.bullets.back();
      piece.power = 6.5 * game.combat_multiplier();
      piece.ap_splash = true;
      piece.synergy_source = true;
    }
  }
  game.play_sound("reactive_blast");
  game.announce(shrapnel ? "反应装甲触发 // 震散近身弹幕 + 破片反击" : "反应装甲触发 // 震散近身弹幕");
}

}  // namespace

// The order decides what a hit costs. Invulnerability or a dash ignores it entirely, then the
// Aegis shield is spent before the fortress barrier. A parry returns before the hull is touched,
// so the combo survives and no hit is counted. Only after that do scaling and defence apply: 20 at
// scale 1 with a reduction of 0.25 costs 15.
void Flight::damage(double amount) {
  if (invulnerable > 0.0 || phase_dash_iframe > 0.0 || mode != GameMode::Play) return;
  if (selected_fighter == Fighter::Aegis && aegis_shield_ready) {
    _parry_with_aegis_shield(*this);
    return;
  }
  if (fortress_shield_ready) {
    _parry_with_fortress_barrier(*this);
    return;
  }

  stage_hits_taken += 1;
  haptic_feedback(42, 0.62, 0.88);
  double loss = amount * enemy_damage_scale() * (1.0 - defense_reduction());
  if (shield_time > 0.0) loss *= TEMP_SHIELD_DAMAGE_MULTIPLIER;
  health -= loss;

  // The tutorial keeps health at 35 percent of the maximum or more, so it never uses up the
  // emergency save.
  if (tutorial_mode) {
    health = std::max(health, 0.35 * max_health);
  } else if (health <= 0.0 && contingency_save_ready) {
    _fire_emergency_save(*this);
  }

  hit_flash = 0.6;
  // The maximum preserves the 1.25 s granted by an emergency save, which a plain assignment would
  // cut to 0.75.
  invulnerable = std::max(invulnerable, HIT_INVULNERABILITY);
  shake = 0.4;
  combo = 0;
  combo_burst_time = 0.0;
  explode(ship_position(), hex_rgba("ff855b"), 4);
  play_sound("hit");

  // Tested after the save, so a blow that the save has just absorbed still sets off the armour,
  // while a lethal one doesn't.
  if (selected_fighter == Fighter::Vanguard && health > 0.0) _fire_reactive_armour(*this);
}
