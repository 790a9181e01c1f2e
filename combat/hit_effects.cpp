// The only producers of hit sparks, impact flashes and explosions, and the budgets that keep a busy
// fight affordable: live light explosions, live impact sparks with their spacing, the impact sound
// rate and the particle limit. Live effects are counted by their scene groups under the effect root.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "combat/combat_visuals.h"
#include "engine/scene/scene.h"
#include "flight/flight.h"
#include "scenes/vfx/explosion_burst.h"
#include "scenes/vfx/impact_spark.h"
#include "world/colour.h"

namespace {
// Both spacings are in seconds of the flight clock.
constexpr double IMPACT_SPARK_SPACING = 0.032;
constexpr double IMPACT_SOUND_SPACING = 0.07;
constexpr int SPARKS_PER_CALL = 4;

// Takes the next voice of a pool in turn and plays a tag's sound on it.
void play_on_next_voice(std::vector<engine::AudioPlayer>& voices, int& turn, const engine::AudioStream* stream,
                        std::optional<double> volume_db, double pitch) {
  // An empty pool or an unknown sound stays silent and does not use up a turn. With three voices
  // the turns go 0, 1, 2, 0, so a voice may be taken again while it still plays. Without a volume,
  // the voice keeps the one it has.
  if (voices.empty() || !stream) return;
  engine::AudioPlayer& voice = voices[size_t(turn++ % int(voices.size()))];
  voice.set_stream(*stream);
  if (volume_db) voice.set_volume_db(float(*volume_db));
  voice.set_playback_rate(float(pitch));
  voice.play();
}

std::string_view impact_color(DamageSource source) {
  if (source == DamageSource::Electric) return "7cefff";
  if (source == DamageSource::Stone) return "c8b49b";
  if (source == DamageSource::Missile) return "ff9f4d";
  return "ffdb8c";
}

// The pointer leads into the sound map itself; null means the tag has no sound.
const engine::AudioStream* _sound_stream(const Flight& game, std::string_view tag) {
  auto found = game.sounds.find(std::string(tag));
  return found == game.sounds.end() ? nullptr : &found->second;
}

void _play_impact_voice(Flight& game, std::string_view tag, double pitch) {
  play_on_next_voice(game.impact_players, game.impact_voice, _sound_stream(game, tag), std::nullopt, pitch);
}

void _play_explosion_voice(Flight& game, std::string_view tag, double volume_db, double pitch) {
  play_on_next_voice(game.explosion_players, game.explosion_voice, _sound_stream(game, tag), volume_db, pitch);
}

}  // namespace

// Spark, stone chip and sound each have their own limit, so a hit may give one without the others.
void Flight::impact_effect(glm::vec3 pos, DamageSource source, bool armored) {
  bool missile = source == DamageSource::Missile;
  engine::Node* root = vfx_root.get();
  int live = root ? int(engine::group_members(*root, ImpactSpark::GROUP).size()) : 0;
  int hard_limit = mobile_controls ? 10 : 16;
  // With 12 sparks live on desktop, a cannon hit adds none, while a missile still may until there
  // are 16.
  int spaced_limit = mobile_controls ? 7 : 11;
  bool spaced = last_impact_vfx_at < 0.0 || clock - last_impact_vfx_at >= IMPACT_SPARK_SPACING;
  // Missile sparks skip the spacing and the lower limit, and do not restart the spacing.
  if (root && live < hard_limit && (missile || (spaced && live < spaced_limit))) {
    auto spark = std::make_shared<ImpactSpark>();
    spark->position = pos;
    spark->configure(hex_rgba(impact_color(source)), missile, mobile_controls);
    root->add_child(std::move(spark));
    if (!missile) last_impact_vfx_at = clock;
  }

  if (source == DamageSource::Stone && int(particles.size()) < particle_limit()) {
    // The z part is at least 0.5, so the vector is never zero when normalised and chips fly
    // towards +z.
    glm::vec3 direction =
        glm::normalize(glm::vec3{float(visual_rng.randf_range(-0.6, 0.6)), float(visual_rng.randf_range(-0.4, 0.6)),
                                 float(visual_rng.randf_range(0.5, 1.0))});
    combat::_spawn_particle(*this, ParticleShape::StoneChip, pos, direction * float(visual_rng.randf_range(5.0, 9.0)),
                            0.22, hex_rgba("6b6560"));
  }

  // All sources share this spacing, which allows about 14 impact sounds a second. It has to stay
  // last, since it leaves the method.
  if (last_impact_at >= 0.0 && clock - last_impact_at < IMPACT_SOUND_SPACING) return;
  // `armored` matters only for sources other than electric and stone, which have their own sounds.
  std::string_view tag = source == DamageSource::Electric ? "electric_hit"
                         : source == DamageSource::Stone  ? "stone"
                         : armored                        ? "metal"
                                                          : "penetrate";
  _play_impact_voice(*this, tag, visual_rng.randf_range(0.93, 1.07));
  last_impact_at = clock;
}

void Flight::explode(glm::vec3 pos, Color color, int count) {
  // A count of 8 still gives 4 sparks, and fewer once the particle limit is reached.
  int sparks = std::min(count, SPARKS_PER_CALL);
  for (int i = 0; i < sparks && int(particles.size()) < particle_limit(); ++i) {
    glm::vec3 velocity{float(visual_rng.randf_range(-7.5, 7.5)), float(visual_rng.randf_range(-3.5, 4.0)),
                       float(visual_rng.randf_range(-7.5, 7.5))};
    // 2.25 is 1.5 squared. A spark slower than that would hang at the hit point, so it gets a
    // fixed velocity of about 7.2 units/s.
    if (glm::dot(velocity, velocity) < 2.25f) velocity = {5.5f, 1.2f, -4.5f};
    combat::_spawn_particle(*this, ParticleShape::MicroSpark, pos, velocity, visual_rng.randf_range(0.13, 0.23), color);
  }
}

// The sound plays even when the burst is held back below. `heavy` wins over `mid_heavy`, which
// changes the sound alone.
void Flight::destroy_effect(glm::vec3 pos, bool heavy, bool force_compact, bool mid_heavy) {
  if (heavy) {
    _play_explosion_voice(*this, "explosion_boss", -4.5, visual_rng.randf_range(0.95, 1.02));
  } else if (mid_heavy) {
    _play_explosion_voice(*this, "explosion_heavy", -6.5, visual_rng.randf_range(0.93, 1.04));
  } else {
    _play_explosion_voice(*this, "explosion", -8.5, visual_rng.randf_range(0.94, 1.09));
  }

  if (engine::Node* root = vfx_root.get()) {
    // While the EMP window runs, more bursts may live and they may sit closer together, so that a
    // chain of kills stays visible.
    bool emp_chain = emp_detonation_window > 0.0;
    std::vector<engine::Node*> bursts = engine::group_members(*root, ExplosionBurst::GROUP);
    int live = int(bursts.size());
    bool spawn = true;
    bool compact = false;
    // Heavy explosions skip these limits: they get a burst however crowded the scene is.
    if (!heavy) {
      int limit = mobile_controls ? (emp_chain ? 10 : 4) : (emp_chain ? 15 : 6);
      // Squared distances: 6.76 is a radius of 2.6 units, 1.8 one of about 1.34.
      float suppress_sq = emp_chain ? 1.8f : 6.76f;
      bool crowded = std::any_of(bursts.begin(), bursts.end(), [&](engine::Node* node) {
        auto* burst = node->as<ExplosionBurst>();
        glm::vec3 d = node->position - pos;
        // Only a light burst younger than 0.1 s holds back another nearby, so kills at the same
        // moment merge but later ones show.
        return burst && !burst->heavy && burst->age < 0.1 && glm::dot(d, d) < suppress_sq;
      });
      spawn = live < limit && !crowded;
      // On desktop outside an EMP, the first three bursts are full size, the next three compact,
      // and a seventh is not spawned. Live heavy bursts count towards these numbers.
      compact = force_compact || live >= (mobile_controls ? 2 : (emp_chain ? 5 : 3));
    }
    if (spawn) {
      auto burst = std::make_shared<ExplosionBurst>(visual_rng.randi());
      burst->position = pos;
      burst->configure(heavy, mobile_controls, heavy, compact);
      root->add_child(std::move(burst));
    }
  }

  if (heavy && !headless()) {
    // The max keeps several heavy kills in one moment from adding up their pauses, or from cutting
    // a longer one short.
    hit_stop_timer = std::max(hit_stop_timer, 0.035);
    haptic_feedback(70, 0.9, 1.0);
  }
  // A weaker explosion does not lower a stronger shake that is still running.
  if (camera_shake_enabled) shake = std::max(shake, heavy ? 0.48 : force_compact ? 0.1 : 0.15);
}
