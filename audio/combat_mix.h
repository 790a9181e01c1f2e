// audio/combat_mix.h: the adaptive music mix and the story audio players.
#pragma once

class CombatMix {
 public:
  // Every frame, first: the hangar score and the menu muffle. Frame time in seconds.
  void set_hangar_score(double /*delta*/, bool /*in_hangar*/, bool /*muffled*/) {}
  // Every frame, second: the combat layers.
  void update_mix(double /*delta*/, bool /*playing*/, bool /*paused*/, bool /*boss_present*/, int /*combo*/,
                  bool /*beam_active*/, int /*boss_phase*/ = 1, bool /*elite_present*/ = false,
                  double /*slowmo_strength*/ = 0.0) {}
};
