// audio/combat_mix.h: the adaptive music mix and the story audio players. Made once at start-up,
// it makes sure the "Music" and "SFX" buses exist, loads the music layers, the boss laser loop,
// the missile launch, the cannon shot streams and the story clips (synthesizing a stand-by for
// every missing music layer and effect), and each frame fades the hangar score and the three
// combat layers toward levels that follow the fight. Everything runs on frame time.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/rng/rng.h"

class CombatMix {
 public:
  static constexpr const char* MUSIC_BUS = "Music";
  static constexpr const char* SFX_BUS = "SFX";

  explicit CombatMix(engine::Mixer& mixer);
  ~CombatMix();
  CombatMix(const CombatMix&) = delete;
  CombatMix& operator=(const CombatMix&) = delete;

  // Every frame, first: the hangar score and the menu muffle. Frame time in seconds.
  void set_hangar_score(double delta, bool in_hangar, bool muffled);
  // The state of the fight that the music follows, read once a frame.
  struct MixInputs {
    bool playing = false;  // a run is live: play or drafts, no cutscene
    bool paused = false;
    bool boss_present = false;
    int combo = 0;
    bool beam_active = false;  // the boss laser is firing
    int boss_phase = 1;
    bool elite_present = false;
    double slowmo_strength = 0.0;  // 0..1
  };
  // Every frame, second: the combat layers, the music filter and pitch, the boss music and loop.
  void update_mix(double delta, const MixInputs& fight);
  // Stops the base, tension, boss beam, missile and boss music layers.
  void stop_combat();
  // The missile launch sound, at most once per 0.12 s of frame time.
  void launch();

  // Story cues and voice: a key's clip replaces whatever its player played; keys without a clip
  // are silent.
  void play_story_sfx(const std::string& key, double volume_db = -4.5);
  void play_story_vo(const std::string& key, double volume_db = -2.2);
  bool is_story_vo_playing() const;
  // max(2, the clip's length) for a loaded key, else 4.5 seconds.
  double story_vo_duration(const std::string& key) const;
  void stop_story_audio();

  // A synthesized stand-by of a kind ("cannon", "missile", "boss", "ambience", "rhythm"),
  // the same on every run; loops over all its samples when asked.
  static engine::AudioStream synthesize(const std::string& kind, double duration, bool looping);
  // A player on the bus, or on the master bus when that bus does not exist.
  engine::AudioPlayer make_player(engine::AudioStream stream, double volume_db, const std::string& bus);

  // Cannon shot streams read by the sound table; the variant list holds the base stream first.
  engine::AudioStream cannon_stream;
  std::vector<engine::AudioStream> cannon_variants;
  engine::AudioStream cannon_heavy_stream;
  engine::AudioStream cannon_pulse_stream;
  // Story clips by key; only keys whose file exists.
  std::map<std::string, engine::AudioStream> story_streams;

  engine::AudioPlayer ambience;   // combat base layer
  engine::AudioPlayer rhythm;     // combat tension layer
  engine::AudioPlayer boss_beam;  // the boss laser loop
  engine::AudioPlayer missile;
  engine::AudioPlayer hangar_bgm;
  engine::AudioPlayer boss_bgm;  // boss and elite music
  engine::AudioPlayer story_sfx_player;
  engine::AudioPlayer story_vo_player;

  bool running = false;            // the combat layers have been started
  double missile_cooldown = 0.0;   // seconds
  double _music_cutoff = 18000.0;  // Hz, the music filter's current cutoff
  bool _menu_muffled = false;
  bool _has_music_lpf = false;

 private:
  void ensure_buses();
  void load_cannon_streams();
  void load_story_clips();
  void set_music_cutoff(double cutoff_hz);
  void play_story_clip(engine::AudioPlayer& player, const std::string& key, double volume_db);

  engine::Mixer& mixer_;
  engine::Rng rng_;
};
