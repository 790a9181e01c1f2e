// audio/sound_state.h: the game root's sound fields: the mixer, the sound table (tag to stream),
// the single-purpose players and the pooled voices with their turn counters.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"

struct SoundState {
  // Made on first use (audio_mixer()); the master bus carries the player's volume and mute.
  std::unique_ptr<engine::Mixer> mixer;

  std::map<std::string, engine::AudioStream> sounds;
  engine::AudioPlayer sound;                // every tag but the cannon shot and the perfect dodge
  engine::AudioPlayer laser_sound;          // spare cannon voice, used only without cannon voices
  engine::AudioPlayer beam_audio;           // the laser and arc loop
  engine::AudioPlayer ui_sound;             // interface clicks
  engine::AudioPlayer perfect_dodge_sound;  // the perfect dodge
  // Pooled voices, taken in turn so that one sound never cuts off the one before it.
  std::vector<engine::AudioPlayer> cannon_players;
  std::vector<engine::AudioPlayer> explosion_players;
  std::vector<engine::AudioPlayer> impact_players;
  int cannon_voice = 0;
  int explosion_voice = 0;
  int impact_voice = 0;
  double last_cannon_sound_at = -1.0;  // simulation clock of the last cannon sound
};
