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
constexpr double SHIELD_INVULNERABILITY = 0.85;
constexpr double HIT_INVULNERABILITY = 0.75;
constexpr double COUNTER_STORM_DAMAGE = 11.0;
constexpr int COUNTER_STORM_TARGETS = 6;
}  // namespace

// Ends every hostile shot within radius of the ship, without sparks.
void Flight::_clear_hostile_shots_near_ship(float radius) {
  glm::vec3 ship = ship_position();
  for (BulletRecord& shot : bullets)
    if (!shot.friendly && glm::length(shot.position - ship) <= radius) shot.life = 0.0;
}

void Flight::_parry_with_aegis_shield() {
  aegis_shield_ready = false;
  int mastery = fighter_mastery_level(Fighter::Aegis);
  aegis_shield_cd = mastery >= 2 ? 6.0 : 8.0;
  invulnerable = SHIELD_INVULNERABILITY;
  _clear_hostile_shots_near_ship(4.8f);
  if (mastery >= 3) {
    glm::vec3 ship = ship_position();
    int struck = 0;
    for (size_t i = 0; i < enemies.size() && struck < COUNTER_STORM_TARGETS; ++i) {
      if (enemies[i].hp <= 0.0) continue;
      glm::vec3 target = enemies[i].position;
      _apply_segment_hit(enemies[i], ship, target, COUNTER_STORM_DAMAGE * combat_multiplier(), DamageSource::Electric);
      _add_pulse_arc(ship, target, 0.24);
      ++struck;
    }
    perfect_slowmo_time = std::max(perfect_slowmo_time, 0.45);
    char text[80];
    std::snprintf(text, sizeof text, "磁暴反击 // 链电 %d 敌 · 战术微慢放", struck);
    announce(text);
  } else {
    announce("曜弧磁盾 // 零伤偏转");
  }
  haptic_feedback(32, 0.45, 0.3);
  play_sound("shield_parry");
}

void Flight::_parry_with_fortress_barrier() {
  fortress_shield_ready = false;
  fortress_shield_cd = 18.0;
  invulnerable = SHIELD_INVULNERABILITY;
  _clear_hostile_shots_near_ship(5.5f);
  haptic_feedback(32, 0.45, 0.3);
  play_sound("shield_parry");
  announce("反应堡垒 // 零伤格挡");
}

void Flight::_fire_emergency_save() {
  contingency_save_ready = false;
  health = std::max(24.0, 0.22 * max_health);
  shield_time = std::max(shield_time, 3.0);
  invulnerable = 1.25;
  _shatter_cleared_bullets(ship_position(), 9.0, hex_rgba("6aeaff"), 16);
  play_sound("shield_parry");
  haptic_feedback(40, 0.55, 0.7);
  announce("战备应急护盾启动 // 致命伤已阻断");
}

void Flight::_fire_reactive_armour() {
  _clear_hostile_shots_near_ship(6.5f);
  bool shrapnel = fighter_mastery_level(Fighter::Vanguard) >= 2;
  if (shrapnel) {
    glm::vec3 ship = ship_position();
    for (int k = 0; k < 4; ++k) {
      double a = engine::PI / 4.0 + k * engine::PI / 2.0;
      glm::vec3 direction{float(std::cos(a)), 0.0f, float(std::sin(a))};
      shoot(ship + direction * 1.2f, direction * 68.0f, true);
      BulletRecord& piece = bullets.back();
      piece.power = 6.5 * combat_multiplier();
      piece.ap_splash = true;
      piece.synergy_source = true;
    }
  }
  play_sound("reactive_blast");
  announce(shrapnel ? "反应装甲触发 // 震散近身弹幕 + 破片反击" : "反应装甲触发 // 震散近身弹幕");
}

void Flight::damage(double amount) {
  if (invulnerable > 0.0 || phase_dash_iframe > 0.0 || mode != GameMode::Play) return;
  if (selected_fighter == Fighter::Aegis && aegis_shield_ready) {
    _parry_with_aegis_shield();
    return;
  }
  if (fortress_shield_ready) {
    _parry_with_fortress_barrier();
    return;
  }

  stage_hits_taken += 1;
  haptic_feedback(42, 0.62, 0.88);
  double loss = amount * enemy_damage_scale() * (1.0 - defense_reduction());
  if (shield_time > 0.0) loss *= TEMP_SHIELD_DAMAGE_MULTIPLIER;
  health -= loss;

  if (tutorial_mode) {
    health = std::max(health, 0.35 * max_health);
  } else if (health <= 0.0 && contingency_save_ready) {
    _fire_emergency_save();
  }

  hit_flash = 0.6;
  invulnerable = std::max(invulnerable, HIT_INVULNERABILITY);
  shake = 0.4;
  combo = 0;
  combo_burst_time = 0.0;
  explode(ship_position(), hex_rgba("ff855b"), 4);
  play_sound("hit");

  if (selected_fighter == Fighter::Vanguard && health > 0.0) _fire_reactive_armour();
}
