// The sound table: every effect tag with its file and the fallback that stands in when the file
// is missing (a sound synthesized at start-up, or another tag's sound), the players and pooled
// voices that play them, and play_sound / play_ui_click.
#include <span>
#include <variant>

#include "audio/combat_mix.h"
#include "audio/sound_files.h"
#include "audio/synthesized_tones.h"
#include "flight/flight.h"

namespace {

enum class Synth { PlainHum, ElectricHum, NoiseBurst, RisingTone, Explosion, Impact };

// One tag of the table. fill_sound_rows tries the file first and turns to the fallback only when
// the stream comes back empty.
struct SoundRow {
  const char* tag;
  const char* file;
  bool loops;
  // A synthesized sound, or the tag whose (already resolved) sound stands in.
  std::variant<Synth, const char*> fallback;
};

// Filled in this order, so a fallback tag is always resolved before it is borrowed.
const SoundRow LOOP_ROWS[] = {
    {"beam", "sfx_beam_loop.wav", true, Synth::PlainHum},
    {"electric", "sfx_electric_loop.wav", true, Synth::ElectricHum},
};
// Row order matters. With no files present, "bomb_emp" borrows from "explosion_boss", that from
// "explosion_heavy", and that from "explosion", which is synthesized. A row moved above its source
// would borrow an empty stream.
const SoundRow EFFECT_ROWS[] = {
    {"hit", "sfx_hit_player.wav", false, Synth::NoiseBurst},
    {"power", "sfx_power.wav", false, Synth::RisingTone},
    {"explosion", "sfx_explosion_small.wav", false, Synth::Explosion},
    {"explosion_heavy", "sfx_explosion_heavy.wav", false, "explosion"},
    {"explosion_boss", "sfx_explosion_boss.wav", false, "explosion_heavy"},
    {"shield_parry", "sfx_shield_parry.wav", false, "power"},
    {"reactive_blast", "sfx_reactive_blast.wav", false, "explosion"},
    {"bomb_emp", "sfx_bomb_emp.wav", false, "explosion_boss"},
    {"ui_click", "sfx_ui_click.wav", false, "power"},
    {"phase_dash", "sfx_phase_dash.wav", false, "ui_click"},
    {"perfect_dodge", "sfx_perfect_dodge.wav", false, "shield_parry"},
    {"resonance_unlock", "sfx_resonance_unlock.wav", false, "power"},
    {"rail_nova", "sfx_rail_nova.wav", false, "explosion_heavy"},
    {"bounty_alert", "sfx_bounty_alert.wav", false, "power"},
};
const SoundRow IMPACT_ROWS[] = {
    {"metal", "sfx_impact_metal.wav", false, Synth::Impact},
    {"electric_hit", "sfx_impact_electric.wav", false, Synth::Impact},
    {"stone", "sfx_impact_stone.wav", false, Synth::Impact},
    {"penetrate", "sfx_impact_penetrate.wav", false, Synth::Impact},
};

// _play_cannon_shot takes its voice modulo this number, so the pool must hold exactly this many
// players whenever it is not empty.
constexpr int CANNON_VOICES = 3;
constexpr int EXPLOSION_VOICES = 4;
constexpr int IMPACT_VOICES = 4;
// Allows about 17 cannon sounds per simulation second, however fast the guns fire.
constexpr double CANNON_SOUND_SPACING = 0.058;  // simulation seconds

engine::AudioStream _load_sfx(const std::string& file_name, bool looping) {
  return load_effect_file(file_name, looping);
}

engine::AudioStream tone(Flight& game, const std::string& tag) {
  // Only "hit" gets the noise burst; any other tag gets the rising tone.
  synth::Pcm16 pcm = tag == "hit" ? synth::noise_burst(game.visual_rng) : synth::rising_tone();
  return engine::AudioStream::from_mono16(std::move(pcm), synth::SYNTH_RATE);
}

engine::AudioStream laser_loop(bool electric) {
  engine::AudioStream hum = engine::AudioStream::from_mono16(synth::beam_hum(electric), synth::SYNTH_RATE);
  hum.loop_whole();
  return hum;
}

engine::AudioStream explosion_tone() { return engine::AudioStream::from_mono16(synth::explosion(), synth::SYNTH_RATE); }

engine::AudioStream impact_tone(const std::string& tag) {
  return engine::AudioStream::from_mono16(synth::impact(tag), synth::SYNTH_RATE);
}

engine::AudioPlayer _make_sfx_player(Flight& game, double volume_db, engine::AudioStream stream = {}) {
  engine::Mixer& mix = game.audio_mixer();
  // The bus is chosen once, at creation. A player made before the effects bus exists goes to the
  // master bus.
  const std::string bus = mix.has_bus(CombatMix::SFX_BUS) ? CombatMix::SFX_BUS : std::string(engine::MASTER_BUS);
  return mix.create_player({.stream = std::move(stream), .volume_db = float(volume_db), .bus = bus});
}

void _play_cannon_shot(Flight& game) {
  // Shots that come too soon are dropped and do not move the time stamp or the voice counter. The
  // stamp starts at -1, so a first shot at clock 0 passes.
  if (game.clock - game.last_cannon_sound_at < CANNON_SOUND_SPACING) return;
  game.last_cannon_sound_at = game.clock;
  // The counter picks the voice as k % 3 and, for the default fighters, the variant as (k + 1) %
  // size. The first shot therefore uses voice 0 with variant 1 when there are three variants.
  const int k = game.cannon_voice++;
  engine::AudioPlayer& voice =
      game.cannon_players.empty() ? game.laser_sound : game.cannon_players[size_t(k % CANNON_VOICES)];
  // The streams belong to the combat mix, so without it there is nothing to play. The time stamp
  // and the turn have been used by then.
  if (!game.combat_mix) return;
  engine::AudioStream stream;
  double volume_db = -13.5;
  double rate;
  switch (game.selected_fighter) {
    case Fighter::Vanguard:
      stream = game.combat_mix->cannon_heavy_stream;
      volume_db = -12.0;
      rate = game.visual_rng.randf_range(0.95, 1.04);
      break;
    case Fighter::Aegis:
      stream = game.combat_mix->cannon_pulse_stream;
      rate = game.visual_rng.randf_range(0.96, 1.05);
      break;
    default: {
      const auto& variants = game.combat_mix->cannon_variants;
      stream = variants.empty() ? game.combat_mix->cannon_stream : variants[size_t(k + 1) % variants.size()];
      rate = game.visual_rng.randf_range(0.965, 1.035);
    }
  }
  // Stream, level and rate are all set on every shot, because a voice may still hold those of an
  // earlier one. The -14.5 dB given at creation lasts only until then.
  voice.set_stream(stream);
  voice.set_volume_db(float(volume_db));
  voice.set_playback_rate(float(rate));
  voice.play();
}

void fill_sound_rows(Flight& game, std::span<const SoundRow> rows) {
  for (const SoundRow& row : rows) {
    engine::AudioStream stream = _load_sfx(row.file, row.loops);
    if (!stream) {
      // get_if gives null when the row holds a Synth, so the std::get in the other branch always
      // matches.
      if (const char* const* borrowed = std::get_if<const char*>(&row.fallback)) {
        stream = game.sounds[*borrowed];
      } else {
        switch (std::get<Synth>(row.fallback)) {
          case Synth::PlainHum: stream = laser_loop(false); break;
          case Synth::ElectricHum: stream = laser_loop(true); break;
          case Synth::NoiseBurst: stream = tone(game, "hit"); break;
          case Synth::RisingTone: stream = tone(game, "power"); break;
          case Synth::Explosion: stream = explosion_tone(); break;
          case Synth::Impact: stream = impact_tone(row.tag); break;
        }
      }
    }
    // Stored even if the stream is still empty, so a tag being in the table does not prove it has
    // sound; play_ui_click tests for both.
    game.sounds[row.tag] = std::move(stream);
  }
}

}  // namespace

engine::Mixer& Flight::audio_mixer() {
  // Made on first use, so any caller may come first. A headless game gets a mixer that opens no
  // device.
  if (!mixer) mixer = std::make_unique<engine::Mixer>(engine::MixerConfig{.open_device = !headless()});
  return *mixer;
}

void Flight::_set_master_bus(double volume_db, bool muted) {
  // Goes through audio_mixer(), so the volume and mute can be applied before any player exists.
  audio_mixer().set_bus_volume_db(engine::MASTER_BUS, float(volume_db));
  audio_mixer().set_bus_mute(engine::MASTER_BUS, muted);
}

void Flight::_create_sound_players() {
  sound = _make_sfx_player(*this, 0.0);
  laser_sound = _make_sfx_player(*this, 0.0);
  beam_audio = _make_sfx_player(*this, -14.0);
  ui_sound = _make_sfx_player(*this, -14.0);
  perfect_dodge_sound = _make_sfx_player(*this, -2.0);
  fill_sound_rows(*this, LOOP_ROWS);
  // Has to follow the loop rows, which put "beam" into the table; before that, the lookup would
  // create an empty entry and the player would get no stream.
  beam_audio.set_stream(sounds["beam"]);
  beam_audio.set_volume_db(-14.0f);
  fill_sound_rows(*this, EFFECT_ROWS);
}

// Runs after _create_sound_players, since the explosion voices take the "explosion" stream from
// the table. Without a combat mix the cannon voices start with an empty stream. The pools are
// appended to, so a second call would add voices and not replace them.
void Flight::_create_pooled_voices() {
  const engine::AudioStream base_cannon = combat_mix ? combat_mix->cannon_stream : engine::AudioStream();
  for (int i = 0; i < CANNON_VOICES; ++i) cannon_players.push_back(_make_sfx_player(*this, -14.5, base_cannon));
  for (int i = 0; i < EXPLOSION_VOICES; ++i)
    explosion_players.push_back(_make_sfx_player(*this, -8.5, sounds["explosion"]));
  fill_sound_rows(*this, IMPACT_ROWS);
  for (int i = 0; i < IMPACT_VOICES; ++i) impact_players.push_back(_make_sfx_player(*this, -17.5));
}

void Flight::play_sound(const std::string& tag) {
  // The cannon shot has no row in the table, so it must branch off before the lookup or it would
  // count as an unknown tag.
  if (tag == "laser") {
    _play_cannon_shot(*this);
    return;
  }
  // find is used instead of the index operator so that an unknown tag stays silent and adds no
  // entry.
  const auto found = sounds.find(tag);
  if (found == sounds.end()) return;
  // Has its own player, so the sounds that follow a perfect dodge through the shared player do not
  // cut it off.
  if (tag == "perfect_dodge") {
    perfect_dodge_sound.set_stream(found->second);
    perfect_dodge_sound.set_playback_rate(1.0f);
    perfect_dodge_sound.set_volume_db(-2.0f);
    perfect_dodge_sound.play();
    return;
  }
  // These tags keep their exact pitch; the others vary by up to 4 percent either way so that
  // repeats sound less alike.
  const bool steady_pitch = tag == "power" || tag == "bomb_emp" || tag == "shield_parry";
  double volume_db = -8.0;
  if (tag == "bomb_emp" || tag == "reactive_blast") volume_db = -4.0;
  if (tag == "hit" || tag == "shield_parry") volume_db = -6.5;
  // The remaining tags share this player, so stream, rate and level are set anew each time and a
  // later sound takes over from an earlier one.
  sound.set_stream(found->second);
  sound.set_playback_rate(steady_pitch ? 1.0f : float(visual_rng.randf_range(0.96, 1.04)));
  sound.set_volume_db(float(volume_db));
  sound.play();
}

void Flight::play_ui_click() {
  const auto found = sounds.find("ui_click");
  // Covers a player not created yet, a table without the tag and a tag whose stream is empty. The
  // level is not set here, so the -14 dB from creation stays.
  if (!ui_sound.valid() || found == sounds.end() || !found->second) return;
  ui_sound.set_stream(found->second);
  ui_sound.set_playback_rate(float(visual_rng.randf_range(0.96, 1.04)));
  ui_sound.play();
}

void Flight::_stop_beam_audio() { beam_audio.stop(); }

void Flight::play_story_sfx(const std::string& key, double volume_db) {
  if (combat_mix) combat_mix->play_story_sfx(key, volume_db);
}
