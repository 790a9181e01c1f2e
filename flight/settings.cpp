// Difficulty scales, the difficulty change, and the player settings on the audio bus and in the
// profile.
#include "flight/settings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "flight/flight.h"

namespace {

// Stage 1 -> 0, stage 2 -> 1, stages 3 and 4 -> 2.
int stage_factor_index(int stage) { return std::clamp(stage - 1, 0, 2); }

// Values outside 0 to 2 take the nearest end, which keeps the three-entry tables in range.
int difficulty_index(int difficulty) { return std::clamp(difficulty, 0, 2); }

// Cycle 1, or anything below it, counts as 0, so the first endless cycle earns no bonus; cycle 4
// counts as 3.
double endless_cycles_past_first(int cycle) { return double(std::max(cycle, 1) - 1); }

// A factor by stage times one by difficulty; endless cycles add a capped bonus on top.
double staged_scale(const Flight& game, const std::array<double, 3>& by_stage,
                    const std::array<double, 3>& by_difficulty, double bonus_per_cycle, double bonus_cap) {
  const double campaign =
      by_stage[size_t(stage_factor_index(game.stage))] * by_difficulty[size_t(difficulty_index(game.difficulty))];
  if (!game.endless_mode) return campaign;
  // The stage and difficulty factors still apply in endless mode. Tempo at stage 2, difficulty 1,
  // cycle 4 is 1.12 * 0.9 * (1 + 0.24), about 1.25.
  return campaign * (1.0 + std::min(bonus_cap, bonus_per_cycle * endless_cycles_past_first(game.endless_cycle)));
}

}  // namespace

// Endless health ignores the stage and has no cap, unlike staged_scale: cycle 3 at difficulty 2
// gives (1 + 0.84) * 1.15, about 2.12.
double Flight::enemy_health_scale() const {
  const int d = difficulty_index(difficulty);
  if (endless_mode) {
    constexpr std::array<double, 3> endless_difficulty = {0.85, 1.0, 1.15};
    return (1.0 + 0.42 * endless_cycles_past_first(endless_cycle)) * endless_difficulty[d];
  }
  constexpr std::array<double, 3> by_stage = {1.0, 1.5, 2.0};
  constexpr std::array<double, 3> by_difficulty = {0.75, 0.9, 1.0};
  return by_stage[stage_factor_index(stage)] * by_difficulty[d];
}

// The bonus reaches its cap at cycle 8, where 7 * 0.08 = 0.56 exceeds 0.55.
double Flight::enemy_tempo() const { return staged_scale(*this, {1.0, 1.12, 1.25}, {0.8, 0.9, 1.0}, 0.08, 0.55); }

double Flight::enemy_damage_scale() const { return staged_scale(*this, {1.0, 1.2, 1.45}, {0.65, 0.8, 1.0}, 0.12, 0.8); }

int Flight::enemy_population_cap(int section) const {
  const int base = section == 0 ? 12 : section == 1 ? 15 : 20;
  const int staged = std::min(base + std::min(stage - 1, 4), 24);
  constexpr std::array<double, 3> by_difficulty = {0.65, 0.85, 1.0};
  // Section 2 of stage 4 at difficulty 0: 20 + 3 = 23, times 0.65 is 14.95, rounded to 15.
  const int scaled = int(std::lround(staged * by_difficulty[difficulty_index(difficulty)]));
  return std::max(scaled, 8);
}

double Flight::chain_damage_multiplier() const {
  const int chain_stacks = _stacks(Card::ChainConduction);
  return 0.7 + 0.1 * chain_stacks;
}

// A negative rating stands for the current defense. The result nears 1 without reaching it: 50
// gives a third, 100 gives a half.
double Flight::defense_reduction(double rating) const {
  if (rating < 0.0) rating = defense;
  return rating / (100.0 + rating);
}

void Flight::set_difficulty(int level, bool save) {
  // Must be read before the difficulty changes, as the ratio compares the two scales. At stage 1,
  // going from 0 to 2 gives 1.0 / 0.75, so a hostile at 30 of 60 becomes 40 of 80.
  const double old_scale = enemy_health_scale();
  difficulty = std::clamp(level, 0, 2);
  const double ratio = enemy_health_scale() / old_scale;
  // Live hostiles keep their share of hit points left; shield pods, mines and rocks are not rescaled.
  boss_max *= ratio;
  boss_health *= ratio;
  for (EnemyRecord& enemy : enemies) {
    enemy.hp *= ratio;
    enemy.max_hp *= ratio;
    for (BossTurretRecord& turret : enemy.turrets) {
      turret.hp *= ratio;
      turret.max_hp *= ratio;
    }
  }
  if (save) {
    rewrite_profile([&](engine::StoreFile& profile) { profile.set("game", "difficulty", difficulty); });
  }
}

// The floor keeps log10 away from zero, where it would be minus infinity.
double master_bus_volume_db(double master_volume) { return 20.0 * std::log10(std::max(master_volume, 0.0001)); }

// The decibel floor is quiet but still finite, so a volume of zero needs the mute as well.
bool master_bus_muted(bool audio_muted, double master_volume) { return audio_muted || master_volume <= 0.0; }

void Flight::apply_audio_preferences() {
  _set_master_bus(master_bus_volume_db(master_volume), master_bus_muted(audio_muted, master_volume));
}

void Flight::save_settings() {
  rewrite_profile([&](engine::StoreFile& profile) {
    profile.set("game", "difficulty", difficulty);
    profile.set("game", "camera_shake", camera_shake_enabled);
    profile.set("controls", "aim_sensitivity", aim_sensitivity);
    profile.set("controls", "haptics_enabled", haptics_enabled);
    profile.set("controls", "gyro_aim_enabled", mobile_gyro_aim_enabled);
    profile.set("audio", "volume", master_volume);
    profile.set("audio", "muted", audio_muted);
  });
}

void Flight::set_mobile_gyro_aim_enabled(bool enabled, bool save) {
  mobile_gyro_aim_enabled = enabled;
  // Aim left over from the previous mode is dropped before the gyro is calibrated.
  gyro_aim_direction = glm::vec2(0.0f);
  touch_aim_direction = glm::vec2(0.0f);
  if (enabled) calibrate_gyro_aim();
  if (save) {
    rewrite_profile([&](engine::StoreFile& profile) {
      profile.set("controls", "gyro_aim_enabled", mobile_gyro_aim_enabled);
      profile.set("score", "best", best);
    });
  }
}
