/*
 * Keeps the music layers, the boss laser loop, the missile sound and two story players on their
 * buses, and eases volumes, pitch and filter cutoff part of the remaining way each frame.
 * set_hangar_score stores the muffle flag that update_mix reads, and both ease the same
 * _music_cutoff, so their order within a frame matters. Story clips sit in a map by key, and a key
 * without a clip plays nothing.
 */
#include "audio/combat_mix.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_files.h"
#include "engine/maths/maths.h"

namespace {

constexpr double OPEN_CUTOFF = 18000.0;
constexpr double MUFFLED_CUTOFF = 1350.0;
constexpr double SLOWMO_CUTOFF = 480.0;
constexpr double SLOWMO_PITCH = 0.84;
constexpr float FADED_OUT_DB = -58.0f;
// Lies 6 dB above FADED_OUT_DB because a partial fade only creeps up on its target. With the stop
// level at or below the target, a faded player might never be stopped.
constexpr float STOP_BELOW_DB = -52.0f;

const char* const STORY_KEYS[] = {"radio_open_orion", "radio_open_intercept",
                                  "radio_open_earth", "radio_open_alert",
                                  "radio_close",      "telegraph_tick",
                                  "chapter_swell",    "vo_pro_0",
                                  "vo_pro_1",         "vo_pro_2",
                                  "vo_end_0",         "vo_end_1",
                                  "vo_tut_0_ai",      "vo_tut_0_mono",
                                  "vo_tut_2_mono",    "vo_tut_2_ai",
                                  "vo_tut_4_mono",    "vo_tut_6_ai",
                                  "vo_tut_6_mono",    "vo_s1_start",
                                  "vo_s1_mid",        "vo_s2_aegis",
                                  "vo_s2_mid",        "vo_s3_mid",
                                  "vo_s3_boss_p2",    "vo_s4_start",
                                  "vo_endless_start", "vo_c1_0",
                                  "vo_c1_1",          "vo_c1_2",
                                  "vo_c1_3",          "vo_c1_4",
                                  "vo_c2_0",          "vo_c2_1",
                                  "vo_c2_2",          "vo_c2_3",
                                  "vo_c2_4",          "vo_c3_0",
                                  "vo_c3_1",          "vo_c3_2",
                                  "vo_c3_3",          "vo_c3_4",
                                  "vo_c4_0",          "vo_c4_1",
                                  "vo_c4_2",          "vo_c4_3",
                                  "vo_c4_4"};

// Moves a player's volume toward a level by a fraction of the way.
void fade_toward(engine::AudioPlayer& player, float target_db, double fraction) {
  const float now = player.volume_db();
  // The step is linear in decibels: from -60 toward -10 with a fraction of 0.1 the volume becomes
  // -55, then -50.5 on the next call.
  player.set_volume_db(now + float(fraction) * (target_db - now));
}

// A file of the folder, else the stand-by.
engine::AudioStream clip_or(const std::string& path, bool looping, engine::AudioStream stand_by) {
  engine::AudioStream clip = load_sound_clip(path, looping);
  return clip ? clip : stand_by;
}

}  // namespace

CombatMix::CombatMix(engine::Mixer& mixer) : mixer_(mixer) {
  // Must come before any player is made, since make_player puts a player on the master bus when
  // its own bus does not exist yet.
  ensure_buses();
  ambience = make_player(clip_or("assets/audio/bgm/bgm_combat_base.wav", true, synthesize("ambience", 8.0, true)),
                         -28.0, MUSIC_BUS);
  rhythm = make_player(clip_or("assets/audio/bgm/bgm_combat_tension.wav", true, synthesize("rhythm", 8.0, true)), -60.0,
                       MUSIC_BUS);
  boss_beam =
      make_player(clip_or("assets/audio/sfx/sfx_boss_beam.wav", true, synthesize("boss", 1.0, true)), -14.0, SFX_BUS);
  missile = make_player(clip_or("assets/audio/sfx/sfx_missile.wav", false, synthesize("missile", 0.42, false)), -13.0,
                        SFX_BUS);
  // The hangar and boss scores borrow the streams of ambience and rhythm as stand-bys, so those
  // two players have to be built first.
  hangar_bgm = make_player(clip_or("assets/audio/bgm/bgm_hangar.wav", true, ambience.stream()), -56.0, MUSIC_BUS);
  boss_bgm = make_player(clip_or("assets/audio/bgm/bgm_boss.wav", true, rhythm.stream()), -60.0, MUSIC_BUS);
  load_cannon_streams();
  // Both story players start without a stream; play_story_clip gives them one for each cue.
  story_sfx_player = make_player({}, -5.0, SFX_BUS);
  story_vo_player = make_player({}, -1.5, SFX_BUS);
  load_story_clips();
}

CombatMix::~CombatMix() {
  stop_combat();
  stop_story_audio();
  hangar_bgm.stop();
}

void CombatMix::ensure_buses() {
  if (!mixer_.has_bus(MUSIC_BUS)) {
    mixer_.add_bus(MUSIC_BUS);
    // The filter is added before the limiter so that it takes slot 0, the slot set_music_cutoff
    // overwrites.
    mixer_.add_bus_effect(MUSIC_BUS, engine::LowPassFilter{.cutoff_hz = float(OPEN_CUTOFF), .resonance = 0.55f});
    mixer_.add_bus_effect(MUSIC_BUS, engine::Limiter{.ceiling_db = -0.6f, .threshold_db = -2.0f});
  }
  if (!mixer_.has_bus(SFX_BUS)) {
    mixer_.add_bus(SFX_BUS);
    mixer_.add_bus_effect(
        SFX_BUS, engine::Compressor{.threshold_db = -11.0f, .ratio = 3.0f, .attack_us = 4000.0f, .release_ms = 90.0f});
    mixer_.add_bus_effect(
        SFX_BUS, engine::Reverb{.room_size = 0.28f, .damping = 0.58f, .spread = 0.65f, .wet = 0.075f, .dry = 0.95f});
  }
  // A "Music" bus made elsewhere without a filter first leaves the mix unfiltered.
  const engine::BusEffect* first = mixer_.bus_effect(MUSIC_BUS, 0);
  _has_music_lpf = first && std::holds_alternative<engine::LowPassFilter>(*first);
}

void CombatMix::load_cannon_streams() {
  cannon_stream = clip_or("assets/audio/sfx/sfx_cannon_0.wav", false, synthesize("cannon", 0.09, false));
  // The base stream always goes in first and a variant file is added only if it loads, so the list
  // holds one to three entries and is never empty after this.
  cannon_variants = {cannon_stream};
  for (const char* variant : {"sfx_cannon_1.wav", "sfx_cannon_2.wav"}) {
    if (engine::AudioStream extra = load_effect_file(variant, false)) cannon_variants.push_back(extra);
  }
  cannon_heavy_stream = clip_or("assets/audio/sfx/sfx_cannon_heavy.wav", false, cannon_stream);
  cannon_pulse_stream = clip_or("assets/audio/sfx/sfx_cannon_pulse.wav", false, cannon_stream);
}

void CombatMix::load_story_clips() {
  for (const char* key : STORY_KEYS) {
    // A clip that does not load leaves no entry in the map, and the find calls in play_story_clip
    // and story_vo_duration rely on that.
    if (engine::AudioStream clip = load_sound_clip(std::string("assets/audio/story/") + key + ".wav", false)) {
      story_streams[key] = clip;
    }
  }
}

engine::AudioPlayer CombatMix::make_player(engine::AudioStream stream, double volume_db, const std::string& bus) {
  const std::string on_bus = mixer_.has_bus(bus) ? bus : std::string(engine::MASTER_BUS);
  return mixer_.create_player({.stream = std::move(stream), .volume_db = float(volume_db), .bus = on_bus});
}

void CombatMix::set_music_cutoff(double cutoff_hz) {
  // Stored even when there is no filter to set, so the easing always continues from the last
  // value. The effect is replaced whole, which is why the resonance is repeated from ensure_buses.
  _music_cutoff = cutoff_hz;
  if (_has_music_lpf) {
    mixer_.set_bus_effect(MUSIC_BUS, 0, engine::LowPassFilter{.cutoff_hz = float(cutoff_hz), .resonance = 0.55f});
  }
}

void CombatMix::set_hangar_score(double delta, bool in_hangar, bool muffled) {
  _menu_muffled = muffled;
  if (in_hangar) {
    // A stopped score restarts at -24 dB, not at the level it had faded to, so it is soon heard.
    // One that is still fading out counts as playing and simply rises again from where it is.
    if (!hangar_bgm.playing() && hangar_bgm.stream()) {
      hangar_bgm.set_volume_db(-24.0f);
      hangar_bgm.play();
    }
    hangar_bgm.set_paused(false);
    // Story voice lowers the target by 4.5 dB: -8.5 becomes -13, and the muffled -13 becomes
    // -17.5.
    const float duck = is_story_vo_playing() ? -4.5f : 0.0f;
    fade_toward(hangar_bgm, (muffled ? -13.0f : -8.5f) + duck, engine::ease_factor(2.4, delta));
  } else if (hangar_bgm.playing()) {
    fade_toward(hangar_bgm, FADED_OUT_DB, engine::ease_factor(4.0, delta));
    if (hangar_bgm.volume_db() < STOP_BELOW_DB) hangar_bgm.stop();
  }
  // Outside the hangar and without a muffle the cutoff is left alone here, so that only update_mix
  // moves it during an unmuffled fight.
  if (in_hangar || muffled) {
    const double target = muffled ? MUFFLED_CUTOFF : OPEN_CUTOFF;
    set_music_cutoff(_music_cutoff + engine::ease_factor(7.5, delta) * (target - _music_cutoff));
  }
}

void CombatMix::update_mix(double delta, const MixInputs& fight) {
  // Counted down ahead of the pause return below, so the launch spacing runs on even while the
  // fight is paused.
  missile_cooldown = std::max(0.0, missile_cooldown - delta);
  const double slowmo = std::clamp(fight.slowmo_strength, 0.0, 1.0);
  const bool live = fight.playing && !fight.paused;
  if (live) {
    // The lower of the menu cutoff and the slow-motion cutoff wins. Half strength gives 18000 -
    // 17520 * 0.5 = 9240 Hz, but 1350 Hz if the menu muffles; full strength gives 480 Hz either
    // way.
    const double target =
        std::min(_menu_muffled ? MUFFLED_CUTOFF : OPEN_CUTOFF, OPEN_CUTOFF + (SLOWMO_CUTOFF - OPEN_CUTOFF) * slowmo);
    // The filter closes faster than it opens again.
    const double rate = target < _music_cutoff ? 18.0 : 6.5;
    set_music_cutoff(_music_cutoff + engine::ease_factor(rate, delta) * (target - _music_cutoff));
  }
  // Full slow motion lowers the rate to 0.84 and half strength to 0.92. Paused or out of a run,
  // the rate eases back to 1.
  const double pitch_target = live ? 1.0 + (SLOWMO_PITCH - 1.0) * slowmo : 1.0;
  // One layer's rate can stand for all three because the loop below gives them the same value
  // every frame.
  const double pitch_now = ambience.playback_rate();
  const double pitch =
      pitch_now + engine::ease_factor(pitch_target < pitch_now ? 16.0 : 6.0, delta) * (pitch_target - pitch_now);
  for (engine::AudioPlayer* layer : {&ambience, &rhythm, &boss_bgm}) layer->set_playback_rate(float(pitch));

  // The running flag keeps the layers from restarting each frame. The volumes are set again
  // because an earlier fight may have left them at other levels.
  if (fight.playing && !running) {
    ambience.set_volume_db(-28.0f);
    rhythm.set_volume_db(-54.0f);
    ambience.play();
    rhythm.play();
    running = true;
  }
  // Applied before the pause return, so the same line holds the layers and releases them. A run
  // that begins paused is started above and held here.
  for (engine::AudioPlayer* layer : {&ambience, &rhythm, &boss_beam, &missile, &boss_bgm})
    layer->set_paused(fight.paused);
  if (fight.paused) return;
  // Leaving the run cuts the layers at once, without a fade. The pause test comes first, so a
  // paused mix is held and not stopped.
  if (!fight.playing) {
    stop_combat();
    return;
  }

  const double b = engine::ease_factor(3.2, delta);
  // A boss outranks an elite here: the base layer drops to -36 dB for a boss, to -18 for an elite
  // alone, and otherwise sits at -10.5.
  fade_toward(ambience, fight.boss_present ? -36.0f : fight.elite_present ? -18.0f : -10.5f, b);
  const float tension_top = fight.boss_present ? -14.5f : -9.0f;
  // The combo raises the tension layer from -48 dB to its top, reached at 30. A combo of 15
  // without a boss aims for -48 + 39 * 0.5 = -28.5 dB, with a boss for -31.25.
  fade_toward(rhythm, -48.0f + (tension_top + 48.0f) * float(std::clamp(fight.combo / 30.0, 0.0, 1.0)), b);
  if (fight.boss_present || fight.elite_present) {
    // The start level applies only when the track is silent. If a boss follows an elite while it
    // plays, the music runs on and only its target level changes.
    if (!boss_bgm.playing() && boss_bgm.stream()) {
      boss_bgm.set_volume_db(fight.boss_present ? -16.0f : -26.0f);
      boss_bgm.play();
    }
    const float phase_level = fight.boss_phase >= 3 ? -2.8f : fight.boss_phase == 2 ? -3.8f : -4.8f;
    fade_toward(boss_bgm, fight.boss_present ? phase_level : -9.5f, b);
  } else if (boss_bgm.playing()) {
    fade_toward(boss_bgm, FADED_OUT_DB, b);
    if (boss_bgm.volume_db() < STOP_BELOW_DB) boss_bgm.stop();
  }
  // Started only when not already playing, so the loop is not restarted on every frame the beam
  // stays on.
  if (fight.beam_active && !boss_beam.playing()) boss_beam.play();
  if (!fight.beam_active) boss_beam.stop();
}

void CombatMix::stop_combat() {
  for (engine::AudioPlayer* layer : {&ambience, &rhythm, &boss_beam, &missile, &boss_bgm}) layer->stop();
  // Cleared so that the next update_mix with a live run starts the base and tension layers again.
  running = false;
}

void CombatMix::launch() {
  // A launch inside the spacing is dropped, not queued: after one at 0 s, another at 0.05 s makes
  // no sound and does not extend the wait.
  if (missile_cooldown > 0.0) return;
  missile_cooldown = 0.12;
  missile.set_playback_rate(float(rng_.randf_range(0.95, 1.05)));
  missile.play();
}

void CombatMix::play_story_clip(engine::AudioPlayer& player, const std::string& key, double volume_db) {
  const auto found = story_streams.find(key);
  // Returns before the player is touched, so an unknown key leaves whatever is playing alone.
  if (found == story_streams.end()) return;
  player.set_stream(found->second);
  player.set_volume_db(float(volume_db));
  player.play();
}

void CombatMix::play_story_sfx(const std::string& key, double volume_db) {
  play_story_clip(story_sfx_player, key, volume_db);
}

void CombatMix::play_story_vo(const std::string& key, double volume_db) {
  play_story_clip(story_vo_player, key, volume_db);
}

bool CombatMix::is_story_vo_playing() const { return story_vo_player.playing(); }

double CombatMix::story_vo_duration(const std::string& key) const {
  const auto found = story_streams.find(key);
  return found == story_streams.end() ? 4.5 : std::max(2.0, found->second.length_seconds());
}

void CombatMix::stop_story_audio() {
  story_sfx_player.stop();
  story_vo_player.stop();
}
