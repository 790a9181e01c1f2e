// audio/combat_mix.h: the music mix and the story audio players. Made once at start-up, it makes
// sure the "Music" and "SFX" buses exist and loads the cannon shot streams that the sound table
// plays. The adaptive layers are not mixed yet: the per-frame calls keep their place in the
// frame loop and change nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"

namespace engine {
class Mixer;
}

class CombatMix {
 public:
  static constexpr const char* MUSIC_BUS = "Music";
  static constexpr const char* SFX_BUS = "SFX";

  explicit CombatMix(engine::Mixer& mixer);

  // Every frame, first: the hangar score and the menu muffle. Frame time in seconds.
  void set_hangar_score(double /*delta*/, bool /*in_hangar*/, bool /*muffled*/) {}
  // Every frame, second: the combat layers.
  void update_mix(double /*delta*/, bool /*playing*/, bool /*paused*/, bool /*boss_present*/, int /*combo*/,
                  bool /*beam_active*/, int /*boss_phase*/ = 1, bool /*elite_present*/ = false,
                  double /*slowmo_strength*/ = 0.0) {}
  void stop_combat() {}
  // The missile launch sound; silent until the mix plays it.
  void launch() {}

  // A synthesized stand-by of a kind ("cannon", "missile", "boss", "ambience", "rhythm"),
  // the same on every run; loops over all its samples when asked.
  static engine::AudioStream synthesize(const std::string& kind, double duration, bool looping);

  // Cannon shot streams read by the sound table; the variant list holds the base stream first.
  engine::AudioStream cannon_stream;
  std::vector<engine::AudioStream> cannon_variants;
  engine::AudioStream cannon_heavy_stream;
  engine::AudioStream cannon_pulse_stream;

 private:
  void ensure_buses();
  void load_cannon_streams();

  engine::Mixer& mixer_;
};
